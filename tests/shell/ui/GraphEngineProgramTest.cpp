// The record list and the graph engine together in the running program: a change of the list
// re-dimensions the graphs' point tables, computes their data again and redraws them; a changed
// selection redraws their selected points.
#include <gtest/gtest.h>

#include "ProgramTestSupport.h"
#include "graph/DiagramProcedures.h"
#include "graph/GraphSlots.h"
#include "graph/GraphTables.h"
#include "graph/ListGraphs.h"
#include "records/ListBox.h"
#include "records/SelectionCommands.h"
#include "shell/ShellState.h"

namespace tembrel {
namespace {

class GraphEngineInTheProgram : public testing::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start(DemoIn("a"));
        ASSERT_TRUE(Shell().DatabaseOpen);
        DiagramProcedures& d = Diagrams();
        d.FillXYData = [this](int g) { calls.push_back("FillXYData " + std::to_string(g)); };
        d.Refresh["Refresh_Scatter"] = [this](std::string_view device, int g) {
            calls.push_back("Refresh_Scatter " + std::string(device) + " " + std::to_string(g));
        };
        d.PlotXY = [this](std::string_view device, PerGraph<PlotPoint>&, int g, int& which) {
            calls.push_back("PlotXY " + std::string(device) + " " + std::to_string(g) + " " + std::to_string(which));
        };
    }

    ListGraphSlot::Scope<> engine{MakeListGraphLink()};
    DiagramProceduresScope procedures;
    std::vector<std::string> calls;
};

TEST_F(GraphEngineInTheProgram, AChangedListResizesComputesAndRedrawsEveryGraph) {
    const int listed = LineCount();
    ASSERT_GT(listed, 2);
    const int id = NewPlotProc();
    ASSERT_EQ(id, 1);
    GraphState& state = graphTables().GraphStates[1];
    state.DiagramType = "SCATTER";
    state.RedrawEnabled = -1;
    EXPECT_EQ(graphTables().PointListLength(), listed);
    calls.clear();

    ListBox().Selected.assign(ListBox().Selected.size(), 0);
    ListBox().Selected[1] = ListBox().Selected[2] = 1;
    OmitNotSelected();
    EXPECT_EQ(LineCount(), 2);
    EXPECT_EQ(graphTables().PointListLength(), 2);
    EXPECT_EQ(graphTables().TrianglePoints[1].size(), 7u);
    EXPECT_EQ(calls, (std::vector<std::string>{"FillXYData 1", "Refresh_Scatter SCREEN 1"}));

    calls.clear();
    InvertSelection();
    EXPECT_EQ(calls, std::vector<std::string>{"PlotXY SCREEN 1 1"});
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace tembrel
