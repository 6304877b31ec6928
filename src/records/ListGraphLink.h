#pragma once
// What the record list asks of the graph engine. The engine sits above the record list and
// installs its link at start-up; until it does there are no graphs: NoOfScreens is 0 and every
// other call does nothing.
#include "platform/Installable.h"

namespace tembrel {

class ListGraphLink {
public:
    virtual ~ListGraphLink() = default;
    // NoOfScreens: the number of open graph windows.
    virtual int NoOfScreens() = 0;
    // Unloads the open windows of the one-sample diagrams ("PIE", "RADIAL", "STIFF"); the list
    // runs it when it has become empty.
    virtual void CloseOneSampleGraphs() = 0;
    // Re-dimensions the point tables of every graph slot for a list of `lines` lines, discarding
    // their contents.
    virtual void ResizePointTables(int lines) = 0;
    // Recomputes the plot data of every graph.
    virtual void AllDatadirty() = 0;
    // Marks every graph's device coordinates stale.
    virtual void AllScreensDirty() = 0;
    virtual void RefreshAllWindows() = 0;
    // Closes every graph window.
    virtual void CloseGraphScreens() = 0;
    // A click in the list changed its selection: redraws the graphs that the identify mode links
    // to the list (every graph, the one graph last used, or none).
    virtual void RedrawAfterListClick() = 0;
    // The list's selection was changed by program (Invert, a search): redraws the selected points
    // of the graphs the identify mode names.
    virtual void RedrawSelection() = 0;
};

class NoListGraphs final : public ListGraphLink {
public:
    int NoOfScreens() override { return 0; }
    void CloseOneSampleGraphs() override {}
    void ResizePointTables(int) override {}
    void AllDatadirty() override {}
    void AllScreensDirty() override {}
    void RefreshAllWindows() override {}
    void CloseGraphScreens() override {}
    void RedrawAfterListClick() override {}
    void RedrawSelection() override {}
};

using ListGraphSlot = Installable<ListGraphLink, NoListGraphs>;
inline ListGraphLink& ListGraphs() { return ListGraphSlot::Get(); }

}  // namespace tembrel
