#include "graph/GraphTables.h"

#include <gtest/gtest.h>

#include "GraphSamples.h"
#include "graph/SymbolGroupDefaults.h"

namespace tembrel {
namespace {

TEST(SymbolGroupDefaults, NewDataSetNamesAndShapesGroupsByTheirNumber) {
    struct Case {
        int i;
        const char* legend;
        int symbol;
    };
    for (const Case& c : {Case{3, "Group 3", 4}, Case{8, "Group 8", 9}, Case{9, "Group 9", 3}, Case{14, "Group 14", 1},
                          Case{50, "Group 50", 2}}) {
        SymbolGroup g;
        g.LineColor = 0x123456;
        g.Visible = 0;
        NewDataSet(g, c.i);
        EXPECT_EQ(g.Legend, std::string(c.legend) + std::string(20 - std::string(c.legend).size(), ' '));
        EXPECT_EQ(g.Symbol, c.symbol) << c.i;
        EXPECT_EQ(g.Size, 0.1f);
        EXPECT_EQ(g.SymbolColor, 0);
        EXPECT_EQ(g.Fill, 1);
        EXPECT_EQ(g.LineWidth, 1);
        EXPECT_EQ(g.LineStyle, 0);
        EXPECT_EQ(g.Visible, 1);
        EXPECT_EQ(g.LineColor, 0x123456) << "the line colour is left alone";
    }
}

TEST(SymbolGroupDefaults, AFreshTableHas51GroupsWithOnlyTheDefaultGroupInUse) {
    const std::vector<SymbolGroup> groups = DefaultSymbolGroups();
    ASSERT_EQ(groups.size(), 51u);
    EXPECT_EQ(groups[0].Legend, "Default             ");
    EXPECT_EQ(groups[0].Symbol, 1);
    EXPECT_EQ(groups[0].Visible, 1);
    for (std::size_t i = 1; i < groups.size(); ++i) EXPECT_EQ(groups[i].Visible, 0) << i;
    EXPECT_EQ(groups[12].Legend, "Group 12            ");
}

TEST(GraphTables, ResetLeavesNoGraphAndTheDefaultGroups) {
    GraphTables& t = graphTables();
    t.ResizeSlots(3, 10);
    t.GraphStates[2].DiagramType = "PIPER";
    t.SymbolGroups.resize(80);
    ResetGraphTables();
    EXPECT_EQ(graphTables().SlotCount(), 0);
    EXPECT_EQ(graphTables().SlotsInUse(), 0);
    EXPECT_EQ(graphTables().SymbolGroups, DefaultSymbolGroups());
}

TEST(GraphTables, SlotsGrowTogetherAndKeepWhatTheyHeld) {
    GraphTables t;
    t.ResizeSlots(2, 6);
    t.GraphStates[2] = testing::SampleState(2);
    t.Curves[2][15] = testing::SampleCurve(15);
    t.SchoellerElements[2][6] = 9;
    t.ResizeSlots(4, 6);
    EXPECT_EQ(t.SlotCount(), 4);
    for (std::size_t size :
         {t.XAxes.size(), t.YAxes.size(), t.IonSets.size(), t.Curves.size(), t.SchoellerElements.size()})
        EXPECT_EQ(size, 5u);
    EXPECT_EQ(t.SchoellerElements[4].size(), 7u);
    EXPECT_EQ(t.GraphStates[2], testing::SampleState(2));
    EXPECT_EQ(t.Curves[2][15], testing::SampleCurve(15));
    EXPECT_EQ(t.SchoellerElements[2][6], 9);
    t.GraphStates[3].SlotFree = -1;
    EXPECT_EQ(t.SlotsInUse(), 3);
}

TEST(GraphTables, TheLinesOfAGraphEndAtTheFirstFreeSlot) {
    CurveSlots curves{};
    EXPECT_EQ(GetNumberOfCurves(curves), 0);
    for (int k = 1; k <= 15; ++k) curves[static_cast<std::size_t>(k)] = testing::SampleCurve(k);
    EXPECT_EQ(GetNumberOfCurves(curves), 15);
    curves[13].Kind = 0;
    EXPECT_EQ(GetNumberOfCurves(curves), 12);
    curves[1].Kind = 0;
    EXPECT_EQ(GetNumberOfCurves(curves), 0);
}

}  // namespace
}  // namespace tembrel
