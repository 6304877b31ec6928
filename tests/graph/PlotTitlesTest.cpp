// Titles and the legend area under fixed metrics: a character is half an em wide and a line
// 1.15 em high, an em of s points being 20 s twips (a 10-point line 230 high, a character 100).
#include "graph/PlotTitles.h"

#include <gtest/gtest.h>

#include "ScriptedUserInterface.h"
#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphTables.h"
#include "graph/LegendArea.h"

namespace tembrel {
namespace {

using testing::ScopedScriptedUI;

class PlotTitlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGraphTables();
        ResetDrawing();
        GraphTables& t = graphTables();
        t.ResizeSlots(1, 10);
        Drawing().pictures.Open(1);  // 5000 by 5000 twips: ratio 1
        Drawing().YShift = 5000;
        // The plot: x 1000 to 4000; the X axis line at 5000 - 800 = 4200, its top at 1200.
        for (GraphAxis* a : {&t.XAxes[1], &t.YAxes[1]}) {
            a->Origin = 1000;
            a->Bottom = 800;
            a->Length = 3000;
        }
        t.XAxes[1].Title = "pH";
        t.YAxes[1].Title = "Cl";
        GraphState& s = t.GraphStates[1];
        s.AxisTitleFont = {"ARIAL", 10, 0, 0};
        s.TitleFont = {"ARIAL", 12, 0, 0};
        s.LegendFont = {"ARIAL", 10, 0, 0};
    }
    void TearDown() override {
        ResetGraphTables();
        ResetDrawing();
    }
    static std::string Screen() { return Drawing().pictures.Find(1)->list().Dump(); }
    static std::string Page() { return Drawing().page.drawing().Dump(); }

    ScopedScriptedUI ui;
};

TEST_F(PlotTitlesTest, AxisTitlesStandUnderTheXAxisAndAboveTheYAxis) {
    PrintXTitle("SCREEN", 1, 1, 0);
    PrintYTitle("SCREEN", 1, 1, 0);
    // X: 1000 + (3000 - 200) / 2; 4200 + 1.2 x 230. Y: 1000 - 1.5 x 230; 1200 - 1.5 x 230.
    EXPECT_EQ(Screen(), "text 2400 4476 \"pH\" colour=0 font=ARIAL/10\n"
                        "text 655 855 \"Cl\" colour=0 font=ARIAL/10\n");
    // The page takes 0.75 of the size and measures whole twips (a line 172 high, a character 75
    // wide), with wider gaps; it writes at whole twips.
    PrintXTitle("PREVIEW", 1, 1, 0);
    PrintYTitle("PREVIEW", 1, 1, 0);
    // X: 1000 + (3000 - 150) / 2; 4200 + 1.5 x 172. Y: 1000 - 1.5 x 172; 1200 - 1.8 x 172 = 890.4.
    EXPECT_EQ(Page(), "text 2425 4458 \"pH\" colour=0 font=ARIAL/7.5\n"
                      "text 742 890 \"Cl\" colour=0 font=ARIAL/7.5\n");
}

TEST_F(PlotTitlesTest, ThePlotTitleByItsAlignmentAndPosition) {
    struct Case {
        std::int16_t alignment, position;
        const char* text;
    };
    // "Wells" in 12 points: 600 wide, 276 high; shift 0.5 cm = 283.5 twips.
    const Case cases[] = {
        {0, 0, "text 1000 640.5 \"Wells\" colour=0 font=ARIAL/12\n"},  // 1200 - 276 - 283.5
        {1, 0, "text 3400 640.5 \"Wells\" colour=0 font=ARIAL/12\n"},  // 4000 - 600
        {2, 1, "text 2200 4483.5 \"Wells\" colour=0 font=ARIAL/12\n"},  // 2500 - 300; 4200 + 283.5
        {5, 1, "text 0 4483.5 \"Wells\" colour=0 font=ARIAL/12\n"},
    };
    for (const Case& c : cases) {
        Drawing().pictures.Find(1)->Clear();
        graphTables().GraphStates[1].Title = {.Text = "Wells", .Position = c.position, .Alignment = c.alignment,
                                              .Shift = 0.5f};
        PrintPlotTitle("SCREEN", 1);
        EXPECT_EQ(Screen(), c.text) << c.alignment << " " << c.position;
    }
    Drawing().pictures.Find(1)->Clear();
    graphTables().GraphStates[1].Title.Text = "";
    PrintPlotTitle("SCREEN", 1);
    EXPECT_EQ(Screen(), "");
}

TEST_F(PlotTitlesTest, TheLegendAreaGrowsWithTheVisibleGroupsAndTheSizeKey) {
    GraphTables& t = graphTables();
    for (SymbolGroup& g : t.SymbolGroups) g.Visible = 0;
    t.SymbolGroups[0].Visible = 1;
    t.SymbolGroups[3].Visible = 1;
    t.SymbolGroups[1].Size = 0.2f;
    SetFillStyle("SCREEN", 1, 0);
    float left = 0, bottom = 0, right = 0, top = 0;
    getLegendArea(1, left, bottom, right, top);
    EXPECT_FLOAT_EQ(left, 4396.9f);   // 4000 + 453.6 - 0.2 x 567 / 2
    EXPECT_FLOAT_EQ(right, 6496.9f);  // 21 characters of 100
    EXPECT_FLOAT_EQ(top, 970);        // 1200 - 230
    EXPECT_FLOAT_EQ(bottom, 1844);    // 1200 + 1.4 x 2 x 230
    EXPECT_EQ(Drawing().pictures.Find(1)->state.fillStyle, 1) << "the screen is back to its defaults";

    t.GraphStates[1].SymbolMode = 1;
    t.GraphStates[1].MinSymbolSize = 0.1f;
    t.GraphStates[1].MaxSymbolSize = 0.5f;
    getLegendArea(1, left, bottom, right, top);
    EXPECT_FLOAT_EQ(bottom, 2989.2f);  // 1844 + 3.5 x 230 + 0.6 x 567
    EXPECT_TRUE(ui->messages.empty());
}

}  // namespace
}  // namespace tembrel
