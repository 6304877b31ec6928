#pragma once
// What the record list asks of the sample entry screen: to show a record (the double-click and
// Enter on a line). The entry screen installs it; until it exists nothing is shown.
#include "platform/Installable.h"

namespace tembrel {

class EntryScreenLink {
public:
    virtual ~EntryScreenLink() = default;
    // EditRecord: loads record n into the entry screen and shows it.
    virtual void EditRecord(int n) = 0;
    // Brings a minimised entry screen back to its normal size.
    virtual void RestoreEntryScreen() = 0;
};

class NoEntryScreen final : public EntryScreenLink {
public:
    void EditRecord(int) override {}
    void RestoreEntryScreen() override {}
};

using EntryScreenSlot = Installable<EntryScreenLink, NoEntryScreen>;
inline EntryScreenLink& EntryScreen() { return EntryScreenSlot::Get(); }

}  // namespace tembrel
