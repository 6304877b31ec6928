// Legends on the page, with the fixed text metrics. The page is A4 portrait with margins of 1 cm,
// so its printable height is 16840 - 2 x 567 = 15706 twips; a legend at (1, 20) cm has its corner
// at left = 567, top = 15706 - 20 x 567 = 4366. The page sets fonts at 0.75 of their size: a
// legend font of 16 points gives h = 276 and 120 twips a character, a title font of 8 points
// h = 138 and 60 a character.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../graph/GraphEngineFixture.h"
#include "base/NumberText.h"
#include "graph/DiagramProcedures.h"
#include "graph/DrawingContext.h"
#include "printing/SheetLegendDrawing.h"

namespace tembrel {
namespace {

using testing::GraphEngineFixture;

SymbolGroup Group(const char* legend, std::int16_t symbol, float size, std::int16_t visible = 1) {
    SymbolGroup s;
    s.Legend = legend;
    s.Symbol = symbol;
    s.Size = size;
    s.Visible = visible;
    s.Fill = 1;
    s.LineWidth = 1;
    return s;
}

class SheetLegendDrawingTest : public GraphEngineFixture {
protected:
    void SetUp() override {
        GraphEngineFixture::SetUp();
        g = OpenGraph("SCATTER");
        graphTables().SymbolGroups = {Group("Wells", 1, 0.2f), Group("Springs", 0, 0.1f), Group("Hidden", 3, 0.5f, 0)};
        State().LegendFont = {"ARIAL", 16, 0, 0};
        legend = SheetLegend{};
        legend.Graph = g;
        legend.X = 1;
        legend.Y = 20;
        legend.Frame = 0;
        legend.Shadow = 0;
        legend.TitleFont = {"ARIAL", 8, 0, 0};
        legend.LegendFont = {"ARIAL", 16, 0, 0};
        legend.ShowSymbols = -1;
        legend.ShowLines = 0;
        legend.ShowPropKey = 0;
        Drawing().page.OpenPage();
    }
    GraphState& State() { return graphTables().GraphStates[static_cast<std::size_t>(g)]; }

    static std::string Whole(float v) { return PlainNumberText(static_cast<long long>(RoundHalfEven(v))); }
    // The boxes, circles, lines and texts drawn, in order, their places in whole twips.
    static std::vector<std::string> Drawn() {
        const DisplayList& list = Drawing().page.drawing();
        std::vector<std::string> out;
        for (const Primitive& p : list.primitives()) {
            switch (p.kind) {
            case PrimitiveKind::Box:
                out.push_back("box " + Whole(p.x1) + " " + Whole(p.y1) + " " + Whole(p.x2) + " " + Whole(p.y2));
                break;
            case PrimitiveKind::Circle:
                out.push_back("circle " + Whole(p.x1) + " " + Whole(p.y1) + " " + Whole(p.x2));
                break;
            case PrimitiveKind::Line:
                out.push_back("line " + Whole(p.x1) + " " + Whole(p.y1) + " " + Whole(p.x2) + " " + Whole(p.y2));
                break;
            case PrimitiveKind::Text:
                out.push_back(std::string(list.text(p)) + " " + Whole(p.x1) + " " + Whole(p.y1));
                break;
            default: out.push_back("other"); break;
            }
        }
        return out;
    }

    static std::vector<std::string> Only(const std::string& kind) {
        std::vector<std::string> out;
        for (const std::string& line : Drawn())
            if (line.starts_with(kind + " ")) out.push_back(line.substr(kind.size() + 1));
        return out;
    }
    static std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (const std::string& line : Drawn())
            if (!line.starts_with("box ") && !line.starts_with("circle ") && !line.starts_with("line ") &&
                line != "other")
                out.push_back(line);
        return out;
    }

    int g = 0;
    SheetLegend legend;
};

struct LegendCase {
    const char* name;
    std::function<void(SheetLegend&, GraphState&)> setup;
    std::optional<float> plotLength;
    // The first boxes drawn (the shadow and the frame, or the key's own) and every text.
    std::vector<std::string> boxes;
    std::vector<std::string> texts;
    // Lines that must be among those drawn.
    std::vector<std::string> lines;
};

// Glyph keys of four parameters, 0.5 cm glyphs, no database open: every label is empty.
void Glyphs(GraphState& s, std::int16_t mode, int count = 4) {
    s.SymbolMode = mode;
    s.GlyphParamCount = count;
    s.LegendGlyphSize = 0.5f;
    s.UnitCode = 3;
    s.GlyphAxis.Start = 0;
    s.GlyphAxis.End = 100;
}

// A framed pie diagram legend of two sectors with its proportional key.
void PieDiagramLegend(SheetLegend& l, GraphState& s) {
    l.X = 1.1f;
    l.Frame = -1;
    l.Title1 = "Legend:";
    l.Title2 = "(units in mg/l)";
    l.ShowPropKey = -1;
    Glyphs(s, 7, 2);
    s.PropParameter = "Ca";
    s.PropEnd = 50;
}

const std::vector<LegendCase> legendCases = {
    // Frame: x, y = 680.4, 4479.4. Titles 1.5 h + 1.5 h + 56.7; rows N = 2 (Springs has no symbol
    // but counts) x R, R = h + 56.7 = 332.7 as h > S = 113.4; widest text Springs from
    // x + 113.4 + 2 S. Frame 226.8 beyond: right 2087.4, bottom 5842.3; shadow 50 further.
    {"groups framed and shadowed under two titles",
     [](SheetLegend& l, GraphState&) {
         l.Frame = l.Shadow = -1;
         l.Title1 = "Legend:";
         l.Title2 = "(units)";
     },
     std::nullopt,
     {"617 5892 2137 4416", "567 5842 2087 4366"},
     {"Legend: 680 4479", "(units) 680 4659", "Wells 1021 5005"},
     {}},
    // Title2 alone widens and lengthens the frame but is not drawn. Water types: 4 x 113.4 +
    // width("Ca-HCO3 ") wide, 15 x 113.4 high; rows 2.5 x 113.4 apart from y + h.
    {"water types under a second title alone",
     [](SheetLegend& l, GraphState& s) {
         l.Frame = -1;
         l.Title2 = "A much longer title";
         s.SymbolMode = 3;
     },
     std::nullopt,
     {"567 6614 2321 4366"},
     {"Na-Cl 1134 4617", "Na-SO4 1134 4901", "Na-HCO3 1134 5184", "Ca-Cl 1134 5468", "Ca-SO4 1134 5751",
      "Ca-HCO3 1134 6035"},
     {}},
    // No frame: the key starts at the corner. Radii scale below the rows, its values in 4.5-point
    // text (h 78): ticks at y = 5914.6, ym = y + 0.1 cm, yb = y + 0.6 cm.
    {"symbol sizes with their scale of radii",
     [](SheetLegend& l, GraphState& s) {
         l.ShowPropKey = -1;
         s.SymbolMode = 1;
         s.PropParameter = "Ca";
         s.PropStart = 1;
         s.PropEnd = 50;
         s.MinSymbolSize = 0.1f;
         s.MaxSymbolSize = 0.5f;
     },
     std::nullopt,
     {},
     {"Wells 907 4533", "Scale of radii: 567 5031", "Proportional to Ca 567 5363", " 1 737 5932", " 50 737 6216"},
     {"567 5915 567 6255", "567 5915 652 5915", "567 5971 652 5971", "567 6255 652 6255"}},
    // Neither symbols nor lines: no rows, measured or drawn. The grey key's share of the frame:
    // 1.2 h, then 2.5 h and 255.15; its width that of "proportional radii size".
    {"grey shades without rows",
     [](SheetLegend& l, GraphState& s) {
         l.X = 1.1f;
         l.Frame = l.Shadow = -1;
         l.ShowSymbols = 0;
         l.ShowPropKey = -1;
         s.SymbolMode = 2;
         s.PropParameter = "Ca";
         s.PropStart = 1;
         s.PropEnd = 50;
     },
     std::nullopt,
     {"674 6033 3774 4416", "624 5983 3724 4366", "737 5257 907 5427", "737 5512 907 5682"},
     {"Greyscale: 737 4479", "Proportional to Ca 737 4811", "<= 1 992 5257", ">= 50 992 5512"},
     {}},
    // Sector boxes 283.5 a side, 1.2 of that apart; the inner-circle scale a quarter of the
    // plot's 8 cm long (1134).
    {"pie diagram sectors with the inner-circle scale",
     PieDiagramLegend,
     8.0f,
     {"624 7957 3124 4366", "737 5178 1021 4895", "737 5519 1021 5235"},
     {"Legend: 737 4479", "(units in mg/l) 737 4659", " 1162 4899", " 1162 5239", "Inner circle: 737 5717",
      "Proportional to Ca 737 5993", "0 907 6407", ">  50 907 7541"},
     {"737 6545 737 7679", "737 7112 794 7112"}},
    // Without a plot of its graph on the sheet the scale is neither drawn nor measured.
    {"pie diagram sectors without a plot",
     PieDiagramLegend,
     std::nullopt,
     {"624 5857 1864 4366", "737 5178 1021 4895", "737 5519 1021 5235"},
     {"Legend: 737 4479", "(units in mg/l) 737 4659", " 1162 4899", " 1162 5239"},
     {}},
    // Pie key centred at (1134, 4876.3), r 283.5; the labels in 4.5-point text (h 104, "A" 45)
    // beside the middles of four equal sectors.
    {"pie glyph key",
     [](SheetLegend& l, GraphState& s) {
         l.X = 1.1f;
         Glyphs(s, 4);
     },
     std::nullopt,
     {},
     {" 1357 4572", " 889 4572", " 889 5077", " 1379 5077"},
     {}},
    // Radial key centred at (1190.7, 4953.1), r 283.5, spokes a quarter turn apart; the scale's
    // start centred under the centre, its end at the tip.
    {"radial glyph key",
     [](SheetLegend& l, GraphState& s) {
         l.X = 1.2f;
         Glyphs(s, 5);
     },
     std::nullopt,
     {},
     {" 1474 4539", " 1191 4256", " 907 4815", " 1191 5375", "0. 1071 5095", "100 meq/l 1474 5038"},
     {"1191 4953 1474 4953", "1191 4953 1191 4670", "1191 4953 1191 5038"}},
    // One Stiff row: a row step of 0, not a division by zero. Half-width and height 284; an 8-point
    // legend font of the graph labels in 4 points (h 69, 30 a character).
    {"Stiff glyph key of one row",
     [](SheetLegend& l, GraphState& s) {
         l.X = 1.2f;
         Glyphs(s, 6, 1);
         s.LegendFont.Size = 8;
         s.GlyphAxis.End = 10;
     },
     std::nullopt,
     {},
     {" 10meq/l 1242 4996", " 794 4729", " 1362 4729"},
     {"1078 4763 1078 4479", "794 4877 1362 4877", "794 4877 794 4962", "1362 4877 1362 4962"}},
};

TEST_F(SheetLegendDrawingTest, KeysFramesAndTitlesByMode) {
    for (const LegendCase& c : legendCases) {
        SCOPED_TRACE(c.name);
        SetUp();
        GraphState& s = State();
        c.setup(legend, s);
        const SheetLegend before = legend;
        const GraphFont graphFont = s.LegendFont;
        PlotSheetLegend(legend, c.plotLength);

        const std::vector<std::string> boxes = Only("box");
        ASSERT_GE(boxes.size(), c.boxes.size());
        EXPECT_EQ(std::vector<std::string>(boxes.begin(), boxes.begin() + static_cast<long>(c.boxes.size())), c.boxes);
        EXPECT_EQ(Texts(), c.texts);
        const std::vector<std::string> lines = Only("line");
        for (const std::string& line : c.lines)
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
        // The fonts the key shrinks are back, and so is the page's drawing state.
        EXPECT_EQ(s.LegendFont, graphFont);
        EXPECT_EQ(legend.LegendFont, before.LegendFont);
        EXPECT_EQ(Drawing().page.state.fillStyle, 0);
        EXPECT_EQ(ui->messages.size(), 0u);
        TearDown();
    }
}

TEST_F(SheetLegendDrawingTest, PieKeyDrawsEqualSectorsWithoutTheGraphsTitle) {
    Glyphs(State(), 4);
    State().Title.Text = "Valley wells";
    auto& sectors = graphTables().GlyphPoints[static_cast<std::size_t>(g)];
    for (int i = 1; i <= 5; ++i) sectors[static_cast<std::size_t>(i)].DevX = 10.0f * static_cast<float>(i);
    std::vector<std::vector<float>> calls;
    Diagrams().Prepare_Pie = [&](float x, float y, float r, int, std::string_view device, int graph, int legendFlag,
                                 int labelField, int titleFlag) {
        EXPECT_EQ(device, "PREVIEW");
        EXPECT_EQ(graph, g);
        calls.push_back(
            {x, y, r, static_cast<float>(legendFlag), static_cast<float>(labelField), static_cast<float>(titleFlag)});
    };
    legend.X = 1.1f;
    PlotSheetLegend(legend, std::nullopt);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0][0], 1134, 0.01);
    EXPECT_NEAR(calls[0][1], 4876.3, 0.01);
    EXPECT_NEAR(calls[0][2], 283.5, 0.01);
    EXPECT_EQ(std::vector<float>(calls[0].begin() + 3, calls[0].end()), (std::vector<float>{-1, -1, 0}));
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(sectors[static_cast<std::size_t>(i)].DevX, 90) << i;
    EXPECT_EQ(sectors[5].DevX, 50);
}

// Keys of no parameters (and the counts a file may hold beyond what the lists take) draw no
// sector, spoke or row: no division by zero, nothing beyond the lists, no message.
TEST_F(SheetLegendDrawingTest, GlyphKeysOfNoParametersDrawNoRows) {
    for (std::int16_t mode : {4, 5, 6, 7}) {
        for (int count : {0, -3}) {
            SCOPED_TRACE(std::to_string(mode) + " " + std::to_string(count));
            Drawing().page.OpenPage();
            Glyphs(State(), mode, count);
            PlotSheetLegend(legend, 8.0f);
            EXPECT_EQ(Only("line").size() + Only("box").size() + Texts().size(), 0u);
            for (const Primitive& p : Drawing().page.drawing().primitives())
                EXPECT_TRUE(std::isfinite(p.x1) && std::isfinite(p.y1) && std::isfinite(p.x2) && std::isfinite(p.y2));
        }
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(SheetLegendDrawingTest, FailuresAreReportedAsTheLegendsAndShowOncePerRedraw) {
    legend.Graph = 7;
    PlotSheetLegend(legend, std::nullopt);
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"Error in Sub PlotLegend: Subscript out of range"});

    // A legend placed far beyond the page: one message for the redraw, nothing drawn that is not a
    // number.
    ui->messages.clear();
    legend.Graph = g;
    legend.X = 1e30f;
    legend.Frame = legend.Shadow = -1;
    legend.Title1 = "Legend:";
    {
        RedrawScope scope;
        PlotSheetLegend(legend, std::nullopt);
        PlotSheetLegend(legend, std::nullopt);
    }
    EXPECT_EQ(ui->messages.size(), 1u);

    // Glyph keys of sizes beyond the page or not numbers at all, in one redraw.
    ui->messages.clear();
    legend.X = 1;
    {
        RedrawScope scope;
        for (float size : {1e30f, std::nanf("")})
            for (std::int16_t mode : {4, 5, 6}) {
                Glyphs(State(), mode);
                State().LegendGlyphSize = size;
                PlotSheetLegend(legend, std::nullopt);
            }
    }
    EXPECT_EQ(ui->messages.size(), 1u);
    for (const Primitive& p : Drawing().page.drawing().primitives())
        EXPECT_TRUE(std::isfinite(p.x1) && std::isfinite(p.y1) && std::isfinite(p.x2) && std::isfinite(p.y2));
}

}  // namespace
}  // namespace tembrel
