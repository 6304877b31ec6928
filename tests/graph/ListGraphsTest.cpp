// The record list's link to the graphs: which graphs a list click and a changed selection redraw
// by the identify mode, and the one-sample graphs closed when the list empties.
#include "graph/ListGraphs.h"

#include <gtest/gtest.h>

#include "GraphEngineFixture.h"

namespace tembrel {
namespace {

using testing::GraphEngineFixture;

class ListGraphsTest : public GraphEngineFixture {
protected:
    void SetUp() override {
        GraphEngineFixture::SetUp();
        Diagrams().Refresh["Refresh_Scatter"] = [this](std::string_view, int g) {
            calls.push_back("full " + std::to_string(g));
        };
        Diagrams().PlotXY = [this](std::string_view, PerGraph<PlotPoint>&, int g, int& which) {
            calls.push_back("points " + std::to_string(g) + " " + std::to_string(which));
        };
        // Graphs 1 and 3 open, 2 closed.
        for (int i = 0; i < 3; ++i) OpenGraph("SCATTER");
        graphWindows().Window(2)->Close();
    }
    std::vector<std::string> Click() {
        calls.clear();
        link->RedrawAfterListClick();
        return calls;
    }
    std::vector<std::string> Selection() {
        calls.clear();
        link->RedrawSelection();
        return calls;
    }
    void Mode(int identify, int last) {
        graphWindows().IdentifyMode = identify;
        graphWindows().LastGraphID = last;
    }

    std::unique_ptr<ListGraphLink> link = MakeListGraphLink();
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(ListGraphsTest, AListClickRedrawsTheLinkedGraphsOrTheOneLastUsed) {
    Mode(identify_mode::Linked, 3);
    EXPECT_EQ(Click(), (Calls{"full 1", "full 3"}));
    Mode(identify_mode::SelectedGraph, 3);
    EXPECT_EQ(Click(), (Calls{"full 3"}));
    windows->activeTag = "1";
    EXPECT_EQ(Click(), (Calls{"full 1"})) << "the active window's tag comes first";
    windows->activeTag = "";
    Mode(identify_mode::SelectedGraph, 2);
    EXPECT_EQ(Click(), Calls{}) << "the last graph's slot is free";
    Mode(identify_mode::SelectedGraph, 0);
    EXPECT_EQ(Click(), Calls{});
    Mode(identify_mode::None, 3);
    EXPECT_EQ(Click(), Calls{});
}

TEST_F(ListGraphsTest, AChangedSelectionRedrawsTheSelectedPointsOfTheGraphsTheModeNames) {
    Mode(identify_mode::Linked, 3);
    EXPECT_EQ(Selection(), (Calls{"points 1 1", "points 3 1"}));
    Mode(identify_mode::SelectedGraph, 3);
    EXPECT_EQ(Selection(), (Calls{"points 3 1"}));
    Mode(identify_mode::SelectedGraph, 0);
    EXPECT_EQ(Selection(), (Calls{"points 1 1", "points 3 1"})) << "no graph has lost the focus yet";
    Mode(identify_mode::None, 3);
    EXPECT_EQ(Selection(), Calls{});
}

TEST_F(ListGraphsTest, AnEmptiedListClosesTheOneSampleGraphsOnly) {
    graphTables().GraphStates[1].DiagramType = "PIE";
    EXPECT_EQ(OpenGraph("STIFF"), 2);
    EXPECT_EQ(OpenGraph("RADIAL"), 4);
    graphWindows().Window(4)->Close();
    windows->log.clear();
    link->CloseOneSampleGraphs();
    EXPECT_EQ(windows->log, (Calls{"close 1 ", "close 2 "}));
    EXPECT_EQ(link->NoOfScreens(), 1);
}

TEST_F(ListGraphsTest, TheLinkSizesThePointTablesForTheListItIsGiven) {
    link->ResizePointTables(6);
    EXPECT_EQ(graphTables().PointListLength(), 6);
    EXPECT_EQ(graphTables().TrianglePoints[3].size(), 19u);
    link->CloseGraphScreens();
    EXPECT_EQ(link->NoOfScreens(), 0);
}

}  // namespace
}  // namespace tembrel
