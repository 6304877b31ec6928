/*
 * Links the record list to the graphs: changes in the list reach the point tables, the redraw
 * flags and the windows through the ListGraphLink that MakeListGraphLink hands out. How far a
 * click or a selection spreads depends on the identify mode and the last graph, both kept in
 * graphWindows().
 */
#include "graph/ListGraphs.h"

#include "base/ByteCodec.h"
#include "base/NumberText.h"
#include "graph/GraphSlots.h"
#include "graph/GraphTables.h"
#include "graph/GraphWindows.h"
#include "graph/RedrawDispatch.h"

namespace tembrel {
namespace {

bool oneSample(const GraphState& state) {
    const std::string type = TrimBlanks(state.DiagramType);
    return type == "PIE" || type == "RADIAL" || type == "STIFF";
}

class EngineListGraphs final : public ListGraphLink {
public:
    // The qualified name reaches the free function; the bare name would make the method call
    // itself.
    int NoOfScreens() override { return tembrel::NoOfScreens(); }
    void CloseOneSampleGraphs() override {
        GraphTables& t = graphTables();
        for (int g = 1; g <= t.SlotCount(); ++g) {
            const GraphState& state = t.GraphStates[static_cast<std::size_t>(g)];
            GraphWindow* window = graphWindows().Window(g);
            // A freed slot can still own a window, so the slot must be in use as well.
            if (window && SlotInUse(state) && oneSample(state)) window->Close();
        }
    }
    void ResizePointTables(int lines) override { RedimPointTables(lines); }
    void AllDatadirty() override { tembrel::AllDatadirty(); }
    void AllScreensDirty() override { tembrel::AllScreensDirty(); }
    void RefreshAllWindows() override { tembrel::RefreshAllWindows(); }
    void CloseGraphScreens() override { tembrel::CloseGraphScreens(); }
    void RedrawAfterListClick() override {
        switch (graphWindows().IdentifyMode) {
        case identify_mode::Linked: tembrel::RefreshAllWindows(); break;
        case identify_mode::SelectedGraph:
            if (const int graph = ListClickGraph(); graph > 0) RefreshWindow(graph);
            break;
        default: break;
        }
    }
    void RedrawSelection() override {
        const GraphWindowsState& w = graphWindows();
        // Without a last graph the points are redrawn everywhere, whatever the identify mode.
        if (w.IdentifyMode == identify_mode::Linked || w.LastGraphID == 0) RefreshAllPoints();
        else if (w.IdentifyMode == identify_mode::SelectedGraph) RefreshPoints(w.LastGraphID, 1);
    }
};

}  // namespace

std::unique_ptr<ListGraphLink> MakeListGraphLink() { return std::make_unique<EngineListGraphs>(); }

int ListClickGraph() {
    const GraphTables& t = graphTables();
    const int last = graphWindows().LastGraphID;
    const int active = static_cast<int>(Val(GraphWindowMaker().ActiveChildTag()));
    // The active window outranks the one that last lost the focus.
    if (active != 0) return active;
    // A last graph whose slot is not there is taken as it is; RefreshWindow then says so.
    if (last < 1 || last > t.SlotCount()) return last;
    // A last graph whose slot has been freed counts as none.
    return SlotInUse(t.GraphStates[static_cast<std::size_t>(last)]) ? last : 0;
}

}  // namespace tembrel
