// The samples of small graphs drawn on the window and the page, read back from the dumps. Three
// listed samples: record 1 in group 0 (circles, solid green), record 2 in group 1 (squares,
// transparent blue), record 3 in group 2, which is hidden. Window of 5000 twips, so symbols keep
// their size: 0.1 cm is a half-size of 56.7 twips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GraphEngineFixture.h"
#include "database/DatabaseState.h"
#include "graph/DrawingContext.h"
#include "graph/PointDrawing.h"
#include "records/ListBox.h"

namespace tembrel {
namespace {

using testing::GraphEngineFixture;

// Runs PlotXY over samples placed by hand and compares the result with exact dumps of the display
// list. The fixture sets up records, symbol groups and an empty selection; Graph places the points
// of a new graph, and Plot runs one pass and returns the dump of the picture or the page. Tests
// change the shared global tables (graph states, symbol groups, list box, identify mode) before
// the pass. A picture keeps what earlier passes drew, so a test that reads the dump after a second
// pass on one graph clears the picture in between. Colours hold red in the low byte, so this green
// dumps as 65280.
constexpr Colour kGreen = 0x00FF00;
// Blue sits in the high byte and dumps as 16711680; a fill or pen of 255 in the expected dumps is
// red.
constexpr Colour kBlue = 0xFF0000;

class PointDrawingTest : public GraphEngineFixture {
protected:
    void SetUp() override {
        GraphEngineFixture::SetUp();
        SetListLength(3);
        Records().RecordTable.Resize(3);
        // Records count from 1 and groups from 0. One group to a record lets a test hide or
        // restyle a single sample through its group.
        for (int p = 1; p <= 3; ++p) {
            Records().RecordTable[p].ListPosition = p;
            Records().RecordTable[p].GroupNumber = static_cast<std::int16_t>(p - 1);
        }
        ListBox().Selected.assign(4, 0);
        auto& groups = graphTables().SymbolGroups;
        groups.assign(3, SymbolGroup{});
        groups[0] = Group(1, kGreen, 0);
        groups[1] = Group(2, kBlue, 1);
        groups[2] = Group(1, kBlack, 0);
        // Sample 3 still gets a valid point in Graph, so a third symbol in a dump would mean that
        // hidden groups are drawn.
        groups[2].Visible = 0;
        // In this mode a selected sample is drawn a second time in red. The selection above is
        // empty, so nothing is doubled until a test selects a sample.
        graphWindows().IdentifyMode = 1;
    }
    // The list box is global state that the tests write to; without the reset a selection would
    // carry over into the next test.
    void TearDown() override {
        ResetListBox();
        GraphEngineFixture::TearDown();
    }
    // Symbol 1 comes out as a circle and 2 as a box; fill 0 is solid and 1 transparent. The size
    // is in centimetres, at 567 twips each.
    static SymbolGroup Group(std::int16_t symbol, Colour colour, std::int16_t fill) {
        SymbolGroup g;
        g.Symbol = symbol;
        g.SymbolColor = colour;
        g.Fill = fill;
        g.Size = 0.1f;
        g.Visible = 1;
        return g;
    }
    // A graph with axes 0 .. 10; sample p at data (p, p) and device (1000 p, 1000 p).
    static int Graph(const std::string& type) {
        const int g = OpenGraph(type);
        for (GraphAxis* a : {&graphTables().XAxes[g], &graphTables().YAxes[g]}) {
            a->Start = 0;
            a->End = 10;
        }
        auto& row = graphTables().PlotPoints[static_cast<std::size_t>(g)];
        for (int p = 1; p <= 3; ++p) {
            const float v = static_cast<float>(p);
            // PropValue becomes 50, 100 and 150 for the three samples, which the proportional and
            // grey tests count on. Valid is a flag with -1 for true.
            row[static_cast<std::size_t>(p)] = {.DevX = 1000 * v, .DevY = 1000 * v, .DataX = v, .DataY = v,
                                                .PropValue = 50 * v, .Record = static_cast<std::int16_t>(p), .Valid = -1};
        }
        // Whatever opening the graph drew is dropped, so that a dump holds only what PlotXY adds.
        Drawing().pictures.Find(g)->Clear();
        return g;
    }
    // PlotXY takes its mode by reference; the by-value parameter here lets callers pass a literal.
    // Without a table the graph's PlotPoints are used. The page is opened anew on each call and so
    // starts empty, but the screen picture is not cleared here.
    static std::string Plot(std::string_view device, int g, int which, PerGraph<PlotPoint>* table = nullptr) {
        Drawing().page.OpenPage();
        PlotXY(device, table ? *table : graphTables().PlotPoints, g, which);
        return device == "SCREEN" ? Drawing().pictures.Find(g)->list().Dump() : Drawing().page.drawing().Dump();
    }
};

// Sample 2 at (2000, 2000) gives the box 2000 - 56.7 to 2000 + 56.7. The pen of 15 is the
// screen's; the page has its own.
constexpr const char* kGroupsOnScreen =
    "circle 1000 1000 56.7 pen=0/15/0 fill=65280/solid\n"
    "box 1943.3 1943.3 2056.7 2056.7 pen=0/15/0 fill=16711680/transparent\n";

TEST_F(PointDrawingTest, SelectionModesAndTheRedHighlight) {
    const int g = Graph("SCATTER");
    ListBox().Selected[1] = 1;
    struct Case {
        const char* name;
        std::string_view device;
        int identify, which;
        std::int16_t selectedOnly;
        std::string drawn;
    };
    // The red symbol needs both an identify mode other than 0 and a pass that covers the
    // selection. SelectedOnly leaves out sample 2 and also suppresses the red, since such a graph
    // would otherwise be red throughout. The page still draws the selected sample twice, but in
    // its group colour, with the half-size 56.7 in whole twips as 57.
    const Case cases[] = {
        {"no identify mode: the selected only draws nothing", "SCREEN", 0, 1, 0, ""},
        {"no identify mode: every sample once", "SCREEN", 0, 2, 0, kGroupsOnScreen},
        {"the selected sample again in solid red", "SCREEN", 1, 2, 0,
         std::string(kGroupsOnScreen) + "circle 1000 1000 56.7 pen=255/15/0 fill=255/solid\n"},
        {"the selected only", "SCREEN", 2, 1, 0, "circle 1000 1000 56.7 pen=255/15/0 fill=255/solid\n"},
        {"a graph of the selected samples in group colours", "SCREEN", 1, 2, -1,
         "circle 1000 1000 56.7 pen=0/15/0 fill=65280/solid\n"},
        {"never red on the page, with a wider pen", "PREVIEW", 1, 2, 0,
         "circle 1000 1000 57 pen=0/11.34/0 fill=65280/solid\nbox 1943.3 1943.3 2057 2057 pen=0/11.34/0 fill=16711680/transparent\n"
         "circle 1000 1000 57 pen=0/11.34/0 fill=65280/solid\n"},
        {"a mode of no pass draws nothing", "SCREEN", 1, 7, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing().pictures.Find(g)->Clear();
        graphWindows().IdentifyMode = c.identify;
        graphTables().GraphStates[static_cast<std::size_t>(g)].SelectedOnly = c.selectedOnly;
        EXPECT_EQ(Plot(c.device, g, c.which), c.drawn);
    }
}

TEST_F(PointDrawingTest, LabelsOnlyForSelectedSamples) {
    Database().FirstValueParameter = 7;  // the label field of the record number
    const int scatter = Graph("SCATTER");
    graphTables().GraphStates[static_cast<std::size_t>(scatter)].LabelField = 7;
    ListBox().Selected[2] = 1;
    int which = 9;  // labels only
    PlotXY("SCREEN", graphTables().PlotPoints, scatter, which);
    const DisplayList& list = Drawing().pictures.Find(scatter)->list();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.text(list.primitives()[0]), "2");
    // 2000 for the point, 56.7 for the half-size of the symbol and 56.7 for the gap: the label
    // starts at 2113.4.
    EXPECT_FLOAT_EQ(list.primitives()[0].x1, 2000 + 56.7f + 56.7f);  // right of the symbol, 0.1 cm away

    // On a Piper diagram at the diamond point of the sample only.
    const int piper = Graph("PIPER");
    GraphState& state = graphTables().GraphStates[static_cast<std::size_t>(piper)];
    state.LabelField = 7;
    auto& triangles = graphTables().TrianglePoints[static_cast<std::size_t>(piper)];
    // Each sample owns three consecutive entries, so sample 2 has 4 to 6. Entry 6 is its diamond
    // point, at x = 600, and the single label must stand there.
    for (int k = 4; k <= 6; ++k)
        triangles[static_cast<std::size_t>(k)] = {.DevX = 100.0f * k, .DevY = 100, .Record = 2, .Valid = -1};
    // The mode went by reference into the first call, so it is set again rather than relied on to
    // be unchanged.
    which = 9;
    PlotXY("SCREEN", graphTables().TrianglePoints, piper, which);
    const DisplayList& labels = Drawing().pictures.Find(piper)->list();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_FLOAT_EQ(labels.primitives()[0].x1, 600 + 56.7f + 56.7f);
}

TEST_F(PointDrawingTest, ProportionalAndGreyShadedSymbols) {
    const int g = Graph("SCATTER");
    GraphState& state = graphTables().GraphStates[static_cast<std::size_t>(g)];
    state.PropStart = 0;
    state.PropEnd = 100;
    state.MaxSymbolSize = 0.2f;
    state.MinSymbolSize = 0.05f;
    // The size is the value over PropEnd times the upper bound: 50 / 100 x 0.2 = 0.1 cm for sample
    // 1, and 0.2 cm, a half-size of 113.4, for sample 2.
    state.SymbolMode = 1;
    // Values 50 and 100: 0.1 and 0.2 cm.
    EXPECT_EQ(Plot("SCREEN", g, 0),
              "circle 1000 1000 56.7 pen=0/15/0 fill=65280/solid\n"
              "box 1886.6 1886.6 2113.4 2113.4 pen=0/15/0 fill=16711680/transparent\n");
    Drawing().pictures.Find(g)->Clear();
    // Grey replaces the group colour and also the transparent fill of group 1, while the size
    // returns to the group's 0.1 cm. Value 50 of 0 to 100 gives 0x808080, dumped as 8421504, and
    // 100 gives black.
    state.SymbolMode = 2;
    EXPECT_EQ(Plot("SCREEN", g, 0),
              "circle 1000 1000 56.7 pen=0/15/0 fill=8421504/solid\n"
              "box 1943.3 1943.3 2056.7 2056.7 pen=0/15/0 fill=0/solid\n");
    // One value: the empty range draws black, without a division by zero.
    Drawing().pictures.Find(g)->Clear();
    state.PropStart = state.PropEnd = 50;
    EXPECT_EQ(Plot("SCREEN", g, 0),
              "circle 1000 1000 56.7 pen=0/15/0 fill=0/solid\nbox 1943.3 1943.3 2056.7 2056.7 pen=0/15/0 fill=0/solid\n");
}

TEST_F(PointDrawingTest, TrianglePointsOfAPiperSampleWithAProportionalDiamond) {
    const int g = Graph("PIPER");
    GraphState& state = graphTables().GraphStates[static_cast<std::size_t>(g)];
    state.SymbolMode = 1;
    state.PropEnd = 100;
    state.MaxSymbolSize = 0.2f;
    state.MinSymbolSize = 0.05f;
    auto& triangles = graphTables().TrianglePoints[static_cast<std::size_t>(g)];
    // Entries 1 to 3 are sample 1 and 4 to 6 sample 2. All carry the value 250, so only the
    // position within the triple can decide which symbol grows.
    for (std::size_t k = 1; k <= 6; ++k)
        triangles[k] = {.DevX = 100.0f * static_cast<float>(k), .DevY = 0, .PropValue = 250, .Valid = -1};
    triangles[4].Valid = 0;  // sample 2 is not plotted: none of its three points is drawn
    // No test against the axes: the points lie outside them. Only the diamond point grows, to
    // 250 / 100 x 0.2 held at 0.2 cm.
    EXPECT_EQ(Plot("SCREEN", g, 0, &graphTables().TrianglePoints),
              "circle 100 0 56.7 pen=0/15/0 fill=65280/solid\ncircle 200 0 56.7 pen=0/15/0 fill=65280/solid\n"
              "circle 300 0 113.4 pen=0/15/0 fill=65280/solid\n");
}

TEST_F(PointDrawingTest, ASchoellerSampleIsDrawnFromItsOwnBlockOfColumns) {
    const int g = Graph("SCHOELLER");
    Settings().CurrentSettings.SchoellerParamCount = 4;
    // The block length must come from SchoellerParamCount, not from the axis: with 4 parameters
    // sample p starts at entry 4 (p - 1) + 1, which is 5 for sample 2.
    graphTables().XAxes[static_cast<std::size_t>(g)].End = 9;  // more columns than a block holds
    auto& glyphs = graphTables().GlyphPoints[static_cast<std::size_t>(g)];
    for (std::size_t k = 1; k < glyphs.size(); ++k) glyphs[k] = {.DevX = 10.0f * k, .DevY = 0, .Valid = -1};
    ListBox().Selected.assign(4, 0);
    graphTables().SymbolGroups[1].Visible = 0;  // only sample 1, entries 1 .. 4
    EXPECT_EQ(Plot("SCREEN", g, 0, &graphTables().GlyphPoints),
              "circle 10 0 56.7 pen=0/15/0 fill=65280/solid\ncircle 20 0 56.7 pen=0/15/0 fill=65280/solid\n"
              "circle 30 0 56.7 pen=0/15/0 fill=65280/solid\ncircle 40 0 56.7 pen=0/15/0 fill=65280/solid\n");
    // Sample 2 (pluses) from entries 5 .. 8.
    Drawing().pictures.Find(g)->Clear();
    graphTables().SymbolGroups[0].Visible = 0;
    graphTables().SymbolGroups[1].Visible = 1;
    graphTables().SymbolGroups[1].Symbol = 4;
    std::string centres;
    Plot("SCREEN", g, 0, &graphTables().GlyphPoints);
    // A plus is drawn as two strokes. Only the vertical one has equal x ends, and its x is the
    // centre, so each symbol is counted once.
    for (const Primitive& p : Drawing().pictures.Find(g)->list().primitives())
        if (p.x1 == p.x2) centres += std::to_string(static_cast<int>(p.x1)) + " ";
    EXPECT_EQ(centres, "50 60 70 80 ");
}

TEST_F(PointDrawingTest, GlyphsAreDrawnThroughTheRegisteredRoutinesInBoxesOnThePoints) {
    DiagramProceduresScope scope;
    std::vector<std::string> calls;
    auto& d = Diagrams();
    d.FillPieXY = [&](int g) { calls.push_back("FillPieXY " + std::to_string(g)); };
    d.FillRadialXY = [&](int g) { calls.push_back("FillRadialXY " + std::to_string(g)); };
    d.FillStiffXY = [&](int g) { calls.push_back("FillStiffXY " + std::to_string(g)); };
    d.Prepare_Pie = [&](float x, float y, float r, int sample, std::string_view, int, int, int label, int title) {
        calls.push_back("pie " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(r) + " " +
                        std::to_string(sample) + " " + std::to_string(label) + std::to_string(title));
    };
    // Makes a recording routine for radial and Stiff glyphs, which share a signature. The name is
    // captured by value because the routine outlives this call; the log is shared by reference.
    auto box = [&](const char* name) {
        return [&calls, name](std::string_view, int, const GraphAxis& b, const GraphState& s) {
            calls.push_back(std::string(name) + " " + std::to_string(b.Origin) + " " + std::to_string(b.Bottom) +
                            " sample " + std::to_string(s.GlyphSample) + " legend " + std::to_string(s.ShowLegend));
        };
    };
    d.Prepare_Radial = box("radial");
    d.Prepare_Stiff = box("stiff");
    const int g = Graph("MAP");
    GraphState& state = graphTables().GraphStates[static_cast<std::size_t>(g)];
    state.GlyphSize = 0.5f;
    state.ShowLegend = -1;
    state.GlyphParamCount = 3;
    state.GlyphAxis.Length = 400;
    state.GlyphAxis.Start = 0;
    state.GlyphAxis.Scale = 1;
    Drawing().YShift = 5000;
    graphTables().SymbolGroups[1].Visible = 0;  // sample 1 at (1000, 1000) only
    auto& glyphs = graphTables().GlyphPoints[static_cast<std::size_t>(g)];
    glyphs[1] = {.DataX = 100, .DataY = 3, .Valid = -1};

    // Modes 4, 5 and 6 are pie, radial and Stiff. In each the Fill routine must run before the
    // glyph is prepared.
    for (std::int16_t mode : {4, 5, 6}) {
        state.SymbolMode = mode;
        Plot("SCREEN", g, 0);
    }
    // The pie radius is 0.5 x 567 = 283.5. The boxes are 400 wide and centred on the point, so the
    // left edge is 1000 - 200 = 800. The lower edge lies at 1200: Stiff gets that device position,
    // radial its distance from YShift, 5000 - 1200 = 3800. The radial routine is handed a state
    // with the legend off, although the graph has it on.
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "FillPieXY " + std::to_string(g), "pie 1000.000000 1000.000000 283.500000 1 00",
                         "FillRadialXY " + std::to_string(g), "radial 800.000000 3800.000000 sample 1 legend 0",
                         "FillStiffXY " + std::to_string(g), "stiff 800.000000 1200.000000 sample 1 legend -1"}));
    // The Stiff glyph's points in the box: x from its left edge, rows GlyphParamCount - 1 apart.
    EXPECT_FLOAT_EQ(glyphs[1].DevX, 900);
    // Three parameters leave two gaps of 400 / 2 = 200, and row 3 lies two gaps above the lower
    // edge. The x above is 800 plus the data value 100 at scale 1.
    EXPECT_FLOAT_EQ(glyphs[1].DevY, 1200 - 2 * 200);
    EXPECT_EQ(state.GlyphSample, 1);
}

TEST_F(PointDrawingTest, AStiffGlyphOfOneRowIsRefusedOnceAndSkipped) {
    DiagramProceduresScope scope;
    int drawn = 0;
    Diagrams().Prepare_Stiff = [&](std::string_view, int, const GraphAxis&, const GraphState&) { ++drawn; };
    const int g = Graph("MAP");
    GraphState& state = graphTables().GraphStates[static_cast<std::size_t>(g)];
    state.SymbolMode = 6;
    // The row spacing divides by GlyphParamCount - 1, here zero. Samples 1 and 2 are both visible,
    // yet a single message may appear.
    state.GlyphParamCount = 1;
    Plot("SCREEN", g, 0);
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(ui->texts(), (std::vector<std::string>{"Error in Sub PlotXY: Division by zero"}));
}

TEST_F(PointDrawingTest, ValuesOutOfRangeDrawNothingOfTheirKind) {
    const int g = Graph("SCATTER");
    // Sample 1 drops out by its group number, sample 2 by the unknown symbol mode 12 and sample 3
    // because it is hidden, so the dump is empty.
    Records().RecordTable[1].GroupNumber = 40;  // no such group
    graphTables().GraphStates[static_cast<std::size_t>(g)].SymbolMode = 12;
    EXPECT_EQ(Plot("SCREEN", g, 0), "");
    Records().ListOrder[2] = 99;  // no such record
    int which = 0;
    PlotXY("SCREEN", graphTables().PlotPoints, 77, which);  // no such graph
    // The single message belongs to graph 77, which shows that the pass above skipped its bad
    // values silently.
    EXPECT_EQ(ui->texts(), (std::vector<std::string>{"Error in Sub PlotXY: Subscript out of range"}));
}

}  // namespace
}  // namespace tembrel
