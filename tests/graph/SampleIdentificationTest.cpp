// What a click into a graph window identifies: one table of cases over the point tables of the
// diagram types, the right button's commands, and the redraws a toggled sample causes.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "DatabaseTestSupport.h"
#include "GraphEngineFixture.h"
#include "database/DatabaseFile.h"
#include "graph/DrawingContext.h"
#include "graph/GraphWindowEvents.h"
#include "graph/LegendArea.h"
#include "graph/ListGraphs.h"
#include "records/ListBox.h"

namespace tembrel {
namespace {

using testing::GraphEngineFixture;

class SampleIdentificationTest : public GraphEngineFixture {
protected:
    // Four listed samples, records 1 .. 4 on lines 1 .. 4, none selected, all in group 0.
    void SetUp() override {
        GraphEngineFixture::SetUp();
        SetListLength(4);
        Records().RecordTable.Resize(4);
        for (int p = 1; p <= 4; ++p) Records().RecordTable[p].ListPosition = p;
        ListBox().Selected.assign(5, 0);
    }
    void TearDown() override {
        ResetListBox();
        GraphEngineFixture::TearDown();
    }

    // A graph whose plot area is x 1000 .. 4000 and y 1000 .. 4000 on a 5000-twip-high window,
    // its coordinates current, as after a redraw.
    static int Graph(const std::string& type) {
        const int g = OpenGraph(type);
        GraphTables& t = graphTables();
        t.XAxes[g].Origin = 1000;
        t.XAxes[g].Length = 3000;
        t.YAxes[g].Bottom = 1000;
        t.YAxes[g].Length = 3000;
        t.GraphStates[g].CoordsStale = 0;
        return g;
    }
    static void Place(std::vector<PlotPoint>& table, int entry, float x, float y, bool valid = true) {
        PlotPoint& p = table[static_cast<std::size_t>(entry)];
        p.DevX = x;
        p.DevY = y;
        p.Valid = valid ? -1 : 0;
    }
    static std::set<int> SelectedLines() {
        std::set<int> lines;
        for (int p = 1; p <= LineCount(); ++p)
            if (LineSelected(p)) lines.insert(p);
        return lines;
    }
};

struct Click {
    const char* what;
    const char* type;
    std::function<void(int graph)> arrange;
    float x;
    float y;
    std::set<int> selectedAfter;
    bool modifier = false;
};

TEST_F(SampleIdentificationTest, AClickTogglesTheDrawnSampleItFindsByTheGraphsType) {
    auto points = [](int g) -> std::vector<PlotPoint>& { return graphTables().PlotPoints[static_cast<std::size_t>(g)]; };
    auto triangles = [](int g) -> std::vector<PlotPoint>& { return graphTables().TrianglePoints[static_cast<std::size_t>(g)]; };
    auto glyphs = [](int g) -> std::vector<PlotPoint>& { return graphTables().GlyphPoints[static_cast<std::size_t>(g)]; };
    auto two = [points](int g) {
        Place(points(g), 1, 2000, 2000);
        Place(points(g), 2, 2500, 2000);
    };
    // The plot area reaches the window's corner, so that a click can fall beside (0, 0).
    // A point left aside and another 100 twips from the click.
    auto near = [points](int g) {
        Place(points(g), 1, 2000, 2000);
        Place(points(g), 2, 2100, 2000);
    };
    auto fromCorner = [](int g) {
        graphTables().XAxes[g].Origin = 0;
        graphTables().XAxes[g].Length = 4000;
        graphTables().YAxes[g].Length = 4000;
    };
    const std::vector<Click> cases = {
        {"the nearer of two points", "SCATTER", two, 2100, 2000, {1}},
        {"of equal distances the later entry", "SCATTER",
         [points](int g) {
             Place(points(g), 1, 2000, 2000);
             Place(points(g), 2, 2200, 2000);
         },
         2100, 2000, {2}},
        {"just within half a centimetre", "LL", [points](int g) { Place(points(g), 3, 2000, 2000); }, 2000, 2283.4f, {3}},
        {"just beyond half a centimetre", "MAP", [points](int g) { Place(points(g), 3, 2000, 2000); }, 2000, 2283.6f, {}},
        {"outside the plot area", "SCATTER", [points](int g) { Place(points(g), 1, 900, 2000); }, 900, 2000, {}},
        {"a modifier key held", "TIME", two, 2000, 2000, {}, true},
        {"a point not plotted", "TERNARY",
         [=](int g) {
             near(g);
             points(g)[1].Valid = 0;
         },
         2000, 2000, {2}},
        {"a sample of a hidden symbol group", "THERMOMETER1",
         [near](int g) {
             near(g);
             Records().RecordTable[1].GroupNumber = 3;
         },
         2000, 2000, {2}},
        {"a sample not selected on a graph of the selected only", "THERMOMETER2",
         [near](int g) {
             near(g);
             graphTables().GraphStates[static_cast<std::size_t>(g)].SelectedOnly = -1;
             ListBox().Selected[2] = 1;
         },
         2000, 2000, {2}},
        {"coordinates stale", "SCATTER",
         [two](int g) {
             two(g);
             graphTables().GraphStates[static_cast<std::size_t>(g)].CoordsStale = -1;
         },
         2000, 2000, {}},
        {"Piper passes over samples left at (0, 0)", "PIPER",
         [=](int g) {
             fromCorner(g);
             for (int e = 1; e <= 3; ++e) Place(triangles(g), e, 0, 0);
             Place(triangles(g), 5, 300, 300);  // line (5 - 1) \ 3 + 1 = 2
         },
         100, 100, {2}},
        {"Durov with only (0, 0) near", "DUROV",
         [=](int g) {
             fromCorner(g);
             for (int e = 1; e <= 3; ++e) Place(triangles(g), e, 0, 0);
             Place(triangles(g), 5, 3000, 3000);
         },
         100, 100, {}},
        {"Schoeller at any distance", "SCHOELLER",
         [glyphs](int g) {
             for (int v = 1; v <= 16; ++v) Place(glyphs(g), v, 3900, 3900);
             Place(glyphs(g), 7, 3000, 3000);  // line (7 - 1) \ 4 + 1 = 2
         },
         1000, 1000, {2}},
        {"Schoeller passes over a hidden group", "SCHOELLER",
         [glyphs](int g) {
             for (int v = 1; v <= 16; ++v) Place(glyphs(g), v, 3900, 3900);
             Place(glyphs(g), 7, 3000, 3000);
             Records().RecordTable[2].GroupNumber = 5;
         },
         1000, 1000, {4}},
        {"the one sample of a pie", "PIE",
         [](int g) { graphTables().GraphStates[static_cast<std::size_t>(g)].GlyphSample = 3; }, 3900, 1100, {3}},
        {"the one sample of a radial graph", "RADIAL",
         [](int g) { graphTables().GraphStates[static_cast<std::size_t>(g)].GlyphSample = 4; }, 1000, 4000, {4}},
        {"the one sample of a Stiff graph", "STIFF",
         [](int g) { graphTables().GraphStates[static_cast<std::size_t>(g)].GlyphSample = 1; }, 2000, 2000, {1}},
        {"a sample of a Stiff graph that is not listed", "STIFF",
         [](int g) { graphTables().GraphStates[static_cast<std::size_t>(g)].GlyphSample = 9; }, 2000, 2000, {}},
        {"a type that identifies nothing", "THERMOMETER3", two, 2000, 2000, {}},
        {"no type", "", two, 2000, 2000, {}},
    };
    for (const Click& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGraphTables();
        SetUp();
        const int g = Graph(c.type);
        c.arrange(g);
        const std::set<int> before = SelectedLines();
        GraphWindowMouseDown(g, false, c.modifier, c.x, c.y);
        std::set<int> changed;
        for (int p = 1; p <= 4; ++p)
            if (before.count(p) != SelectedLines().count(p)) changed.insert(p);
        EXPECT_EQ(changed, c.selectedAfter);
        EXPECT_EQ(GraphMode(), "");
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(SampleIdentificationTest, IdentifyNoneLeavesTheLeftButtonIdleButNotTheRight) {
    const int g = Graph("SCATTER");
    Place(graphTables().PlotPoints[1], 1, 2000, 2000);
    graphWindows().IdentifyMode = identify_mode::None;
    EXPECT_EQ(GraphWindowMouseDown(g, false, false, 2000, 2000).identified.line, 0);
    EXPECT_TRUE(SelectedLines().empty());
    EXPECT_EQ(GraphWindowMouseDown(g, true, false, 2000, 2000).command, RightClick::OptionDialog);
}

TEST_F(SampleIdentificationTest, TheRightButtonAsksForTheDialogsOfWhereItFalls) {
    const int scatter = Graph("SCATTER");
    GraphState& state = graphTables().GraphStates[static_cast<std::size_t>(scatter)];
    state.ShowLegend = -1;
    float left = 0, bottom = 0, right = 0, top = 0;
    Drawing().YShift = 5000;
    getLegendArea(scatter, left, bottom, right, top);
    ASSERT_GT(left, 4000) << "the legend lies right of the plot area";
    const float legendX = (left + right) / 2, legendY = (top + bottom) / 2;
    EXPECT_EQ(GraphWindowMouseDown(scatter, true, false, legendX, legendY).command, RightClick::SymbolsOrLines);
    EXPECT_EQ(GraphWindowMouseDown(scatter, true, false, 4000, 1000).command, RightClick::OptionDialog)
        << "the plot area's corner is inside";
    EXPECT_EQ(GraphWindowMouseDown(scatter, true, false, 500, 500).command, RightClick::Nothing);
    state.ShowLegend = 0;
    EXPECT_EQ(GraphWindowMouseDown(scatter, true, false, legendX, legendY).command, RightClick::Nothing);

    // The one-sample graphs, and a graph of no type yet, open their dialog wherever they are hit.
    for (const char* type : {"PIE", "RADIAL", "STIFF", " stiff ", ""}) {
        const int g = Graph(type);
        EXPECT_EQ(GraphWindowMouseDown(g, true, false, 10, 10).command, RightClick::OptionDialog) << type;
    }
    EXPECT_EQ(GraphWindowMouseDown(0, true, false, 2000, 2000).command, RightClick::Nothing)
        << "a window without a graph";
}

TEST_F(SampleIdentificationTest, AToggledSampleRedrawsTheGraphsTheIdentifyModeLinks) {
    ListGraphSlot::Scope<> engine{MakeListGraphLink()};
    std::vector<int> drawn;
    Diagrams().Refresh["Refresh_Scatter"] = [&drawn](std::string_view, int g) { drawn.push_back(g); };
    const int first = Graph("SCATTER");
    const int second = Graph("SCATTER");
    // A new graph marks every graph's coordinates stale; a redraw makes them current again.
    graphTables().GraphStates[static_cast<std::size_t>(first)].CoordsStale = 0;
    Place(graphTables().PlotPoints[static_cast<std::size_t>(first)], 2, 2000, 2000);

    GraphWindowMouseDown(first, false, false, 2000, 2000);
    EXPECT_EQ(SelectedLines(), std::set<int>{2});
    EXPECT_EQ(drawn, (std::vector<int>{first, second})) << "Linked: every graph";

    drawn.clear();
    graphWindows().IdentifyMode = identify_mode::SelectedGraph;
    windows->activeTag = std::to_string(first);
    GraphWindowMouseDown(first, false, false, 2000, 2000);
    EXPECT_TRUE(SelectedLines().empty());
    EXPECT_EQ(drawn, std::vector<int>{first}) << "Selected Graph: the active graph";

    // The graph last left is the one redrawn when no graph window is active.
    drawn.clear();
    GraphWindowLostFocus(second);
    windows->activeTag.clear();
    GraphWindowMouseDown(first, false, false, 2000, 2000);
    EXPECT_EQ(drawn, std::vector<int>{second});
}

TEST_F(SampleIdentificationTest, AFailureInTheClickIsShownOnceAndChangesNothing) {
    const int g = Graph("HISTOGRAM");
    graphTables().SetHistogramClassCount(0);
    GraphWindowMouseDown(g, false, false, 2000, 2000);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text.rfind("Error in function frmGraphScrType_Mousedown: ", 0), 0u) << ui->messages[0].text;
    EXPECT_TRUE(SelectedLines().empty());
    EXPECT_EQ(GraphMode(), "");
}

// A histogram of Na over 0 .. 100 mg/l in four classes of 25, drawn over x 1000 .. 3000 of a
// plot area that reaches 4000, with six listed samples.
class HistogramClickTest : public testing::DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        ResetGraphTables();
        ResetDrawing();
        ResetGraphMode();
        OpenWells();
        AddRecords(6);
        Records().ListOrder = {0, 1, 2, 3, 4, 5, 6};
        ListBox().Selected.assign(7, 0);
        const float na[] = {10, 25, 49.9f, 50, -999, 30};
        for (int r = 1; r <= 6; ++r) {
            ValueSlot slot{.Qualifier = 0, .Value = na[r - 1]};
            ASSERT_TRUE(SaveElement(r, testing::wells::Na, 1, slot));
        }
        graph = NewPlotProc();
        ASSERT_EQ(graph, 1);
        GraphTables& t = graphTables();
        t.GraphStates[1].DiagramType = "HISTOGRAM";
        t.GraphStates[1].RedrawEnabled = -1;
        t.GraphStates[1].UnitCode = 1;
        GraphAxis& x = t.XAxes[1];
        x.Parameter = "Na";
        x.Start = 0;
        x.End = 100;
        x.Origin = 1000;
        x.Length = 3000;
        x.Scale = 100.0f / 2000;
        t.YAxes[1].Bottom = 1000;
        t.YAxes[1].Length = 3000;
        t.SetHistogramClassCount(4);
        Diagrams().Refresh["Refresh_Histo"] = [this](std::string_view device, int g) {
            widths.push_back(std::string(device) + " " + std::to_string(g) + " width " +
                             std::to_string(static_cast<int>(Drawing().pictures.Find(g)->state.drawWidth)) + " " +
                             GraphMode());
        };
    }
    void TearDown() override {
        ResetGraphTables();
        ResetListBox();
        ResetDrawing();
        DatabaseFixture::TearDown();
    }
    static std::vector<int> Selected() {
        std::vector<int> lines;
        for (int p = 1; p <= LineCount(); ++p)
            if (LineSelected(p)) lines.push_back(p);
        return lines;
    }

    DiagramProceduresScope procedures;
    int graph = 0;
    std::vector<std::string> widths;
};

TEST_F(HistogramClickTest, AClickTogglesEverySampleInTheClassAndRedrawsWithWideLines) {
    // Class 2 spans x 1500 .. 2000 and holds [25, 50): 25, 49.9 and 30, not 50.
    const MouseDown click = GraphWindowMouseDown(graph, false, false, 1800, 2000);
    EXPECT_EQ(Selected(), (std::vector<int>{2, 3, 6}));
    EXPECT_TRUE(click.identified.histogram);
    EXPECT_EQ(click.identified.hits, 3);
    EXPECT_FLOAT_EQ(click.identified.from, 25);
    EXPECT_FLOAT_EQ(click.identified.to, 50);
    EXPECT_FLOAT_EQ(click.identified.classWidth, 25);
    EXPECT_EQ(widths, std::vector<std::string>{"SCREEN 1 width 2 SELECTING"});
    EXPECT_EQ(Drawing().pictures.Find(graph)->state.drawWidth, 1);
    EXPECT_EQ(GraphMode(), "");

    // The same class again gives the three back; the first class holds 10 only.
    GraphWindowMouseDown(graph, false, false, 1999, 2000);
    GraphWindowMouseDown(graph, false, false, 1000, 2000);
    EXPECT_EQ(Selected(), std::vector<int>{1});
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(HistogramClickTest, AClickBesideEveryClassTogglesNothingButRedraws) {
    const MouseDown click = GraphWindowMouseDown(graph, false, false, 3500, 2000);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(click.identified.hits, 0);
    EXPECT_EQ(click.identified.from, 0);
    EXPECT_EQ(click.identified.to, 0);
    EXPECT_EQ(widths.size(), 1u);
}

}  // namespace
}  // namespace tembrel
