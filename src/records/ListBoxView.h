#pragma once
// What the core tells the record list window after it has changed the list box (ListBox.h). The
// window installs its view when it is created; until then nothing is shown and nothing is told.
#include "platform/Installable.h"

namespace tembrel {

class ListBoxView {
public:
    virtual ~ListBoxView() = default;
    // Lines, selection, focus line and caption are all new.
    virtual void Rebuilt() = 0;
    // The texts of lines first .. last changed in place; order and selection stay.
    virtual void LinesChanged(int first, int last) = 0;
    // The program changed which lines are selected, or the focus line.
    virtual void SelectionChanged() = 0;
    virtual void TitleChanged() = 0;
};

class NoListBoxView final : public ListBoxView {
public:
    void Rebuilt() override {}
    void LinesChanged(int, int) override {}
    void SelectionChanged() override {}
    void TitleChanged() override {}
};

using ListBoxViewSlot = Installable<ListBoxView, NoListBoxView>;
inline ListBoxView& ListBoxWindow() { return ListBoxViewSlot::Get(); }

}  // namespace tembrel
