#pragma once
// What opening, creating, copying and compressing a database ask of the record list. The record
// list implements it and installs it once at start-up; tests install their own. Until then there
// is no list to rebuild, and the selection is the one the record table remembers.
#include <vector>

#include "platform/Installable.h"

namespace tembrel {

class RecordListLink {
public:
    virtual ~RecordListLink() = default;
    virtual void BuildRecListTitle() = 0;
    virtual void FillRecListArr() = 0;
    virtual void BuildRecList() = 0;
    // The records of the selected lines of the record list, in list order.
    virtual std::vector<int> SelectedRecords() = 0;
};

// No list: nothing is built; the selected records are those whose list lines hold the remembered
// selection (list state 2), in list order, which is what the list's selection is after
// CountSelected.
class NoRecordList : public RecordListLink {
public:
    void BuildRecListTitle() override {}
    void FillRecListArr() override {}
    void BuildRecList() override {}
    std::vector<int> SelectedRecords() override;
};

using RecordListSlot = Installable<RecordListLink, NoRecordList>;
// The installed record list, or none.
inline RecordListLink& RecordList() { return RecordListSlot::Get(); }

}  // namespace tembrel
