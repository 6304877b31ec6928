// The legend of a graph whose plot area ends at x_R = 1000 + 3000 and starts at the top at
// y_T = 5000 - 1000 - 3000 = 1000, on a window of 5000 twips (ratio 1), with the fixed text
// metrics: a 10-point legend font gives h = 230 twips and 100 twips a character.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "GraphEngineFixture.h"
#include "base/NumberText.h"
#include "graph/DrawingContext.h"
#include "graph/LegendDrawing.h"

namespace tembrel {
namespace {

using testing::GraphEngineFixture;

class LegendDrawingTest : public GraphEngineFixture {
protected:
    void SetUp() override {
        GraphEngineFixture::SetUp();
        g = OpenGraph("SCATTER");
        GraphTables& t = graphTables();
        t.XAxes[g].Origin = 1000;
        t.XAxes[g].Length = 3000;
        t.YAxes[g].Bottom = 1000;
        t.YAxes[g].Length = 3000;
        Drawing().YShift = 5000;
        State().LegendFont = {"ARIAL", 10, 0, 0};
        State().ShowSymbols = -1;
        t.SymbolGroups.assign(4, SymbolGroup{});
        t.SymbolGroups[0] = Group("Wells", 1, 0.1f);
        t.SymbolGroups[1] = Group("No symbol", 0, 0.1f);
        t.SymbolGroups[2] = Group(" Springs ", 2, 0.2f);
        t.SymbolGroups[3] = Group("Hidden", 3, 0.5f);
        t.SymbolGroups[3].Visible = 0;
        Drawing().pictures.Find(g)->Clear();
    }
    static SymbolGroup Group(const char* legend, std::int16_t symbol, float size) {
        SymbolGroup s;
        s.Legend = legend;
        s.Symbol = symbol;
        s.Size = size;
        s.Visible = 1;
        s.LineWidth = 1;
        return s;
    }
    GraphState& State() { return graphTables().GraphStates[static_cast<std::size_t>(g)]; }
    static std::string Tenths(float v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
        std::string out = text;
        return out.ends_with(".0") ? out.substr(0, out.size() - 2) : out;
    }
    // "text x y" for every text drawn, x and y to a tenth of a twip.
    std::string Texts() {
        const DisplayList& list = Drawing().pictures.Find(g)->list();
        std::string out;
        for (const Primitive& p : list.primitives())
            if (p.kind == PrimitiveKind::Text)
                out += std::string(list.text(p)) + " " + Tenths(p.x1) + " " + Tenths(p.y1) + "\n";
        return out;
    }
    int Count(PrimitiveKind kind) {
        int n = 0;
        for (const Primitive& p : Drawing().pictures.Find(g)->list().primitives()) n += p.kind == kind;
        return n;
    }
    int g = 0;
};

TEST_F(LegendDrawingTest, GroupEntriesSkipGroupsWithoutSymbolAndClearTheLargestSymbol) {
    PlotLegend("SCREEN", g);
    // x0 = 4000 + 0.8 x 567 = 4453.6; entries at y_T + n x 1.2 h = 1276 and 1552; texts at
    // x0 + m + 170.1 with m = 0.2 x 567 = 113.4, and half a line higher.
    EXPECT_EQ(Texts(), "Wells 4737.1 1161\nSprings 4737.1 1437\n");
    EXPECT_EQ(Count(PrimitiveKind::Circle), 1);
    EXPECT_EQ(Count(PrimitiveKind::Box), 1);

    Drawing().pictures.Find(g)->Clear();
    State().ConnectLines = -1;
    graphTables().SymbolGroups[2].LineStyle = kInvisibleLine;
    PlotLegend("SCREEN", g);
    EXPECT_EQ(Texts(), "Wells 5020.6 1161\nSprings 5020.6 1437\n");  // 453.6 right of x0 + m
    const DisplayList& list = Drawing().pictures.Find(g)->list();
    EXPECT_EQ(list.DumpLine(list.primitives()[0]), "line 4737.1 1276 4170.1 1276 pen=0/15/0");
    EXPECT_EQ(list.DumpLine(list.primitives()[3]), "line 4453.6 1552 4453.6 1552 pen=0/15/5");  // an empty sample
}

TEST_F(LegendDrawingTest, ThePageAndUnknownModesDrawNothing) {
    State().SymbolMode = 8;
    PlotLegend("SCREEN", g);
    EXPECT_TRUE(Drawing().pictures.Find(g)->list().empty());
    State().SymbolMode = 0;
    Drawing().page.OpenPage();
    PlotLegend("PREVIEW", g);
    EXPECT_TRUE(Drawing().page.drawing().empty());
}

TEST_F(LegendDrawingTest, TheSizeScaleAndTheGreyKey) {
    State().SymbolMode = 1;
    State().PropParameter = "Depth";
    State().PropStart = 2;
    State().PropEnd = 40;
    State().MinSymbolSize = 0.1f;
    State().MaxSymbolSize = 0.4f;
    PlotLegend("SCREEN", g);
    // x_s = x0 - r / 2 with the last symbol's r = 113.4; y from the last entry 1552: 1782, 2012,
    // then 2357; the 6-point font has h = 138; ticks at 2357, 2357 + 56.7 and 2357 + 283.5.
    EXPECT_EQ(Texts(),
              "Wells 4737.1 1161\nSprings 4737.1 1437\nScale of radii: 4396.9 1782\nProportional to Depth 4396.9 2012\n"
              " 2 4567 2344.7\n 40 4567 2571.5\n");

    Drawing().pictures.Find(g)->Clear();
    State().SymbolMode = 2;
    PlotLegend("SCREEN", g);
    // From y0 = 770: 1000, 1230, then 1598 and 1874; texts at x0 + 85.05 + 113.4 (4652.05 as a Single).
    EXPECT_EQ(Texts(), "Fill color: 4453.6 1000\nProportional to Depth 4453.6 1230\nDepth =  2 4652 1483\n"
                       "Depth >=  40 4652 1759\n");
}

TEST_F(LegendDrawingTest, TheWaterTypeKeyListsItsSixTypes) {
    State().SymbolMode = 3;
    PlotLegend("SCREEN", g);
    // r1 = 56.7 (group 1's size); x_W = 4567; texts at x_W + 4 r1, each 4 r1 lower from y0 + 1.5 h.
    EXPECT_EQ(Texts(), "Na-Cl 4793.8 1000\nNa-SO4 4793.8 1226.8\nNa-HCO3 4793.8 1453.6\nCa-Cl 4793.8 1680.4\n"
                       "Ca-SO4 4793.8 1907.2\nCa-HCO3 4793.8 2134\n");
}

TEST_F(LegendDrawingTest, GlyphKeysPutTheLegendFontBackAsAWholeNumber) {
    DiagramProceduresScope scope;
    std::vector<std::string> pies;
    Diagrams().Prepare_Pie = [&](float x, float y, float r, int, std::string_view, int, int legend, int label, int title) {
        pies.push_back(PlainNumberText(static_cast<double>(x)) + " " + PlainNumberText(static_cast<double>(y)) + " " +
                       PlainNumberText(static_cast<double>(r)) + " " + std::to_string(legend) + std::to_string(label) +
                       std::to_string(title));
    };
    State().GlyphParamCount = 3;
    State().LegendGlyphSize = 1;
    State().LegendFont.Size = 9.5f;
    for (std::int16_t mode : {4, 5, 6}) {
        State().SymbolMode = mode;
        PlotLegend("SCREEN", g);
        EXPECT_EQ(State().LegendFont.Size, 10) << mode;  // 9.5 to the even 10
    }
    EXPECT_EQ(pies, std::vector<std::string>{"5134 2134 567 -1-1-1"});
    const auto& glyphs = graphTables().GlyphPoints[static_cast<std::size_t>(g)];
    for (int i = 1; i <= 3; ++i) EXPECT_FLOAT_EQ(glyphs[static_cast<std::size_t>(i)].DevX, 120);
    State().LegendFont.Size = 10.5f;
    PlotLegend("SCREEN", g);
    EXPECT_EQ(State().LegendFont.Size, 10);
}

TEST_F(LegendDrawingTest, AStiffKeyOfOneRowIsRefused) {
    State().SymbolMode = 6;
    State().GlyphParamCount = 1;
    State().LegendGlyphSize = 1;
    PlotLegend("SCREEN", g);
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"Error in Sub PlotLegend: Division by zero"});
    EXPECT_TRUE(Drawing().pictures.Find(g)->list().empty());
}

}  // namespace
}  // namespace tembrel
