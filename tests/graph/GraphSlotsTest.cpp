// Taking, reusing and releasing graph slots with windows that have no screen.
#include "graph/GraphSlots.h"

#include <gtest/gtest.h>

#include "GraphEngineFixture.h"
#include "graph/OpenGraphs.h"

namespace tembrel {
namespace {

using testing::GraphEngineFixture;

class GraphSlotsTest : public GraphEngineFixture {
protected:
    // FillXYData notes every graph it computes.
    void NoteFills() {
        Diagrams().FillXYData = [this](int g) { fills.push_back(g); };
    }
    std::vector<int> fills;
};

TEST_F(GraphSlotsTest, TheFirstGraphGetsId1AlsoAfterAllWereClosed) {
    EXPECT_EQ(OpenGraph("PIPER"), 1);
    EXPECT_EQ(OpenGraph("DUROV"), 2);
    CloseGraphScreens();
    EXPECT_EQ(NoOfScreens(), 0);
    EXPECT_EQ(OpenGraph("SCATTER"), 1);
    EXPECT_EQ(graphTables().SlotCount(), 1);
    EXPECT_EQ(WindowOf(1).GraphStateID(), 1);
    EXPECT_EQ(graphTables().GraphStates[1].SlotFree, 0);
}

TEST_F(GraphSlotsTest, AClosedSlotIsTakenAgainWithItsWindowAndRenamed) {
    OpenGraph("PIPER");
    OpenGraph("DUROV");
    OpenGraph("SCHOELLER");
    GraphWindow* kept = graphWindows().Window(2);
    kept->Close();
    EXPECT_EQ(graphTables().GraphStates[2].SlotFree, -1);
    EXPECT_EQ(NoOfScreens(), 2);
    EXPECT_EQ(NoOfGraphs(), 2);

    EXPECT_EQ(OpenGraph("PIPER"), 2);
    EXPECT_EQ(graphWindows().Window(2), kept) << "the list did not change: the window is kept";
    EXPECT_EQ(windows->made, 3);
    EXPECT_EQ(kept->Caption(), "Piper / 2");
    EXPECT_EQ(NoOfScreens(), 3);
}

TEST_F(GraphSlotsTest, ALongerListResizesEverySlotAndRecomputesTheOpenGraphs) {
    OpenGraph("SCATTER");
    OpenGraph("SCATTER");
    graphTables().PlotPoints[1][2].DataX = 7;
    graphWindows().Window(2)->Close();
    NoteFills();
    SetListLength(5);

    EXPECT_EQ(NewPlotProc(), 2);
    const GraphTables& t = graphTables();
    for (int g = 0; g <= 2; ++g) {
        const auto i = static_cast<std::size_t>(g);
        EXPECT_EQ(t.PlotPoints[i].size(), 6u);
        EXPECT_EQ(t.DateOrder[i].size(), 6u);
        EXPECT_EQ(t.TrianglePoints[i].size(), 16u);
        EXPECT_EQ(t.GlyphPoints[i].size(), 21u) << "5 x 4 entries, and never fewer than 20";
    }
    EXPECT_EQ(t.PlotPoints[1][2].DataX, 7) << "growing keeps what the tables held";
    EXPECT_EQ(fills, std::vector<int>{1}) << "the slot being taken is not computed yet";
    EXPECT_EQ(windows->made, 3) << "the slot taken gets a new window";
    EXPECT_EQ(t.GraphStates[1].CoordsStale, -1);
    EXPECT_EQ(t.GraphStates[2].CoordsStale, -1);
}

TEST_F(GraphSlotsTest, GlyphRowsHoldAStiffGlyphWhateverTheList) {
    SetListLength(1);
    Settings().CurrentSettings.SchoellerParamCount = 2;
    OpenGraph("STIFF");
    EXPECT_EQ(graphTables().GlyphPoints[1].size(), 21u);
    RedimPointTables(30);
    EXPECT_EQ(graphTables().GlyphPoints[1].size(), 61u);
}

TEST_F(GraphSlotsTest, GetActFormNoTakesTheLowestFreeSlotOrAnswers0AndChangesNothing) {
    OpenGraph("PIE");
    OpenGraph("PIE");
    const GraphTables before = graphTables();
    int id = -5;
    GetActFormNo(id);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(graphTables().GraphStates, before.GraphStates);
    EXPECT_EQ(graphTables().PlotPoints, before.PlotPoints);

    graphWindows().Window(2)->Close();
    graphWindows().Window(1)->Close();
    GetActFormNo(id);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(graphTables().GraphStates[1].SlotFree, 0);
    EXPECT_EQ(graphTables().GraphStates[2].SlotFree, -1);
    EXPECT_EQ(windows->made, 2) << "it makes no window";
}

TEST_F(GraphSlotsTest, ClosingWithoutGraphsOnlyEmptiesTheStatesAndWindows) {
    InitGraphScreen();
    const std::size_t axes = graphTables().XAxes.size();
    CloseGraphScreens();
    EXPECT_EQ(graphTables().GraphStates.size(), 1u);
    EXPECT_EQ(graphWindows().GraphWindows.size(), 1u);
    EXPECT_EQ(graphTables().XAxes.size(), axes);
    EXPECT_TRUE(windows->log.empty());
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GraphSlotsTest, ClosingAllClosesEveryWindowInUseWhileTheModeWordIsDeleting) {
    OpenGraph("PIPER");
    OpenGraph("HISTOGRAM");
    OpenGraph("MAP");
    graphWindows().Window(2)->Close();
    graphTables().Curves[1][3].Kind = 1;
    graphWindows().LastGraphID = 3;
    windows->log.clear();

    CloseGraphScreens();
    EXPECT_EQ(windows->log, (std::vector<std::string>{"close 1 DELETING", "close 3 DELETING"}));
    EXPECT_EQ(GraphMode(), "");
    EXPECT_EQ(graphTables().Curves[1][3].Kind, 0) << "each window's close handler ran";
    EXPECT_EQ(NoOfScreens(), 0);
    EXPECT_EQ(Drawing().pictures.Find(1), nullptr);
    EXPECT_EQ(graphWindows().LastGraphID, 0);
}

TEST_F(GraphSlotsTest, AClosingWindowFreesItsSlotEmptiesItsLinesAndTellsThePageLayout) {
    OpenGraph("SCATTER");
    OpenGraph("SCATTER");
    for (int k = 1; k <= 15; ++k) graphTables().Curves[2][static_cast<std::size_t>(k)].Kind = 1;
    const int fills = printOptions->fills;

    graphWindows().Window(2)->Close();
    EXPECT_EQ(graphTables().GraphStates[2].SlotFree, -1);
    EXPECT_EQ(GetNumberOfCurves(graphTables().Curves[2]), 0);
    EXPECT_EQ(printOptions->fills, fills + 1);
    EXPECT_EQ(printOptions->previewCloses, 0) << "graph 1 is still open";

    graphWindows().Window(1)->Close();
    EXPECT_EQ(printOptions->previewCloses, 1);
}

TEST_F(GraphSlotsTest, AllDatadirtyComputesTheSlotsInUseAndAllScreensDirtyMarksEvery) {
    OpenGraph("SCATTER");
    OpenGraph("TIME");
    OpenGraph("MAP");
    graphWindows().Window(2)->Close();
    for (GraphState& s : graphTables().GraphStates) s.CoordsStale = 0;
    NoteFills();
    AllDatadirty();
    AllScreensDirty();
    EXPECT_EQ(fills, (std::vector<int>{1, 3}));
    for (int g = 1; g <= 3; ++g) EXPECT_EQ(graphTables().GraphStates[static_cast<std::size_t>(g)].CoordsStale, -1);
    EXPECT_EQ(graphTables().GraphStates[0].CoordsStale, 0);
}

TEST_F(GraphSlotsTest, RedimensioningEmptiesThePointTablesForEverySlot) {
    OpenGraph("SCATTER");
    OpenGraph("PIPER");
    graphTables().PlotPoints[2][1].Valid = -1;
    graphTables().SetHistogramClassCount(7);
    SetListLength(2);
    RedimPointTables(2);
    const GraphTables& t = graphTables();
    EXPECT_EQ(t.PlotPoints.size(), 3u);
    EXPECT_EQ(t.PlotPoints[2], std::vector<PlotPoint>(3));
    EXPECT_EQ(t.TrianglePoints[2].size(), 7u);
    EXPECT_EQ(t.HistogramClassCount(), 7) << "the class count stays";
}

TEST_F(GraphSlotsTest, AResetDropsTheWindowsButKeepsTheIdentifyMode) {
    OpenGraph("SCATTER");
    graphWindows().IdentifyMode = identify_mode::None;
    graphWindows().LastGraphID = 1;
    ResetGraphTables();
    EXPECT_EQ(graphWindows().Window(1), nullptr);
    EXPECT_EQ(graphWindows().LastGraphID, 0);
    EXPECT_EQ(graphWindows().IdentifyMode, identify_mode::None);
    EXPECT_EQ(Drawing().pictures.Find(1), nullptr);
}

TEST_F(GraphSlotsTest, TablesTooLargeForAnyListAreRefusedWithTheAdvice) {
    Settings().CurrentSettings.SchoellerParamCount = 32767;
    SetListLength(32767);
    EXPECT_EQ(NewPlotProc(), 0);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text,
              "Error in function InitGraphScreen: Out of memory\nTry to load less samples to the recordlist");
    EXPECT_EQ(NoOfScreens(), 0);
}

}  // namespace
}  // namespace tembrel
