// The pie, radial and Stiff diagrams, drawn into a graph window of 5000 x 5000 twips (ratio 1;
// plot square from x 833.33, 3000 twips a side, its lower edge 1000 twips above the bottom, so the
// centre lies at (2333.33, 2500)) and onto the page, with the fixed text metrics (a 10-point font:
// 230 twips a line, 100 twips a character). The glyph entries are given as the fillers leave them;
// no database is open, so every parameter code is unknown and labels it are empty.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../graph/GraphEngineFixture.h"
#include "diagrams/PieDiagram.h"
#include "diagrams/RadialDiagram.h"
#include "diagrams/RegisterDiagramTypes.h"
#include "diagrams/StiffDiagram.h"
#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/PointDrawing.h"

namespace tembrel {
namespace {

class GlyphDiagramsTest : public testing::GraphEngineFixture {
public:
    int Open(const std::string& type, int n) {
        g = OpenGraph(type);
        State().GlyphParamCount = n;
        State().LabelFont = State().LegendFont = State().TickLabelFont = State().TitleFont = {"ARIAL", 10, 0, 0};
        return g;
    }
    GraphState& State() { return graphTables().GraphStates[static_cast<std::size_t>(g)]; }
    GraphAxis& X() { return graphTables().XAxes[static_cast<std::size_t>(g)]; }
    PlotPoint& Entry(int i) { return graphTables().GlyphPoints[static_cast<std::size_t>(g)][static_cast<std::size_t>(i)]; }
    std::string Dump() const { return Drawing().pictures.Find(g)->list().Dump(); }
    // The lines of the dump that begin with kind.
    std::string Only(const std::string& kind) const {
        std::string out, dump = Dump();
        for (std::size_t at = 0; at < dump.size();) {
            const std::size_t end = dump.find('\n', at);
            const std::string line = dump.substr(at, end - at + 1);
            if (line.starts_with(kind + " ")) out += line;
            at = end + 1;
        }
        return out;
    }
    int g = 0;
};

// Sectors Na 10, K 0 and Ca 30 (90, 0 and 270 degrees), patterns solid, solid and downward.
void ThreeSectors(GlyphDiagramsTest& t, GraphState& s) {
    const float values[] = {10, 0, 30};
    for (int i = 1; i <= 3; ++i) {
        t.Entry(i).DataX = values[i - 1];
        t.Entry(i).DevX = values[i - 1] / 40 * 360;
    }
    s.GlyphListA = {0, 0, 0, 5};
    s.GlyphListB = {0, 255, 0, 65280};
}

TEST_F(GlyphDiagramsTest, PieSectorsTheirLabelsByQuadrantAndTheInnerCircle) {
    Open("PIE", 3);
    ThreeSectors(*this, State());
    State().LabelField = 3;
    State().PropParameter = "SO4";
    State().PropEnd = 100;
    graphTables().PlotPoints[static_cast<std::size_t>(g)][1].PropValue = 40;
    Refresh_Pie("SCREEN", g);
    // r 1500. The K sector (0 degrees) is skipped. Labels: sector 1 by K = 45 degrees at
    // (2333.33 + 1060.66 + 100 - 50, 2500 - 1060.66 - 115 - 115); K = 90 degrees for the empty
    // sector: (x, y - 115 - 230); K = 225 degrees: (x - u - 100, y - 115 + 115). Inner circle
    // 0.5 x 1500 x 40 / 100 = 300.
    EXPECT_EQ(Dump(),
              "circle 2333.3333 2500 1500 pen=0/15/0 fill=16777215/solid\n"
              "pie 833.33325 1000 3833.3333 4000 from 1e-06 sweep 90 pen=0/15/0 fill=255/solid\n"
              "pie 833.33325 1000 3833.3333 4000 from 90 sweep 270 pen=0/15/0 fill=65280/downward\n"
              "text 3443.9934 1209.3398 \"25 %\" colour=0 font=ARIAL/10\n"
              "text 2333.3333 655 \"0 %\" colour=0 font=ARIAL/10\n"
              "text 772.6731 3560.6602 \"75 %\" colour=0 font=ARIAL/10\n"
              "circle 2333.3333 2500 300 pen=0/15/0 fill=16777215/solid\n");
    EXPECT_TRUE(ui->messages.empty());

    struct Case {
        int labelField;
        float inner;
        const char* texts;
        const char* circles;
        const char* why;
    } cases[] = {
        {2, 400, "10.0|0.0|30.0|", "1500|750|", "values; an inner value of 400 is capped at half the radius"},
        {1, 0, "|||", "1500|0|", "names of unknown codes are empty, without a message"},
        {0, 40, "", "1500|300|", "no labels"},
    };
    for (const Case& c : cases) {
        Drawing().pictures.Find(g)->Clear();
        State().LabelField = static_cast<std::int16_t>(c.labelField);
        graphTables().PlotPoints[static_cast<std::size_t>(g)][1].PropValue = c.inner;
        Refresh_Pie("SCREEN", g);
        std::string texts, circles;
        const DisplayList& list = Drawing().pictures.Find(g)->list();
        for (const Primitive& p : list.primitives()) {
            if (p.kind == PrimitiveKind::Text) texts += std::string(list.text(p)) + "|";
            if (p.kind == PrimitiveKind::Circle) circles += std::to_string(static_cast<int>(p.x2)) + "|";
        }
        EXPECT_EQ(texts, c.texts) << c.why;
        EXPECT_EQ(circles, c.circles) << c.why;
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GlyphDiagramsTest, PieSectorsStopAt360AndThePageUsesTheCallersBox) {
    Open("PIE", 3);
    for (int i = 1; i <= 3; ++i) Entry(i).DataX = 1, Entry(i).DevX = 200;  // a sum beyond a circle
    State().Title.Text = "Well 7";
    Drawing().page.OpenPage();
    X().Origin = 1000, X().Length = 2000;
    graphTables().YAxes[static_cast<std::size_t>(g)].Bottom = 500;
    graphTables().YAxes[static_cast<std::size_t>(g)].Length = 2000;
    Refresh_Pie("PREVIEW", g);
    const DisplayList& page = Drawing().page.drawing();
    std::vector<std::string> pies;
    bool title = false;
    for (const Primitive& p : page.primitives()) {
        const std::string pie = std::to_string(std::lround(p.start)) + "+" + std::to_string(std::lround(p.sweep));
        // The page outlines each slice with a second one.
        if (p.kind == PrimitiveKind::Pie && (pies.empty() || pies.back() != pie)) pies.push_back(pie);
        title = title || (p.kind == PrimitiveKind::Text && page.text(p) == "Well 7");
    }
    // 0 to 200, then 200 to 360 (capped); the third sector has no angle left.
    EXPECT_EQ(pies, (std::vector<std::string>{"0+200", "200+160"}));
    EXPECT_TRUE(title);
    // The page's pie stands in the caller's square: centre (2000, page height - 500 - 1000).
    const Primitive& disc = page.primitives().front();
    EXPECT_EQ(disc.kind, PrimitiveKind::Circle);
    EXPECT_FLOAT_EQ(disc.x1, 2000);
    EXPECT_FLOAT_EQ(disc.y1, Drawing().YShift - 1500);
}

TEST_F(GlyphDiagramsTest, RadialVerticesSpokesAndRadiusScales) {
    Open("RADIAL", 4);
    const float values[] = {10, 20, 50, 5};
    for (int i = 1; i <= 4; ++i) Entry(i).DataX = values[i - 1], Entry(i).Valid = -1;
    X().Start = 10, X().End = 50, X().MajorStep = 10, X().Format = "0";
    State().ShowGrid = -1;
    State().UnitCode = 1;
    Refresh_Radial("SCREEN", g);
    // Linear, 40 / 1500 per twip: 10 (the start) at the centre, 20 375 twips up, 50 (the end) on
    // the left rim, and 5, below the start, at the centre rather than mirrored to the right.
    EXPECT_EQ(Only("polygon"), "polygon 2333 2500 2333 2125 833 2500 2333 2500 2333 2500 pen=0/15/0 fill=0/solid\n");
    // The right rim, then a spoke every 90 degrees.
    EXPECT_TRUE(Only("line").starts_with("line 2333.3333 2500 3833.3333 2500 pen=0/15/0\n"
                                           "line 2333.3333 2500 3833.3333 2500 pen=0/15/0\n"
                                           "line 2333.3333 2500 2333.3333 1000 pen=0/15/0\n"
                                           "line 2333.3333 2500 833.3333 2500.0002 pen=0/15/0\n"
                                           "line 2333.3333 2500 2333.3335 4000 pen=0/15/0\n"));
    // Ticks every 375 twips hanging 85.05 down, labels centred under them, the unit at the end,
    // and a dotted grey circle through each.
    EXPECT_EQ(Only("text"), "text 2233.3333 2585.15 \"10\" colour=0 font=ARIAL/10\n"
                            "text 2608.3333 2585.15 \"20\" colour=0 font=ARIAL/10\n"
                            "text 2983.3333 2585.15 \"30\" colour=0 font=ARIAL/10\n"
                            "text 3358.3333 2585.15 \"40\" colour=0 font=ARIAL/10\n"
                            "text 3483.3333 2585.15 \"50 mg/l\" colour=0 font=ARIAL/10\n");
    EXPECT_TRUE(Only("circle").starts_with("circle 2333.3333 2500 0 pen=6579300/15/2 fill=16777215/transparent\n"
                                           "circle 2333.3333 2500 375 pen=6579300/15/2 fill=16777215/transparent\n"));

    Drawing().pictures.Find(g)->Clear();
    X().Start = 1, X().End = 1000, X().IsLog = -1;
    Refresh_Radial("SCREEN", g);
    // 500 twips a decade: 10 at 500, 20 at 650.5, 50 at 849.5 and 5 at 349.5.
    EXPECT_EQ(Only("polygon"), "polygon 2833 2500 2333 1849 1484 2500 2333 2849 2833 2500 pen=0/15/0 fill=0/solid\n");
    EXPECT_EQ(Only("text"), "text 2283.3333 2585.15 \"1\" colour=0 font=ARIAL/10\n"
                            "text 2733.3333 2585.15 \"10\" colour=0 font=ARIAL/10\n"
                            "text 3183.3333 2585.15 \"100\" colour=0 font=ARIAL/10\n"
                            "text 3383.3333 2585.15 \"1000 mg/l\" colour=0 font=ARIAL/10\n");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GlyphDiagramsTest, AnEmptyOrReversedRangeWarnsOnceAndDrawsNothing) {
    struct Case {
        const char* type;
        float start, end;
        std::int16_t isLog;
    } cases[] = {{"RADIAL", 10, 10, 0}, {"RADIAL", 50, 10, 0}, {"RADIAL", 0, -1, -1}, {"STIFF", 0, -4, 0}};
    for (const Case& c : cases) {
        ui->messages.clear();
        Open(c.type, 2);
        X().Start = c.start, X().End = c.end, X().IsLog = c.isLog, X().MajorStep = 1;
        Drawing().pictures.Find(g)->Clear();
        if (std::string(c.type) == "RADIAL") Refresh_Radial("SCREEN", g);
        else Refresh_Stiff("SCREEN", g);
        EXPECT_TRUE(Drawing().pictures.Find(g)->list().empty()) << c.type << " " << c.start << " " << c.end;
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text, "Axes end < axes start");
        EXPECT_EQ(ui->messages[0].title, "Tembrel ERROR");
    }
}

TEST_F(GlyphDiagramsTest, StiffPolygonValueAxisAndAutoRange) {
    Open("STIFF", 3);
    // Rows Na/Cl, Ca/HCO3, Mg/SO4: cations 5, 2 and 1, anions 7.3, 3 and 0 meq/l.
    const float values[] = {-5, -2, -1, 7.3f, 3, 0};
    for (int k = 1; k <= 6; ++k)
        Entry(k).DataX = values[k - 1], Entry(k).DataY = static_cast<float>(3 - (k - 1) % 3), Entry(k).Valid = -1;
    X().End = -999, X().MajorStep = -999;
    State().LabelField = -1;
    State().ShowLegend = -1;
    Refresh_Stiff("SCREEN", g);
    // Absolute extremes 7.3 and 5 round up by 1 to 8: -8 to 8 over 3000 twips (187.5 a unit);
    // rows 0 to 4 over 3000 twips, row 3 at 1750. Cations down, anions back up, closed.
    EXPECT_EQ(X().End, 8);
    EXPECT_EQ(X().Start, -8);
    EXPECT_EQ(X().MajorStep, 4);
    EXPECT_EQ(Only("polygon"),
              "polygon 1396 1750 1958 2500 2146 3250 2333 3250 2896 2500 3702 1750 1396 1750 pen=0/15/0 fill=0/solid\n");
    EXPECT_EQ(Only("text").substr(0, 199), "text 2983.3333 4115 \" 4\" colour=0 font=ARIAL/10\n"
                                           "text 1483.3333 4115 \" 4\" colour=0 font=ARIAL/10\n"
                                           "text 3733.3333 4115 \" 8 (meq/l)\" colour=0 font=ARIAL/10\n"
                                           "text 733.3333 4115 \" 8\" colour=0 font=ARIAL/10\n");
    // The centre line and a cross tick of 56.7 twips each side of every row.
    const std::string lines = Only("line");
    EXPECT_NE(lines.find("line 2333.3333 1750 2333.3333 3250 pen=0/15/0\n"), std::string::npos);
    EXPECT_NE(lines.find("line 2276.6333 2500 2390.0332 2500 pen=0/15/0\n"), std::string::npos);

    // No values at all: -10 to 10; a step of 0 from a file counts as Auto.
    for (int k = 1; k <= 6; ++k) Entry(k).DataX = 0;
    X().End = -999, X().MajorStep = 0;
    Refresh_Stiff("SCREEN", g);
    EXPECT_EQ(X().Start, -10);
    EXPECT_EQ(X().End, 10);
    EXPECT_EQ(X().MajorStep, 5);
    EXPECT_NE(Only("text").find("\" 10 (meq/l)\""), std::string::npos);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GlyphDiagramsTest, MapGlyphsShowNeitherLabelsNorScalesNorTitles) {
    RegisterDiagramTypes();
    Records().RecordTable.Resize(3);
    for (int mode = 4; mode <= 6; ++mode) {
        Open("MAP", 3);
        State().SymbolMode = static_cast<std::int16_t>(mode);
        State().ShowLegend = -1;
        State().LabelField = 0;
        State().Title.Text = "Springs";
        State().GlyphSize = 1;
        GraphAxis& glyph = State().GlyphAxis;
        glyph.Length = 567, glyph.Scale = 0.01f, glyph.Start = -10, glyph.End = 10, glyph.MajorStep = 5, glyph.Format = "0";
        X().Start = 0, X().End = 100;
        graphTables().YAxes[static_cast<std::size_t>(g)].Start = 0;
        graphTables().YAxes[static_cast<std::size_t>(g)].End = 100;
        SymbolGroup group;
        group.Symbol = 1, group.Size = 0.1f, group.Visible = 1;
        graphTables().SymbolGroups.assign(1, group);
        auto& points = graphTables().PlotPoints[static_cast<std::size_t>(g)];
        points[1] = {.DevX = 2000, .DevY = 2000, .DataX = 50, .DataY = 50, .Record = 1, .Valid = -1};
        Drawing().pictures.Find(g)->Clear();
        int which = 0;
        PlotXY("SCREEN", graphTables().PlotPoints, g, which);
        const std::string dump = Dump();
        EXPECT_FALSE(dump.empty()) << mode;
        EXPECT_EQ(Only("text"), "") << mode;
    }
    EXPECT_TRUE(ui->messages.empty());
}

}  // namespace
}  // namespace tembrel
