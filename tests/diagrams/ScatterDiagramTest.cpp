// The x-y diagrams drawn on the window and the page with the fixed text metrics, read back from
// the dumps. The window is 4500 twips square: the plot area starts 750 twips from the left, its X
// axis line lies at 4500 - 900 = 3600 and it is 2700 twips long both ways; the scale of fonts and
// ticks is max(4500 / 5000, 4000 / 5000) = 0.9, so a major tick is 85.05 x 0.9 = 76.545 twips, a
// minor one 56.7 x 0.9 = 51.03, and a 10-point tick font draws 9 points: lines of 207 twips,
// 90 twips a character, a label gap of 207 / 10 x 0.9 = 18.63 and a space of 90 / 3 x 0.9 = 27.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../graph/GraphEngineFixture.h"
#include "diagrams/AxisTicks.h"
#include "diagrams/CartesianAxes.h"
#include "diagrams/RegisterDiagramTypes.h"
#include "diagrams/ScatterDiagram.h"
#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphTables.h"
#include "graph/PlotLayout.h"
#include "graph/RedrawDispatch.h"
#include "records/ListBox.h"

namespace tembrel {
namespace {

using testing::GraphEngineFixture;
using L = std::vector<std::string>;

constexpr float Auto = -999;

class ScatterDiagramTest : public GraphEngineFixture {
protected:
    void SetUp() override {
        GraphEngineFixture::SetUp();
        RegisterDiagramTypes();
        SetListLength(3);
        Records().RecordTable.Resize(3);
        for (int p = 1; p <= 3; ++p) Records().RecordTable[p].ListPosition = p;
        ListBox().Selected.assign(4, 0);
        SymbolGroup circles;
        circles.Symbol = 1;
        circles.Size = 0.1f;
        circles.Visible = 1;
        graphTables().SymbolGroups.assign(1, circles);
        windows->geometry = {4500, 4500, 4500, 4500, 15, 15};
    }
    void TearDown() override {
        ResetListBox();
        GraphEngineFixture::TearDown();
    }
    // A graph of the type with 10-point fonts, no title, legend or grid, and the given points.
    int Graph(const std::string& type, const std::vector<std::pair<float, float>>& points = {}) {
        const int g = OpenGraph(type);
        GraphState& s = State(g);
        s.TickLabelFont = s.AxisTitleFont = s.TitleFont = s.LegendFont = {"ARIAL", 10, 0, 0};
        auto& row = graphTables().PlotPoints[static_cast<std::size_t>(g)];
        for (std::size_t p = 0; p < points.size(); ++p)
            row[p + 1] = {.DataX = points[p].first,
                          .DataY = points[p].second,
                          .Record = static_cast<std::int16_t>(p + 1),
                          .Valid = -1};
        for (GraphAxis* a : {&X(g), &Y(g)}) {
            a->Start = a->End = a->MajorStep = Auto;
            a->Format = "Auto";
        }
        return g;
    }
    static GraphState& State(int g) { return graphTables().GraphStates[static_cast<std::size_t>(g)]; }
    static GraphAxis& X(int g) { return graphTables().XAxes[static_cast<std::size_t>(g)]; }
    static GraphAxis& Y(int g) { return graphTables().YAxes[static_cast<std::size_t>(g)]; }
    static std::string Dump(std::string_view device, int g) {
        return device == "SCREEN" ? Drawing().pictures.Find(g)->list().Dump() : Drawing().page.drawing().Dump();
    }
    // The texts drawn, in order, without the empty axis titles.
    static std::vector<std::string> Texts(const std::string& dump) {
        std::vector<std::string> texts;
        std::istringstream lines(dump);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("text ", 0) != 0) continue;
            const auto open = line.find('"'), close = line.find('"', open + 1);
            if (close > open + 1) texts.push_back(line.substr(open + 1, close - open - 1));
        }
        return texts;
    }
};

// The plot area laid out as a redraw finds it: on the window from its size, on the page where the
// page layout put it (1000 twips from the left, the X axis line at 15706 - 1000 = 14706, 3000
// long both ways).
void LayOut(std::string_view device, int g) {
    Drawing().YShift = GetYShift(device, g);
    if (device == "SCREEN") return DimScreenAxis(g);
    for (GraphAxis* a :
         {&graphTables().XAxes[static_cast<std::size_t>(g)], &graphTables().YAxes[static_cast<std::size_t>(g)]}) {
        a->Origin = 1000;
        a->Bottom = 1000;
        a->Length = 3000;
    }
}

void Axis(GraphAxis& a, float start, float end, float step, int minors, const char* format, int isLog = 0) {
    a.Start = start;
    a.End = end;
    a.MajorStep = step;
    a.MinorTicks = static_cast<std::int16_t>(minors);
    a.Format = format;
    a.IsLog = static_cast<std::int16_t>(isLog);
    a.Scale = (end - start) / a.Length;
}

struct BackgroundCase {
    const char* name;
    std::function<void(GraphState&, GraphAxis& x, GraphAxis& y)> set;
    std::string screen;
    std::string page;
};

// The axis titles, empty: the Y title 1.5 text heights left of the Y axis and above its top, the
// X title centred, 1.2 text heights below the X axis line (9 points); on the page 1.8 and 1.5
// text heights (7.5 points, lines of 172 whole twips).
const std::string kScreenTitles =
    "text 439.5 589.5 \"\" colour=0 font=ARIAL/9\ntext 2100 3848.4 \"\" colour=0 font=ARIAL/9\n";
const std::string kPageTitles =
    "text 742 11396 \"\" colour=0 font=ARIAL/7.5\ntext 2500 14964 \"\" colour=0 font=ARIAL/7.5\n";
// Below X labels the X title starts where they end, a line (207, on the page 172) below their
// top: 3695.175 + 207 and 14808 + 172.
const std::string kScreenTitlesBelowXLabels =
    "text 439.5 589.5 \"\" colour=0 font=ARIAL/9\ntext 2100 3902.175 \"\" colour=0 font=ARIAL/9\n";
const std::string kPageTitlesBelowXLabels =
    "text 742 11396 \"\" colour=0 font=ARIAL/7.5\ntext 2500 14980 \"\" colour=0 font=ARIAL/7.5\n";
// The frame around the plot area, always drawn.
const std::string kScreenFrame =
    "line 750 3600 3450 3600 pen=0/15/0\nline 3450 3600 3450 900 pen=0/15/0\n"
    "line 3450 900 750 900 pen=0/15/0\nline 750 900 750 3600 pen=0/15/0\n";
const std::string kPageFrame =
    "line 1000 14706 4000 14706 pen=0/0.567/0\nline 4000 14706 4000 11706 pen=0/0.567/0\n"
    "line 4000 11706 1000 11706 pen=0/0.567/0\nline 1000 11706 1000 14706 pen=0/0.567/0\n";

// The page's plot area, its tick font and its frame are worked out in LayOut and in the rows.
const BackgroundCase kBackgrounds[] = {
    // X 0 to 20 over 2700 twips: majors at 750, 2100, 3450 and minors halfway, 76.545 and 51.03
    // long; "10" (180 wide) centred at 2100 - 90, its top 76.545 + 18.63 below the axis line. On
    // the page 3000 twips, ticks of 85.05 and 56.7, 7.5-point labels 75 twips a character, in
    // whole twips: "0" at 1000 - 37.5 = 962.5 to the even 962, its top 14706 + 85.05 + 17.25.
    // The titles are empty; a Y step of 0 draws no Y tick.
    {"linear X with a minor tick between majors",
     [](GraphState&, GraphAxis& x, GraphAxis& y) {
         Axis(x, 0, 20, 10, 1, "0");
         Axis(y, 0, 1, 0, 1, "0");
     },
     "line 750 3600 750 3676.545 pen=0/15/0\n"
     "text 705 3695.175 \"0\" colour=0 font=ARIAL/9\n"
     "line 1425 3600 1425 3651.03 pen=0/15/0\n"
     "line 2100 3600 2100 3676.545 pen=0/15/0\n"
     "text 2010 3695.175 \"10\" colour=0 font=ARIAL/9\n"
     "line 2775 3600 2775 3651.03 pen=0/15/0\n"
     "line 3450 3600 3450 3676.545 pen=0/15/0\n"
     "text 3360 3695.175 \"20\" colour=0 font=ARIAL/9\n" +
         kScreenTitlesBelowXLabels + kScreenFrame,
     "line 1000 14706 1000 14791 pen=0/0.567/0\n"
     "text 962 14808 \"0\" colour=0 font=ARIAL/7.5\n"
     "line 1750 14706 1750 14763 pen=0/0.567/0\n"
     "line 2500 14706 2500 14791 pen=0/0.567/0\n"
     "text 2425 14808 \"10\" colour=0 font=ARIAL/7.5\n"
     "line 3250 14706 3250 14763 pen=0/0.567/0\n"
     "line 4000 14706 4000 14791 pen=0/0.567/0\n"
     "text 3925 14808 \"20\" colour=0 font=ARIAL/7.5\n" +
         kPageTitlesBelowXLabels + kPageFrame},
    // One decade over 2700 twips: 2, 4, 6, 8 at 3600 - 2700 log10(m) = 2787.219, 1974.438,
    // 1498.99, 1161.657; the closing tick 85.05 long, not 76.545. "1" (90 wide) ends 76.545 + 27
    // left of the axis line, its top 103.5 - 18.63 above its tick; "10" beside the closing tick
    // in the same way. On the page: 14706 - 3000 log10(2) = 13802.9 to 13803, and so on.
    {"logarithmic Y: five ticks a decade and the closing tick",
     [](GraphState&, GraphAxis& x, GraphAxis& y) {
         Axis(x, 0, 1, 0, 0, "0");
         Axis(y, 0, 1, 1, 0, "", -1);
     },
     "line 750 3600 673.455 3600 pen=0/15/0\n"
     "text 556.455 3515.13 \"1\" colour=0 font=ARIAL/9\n"
     "line 750 2787.219 698.97 2787.219 pen=0/15/0\n"
     "line 750 1974.438 698.97 1974.438 pen=0/15/0\n"
     "line 750 1498.9916 698.97 1498.9916 pen=0/15/0\n"
     "line 750 1161.657 698.97 1161.657 pen=0/15/0\n"
     "line 750 900 664.95 900 pen=0/15/0\n"
     "text 466.455 815.13 \"10\" colour=0 font=ARIAL/9\n" +
         kScreenTitles + kScreenFrame,
     "line 1000 14706 915 14706 pen=0/0.567/0\n"
     "text 815 14637 \"1\" colour=0 font=ARIAL/7.5\n"
     "line 1000 13803 943 13803 pen=0/0.567/0\n"
     "line 1000 12900 943 12900 pen=0/0.567/0\n"
     "line 1000 12372 943 12372 pen=0/0.567/0\n"
     "line 1000 11997 943 11997 pen=0/0.567/0\n"
     "line 1000 11706 915 11706 pen=0/0.567/0\n"
     "text 740 11637 \"10\" colour=0 font=ARIAL/7.5\n" +
         kPageTitles + kPageFrame},
    // Dotted: a vertical line at each major X tick from the origin on (750, 2100, 3450), a
    // horizontal one at each decade above the origin (10 at 3600 - 1350 = 2250, 100 at 900).
    {"grid",
     [](GraphState& s, GraphAxis& x, GraphAxis& y) {
         s.ShowGrid = -1;
         Axis(x, 0, 20, 10, 0, "0");
         Axis(y, 0, 2, 1, 0, "", -1);
     },
     "line 750 3600 750 3676.545 pen=0/15/0\n"
     "text 705 3695.175 \"0\" colour=0 font=ARIAL/9\n"
     "line 2100 3600 2100 3676.545 pen=0/15/0\n"
     "text 2010 3695.175 \"10\" colour=0 font=ARIAL/9\n"
     "line 3450 3600 3450 3676.545 pen=0/15/0\n"
     "text 3360 3695.175 \"20\" colour=0 font=ARIAL/9\n"
     "line 750 3600 673.455 3600 pen=0/15/0\n"
     "text 556.455 3515.13 \"1\" colour=0 font=ARIAL/9\n"
     "line 750 3193.6096 698.97 3193.6096 pen=0/15/0\n"
     "line 750 2787.219 698.97 2787.219 pen=0/15/0\n"
     "line 750 2549.4958 698.97 2549.4958 pen=0/15/0\n"
     "line 750 2380.8286 698.97 2380.8286 pen=0/15/0\n"
     "line 750 2250 673.455 2250 pen=0/15/0\n"
     "text 466.455 2165.13 \"10\" colour=0 font=ARIAL/9\n"
     "line 750 1843.6095 698.97 1843.6095 pen=0/15/0\n"
     "line 750 1437.219 698.97 1437.219 pen=0/15/0\n"
     "line 750 1199.4958 698.97 1199.4958 pen=0/15/0\n"
     "line 750 1030.8285 698.97 1030.8285 pen=0/15/0\n"
     "line 750 900 664.95 900 pen=0/15/0\n"
     "text 376.455 815.13 \"100\" colour=0 font=ARIAL/9\n" +
         kScreenTitlesBelowXLabels +
         "line 750 3600 750 900 pen=0/15/2\n"
         "line 2100 3600 2100 900 pen=0/15/2\n"
         "line 3450 3600 3450 900 pen=0/15/2\n"
         "line 750 2250 3450 2250 pen=0/15/2\n"
         "line 750 900 3450 900 pen=0/15/2\n" +
         kScreenFrame,
     "line 1000 14706 1000 14791 pen=0/0.567/0\n"
     "text 962 14808 \"0\" colour=0 font=ARIAL/7.5\n"
     "line 2500 14706 2500 14791 pen=0/0.567/0\n"
     "text 2425 14808 \"10\" colour=0 font=ARIAL/7.5\n"
     "line 4000 14706 4000 14791 pen=0/0.567/0\n"
     "text 3925 14808 \"20\" colour=0 font=ARIAL/7.5\n"
     "line 1000 14706 915 14706 pen=0/0.567/0\n"
     "text 815 14637 \"1\" colour=0 font=ARIAL/7.5\n"
     "line 1000 14254 943 14254 pen=0/0.567/0\n"
     "line 1000 13803 943 13803 pen=0/0.567/0\n"
     "line 1000 13539 943 13539 pen=0/0.567/0\n"
     "line 1000 13351 943 13351 pen=0/0.567/0\n"
     "line 1000 13206 915 13206 pen=0/0.567/0\n"
     "text 740 13137 \"10\" colour=0 font=ARIAL/7.5\n"
     "line 1000 12754 943 12754 pen=0/0.567/0\n"
     "line 1000 12303 943 12303 pen=0/0.567/0\n"
     "line 1000 12039 943 12039 pen=0/0.567/0\n"
     "line 1000 11851 943 11851 pen=0/0.567/0\n"
     "line 1000 11706 915 11706 pen=0/0.567/0\n"
     "text 665 11637 \"100\" colour=0 font=ARIAL/7.5\n" +
         kPageTitlesBelowXLabels +
         "line 1000 14706 1000 11706 pen=0/0.567/2\n"
         "line 2500 14706 2500 11706 pen=0/0.567/2\n"
         "line 4000 14706 4000 11706 pen=0/0.567/2\n"
         "line 1000 13206 4000 13206 pen=0/0.567/2\n"
         "line 1000 11706 4000 11706 pen=0/0.567/2\n" +
         kPageFrame},
    // "Cl" 1.5 text heights (310.5) left of the Y axis and above its top (900 - 310.5); "Na"
    // centred under the X axis 1.2 text heights below it (3600 + 248.4); "Wells" (450 wide)
    // centred over the plot, a line (207) above its top: 750 + 1350 - 225, 900 - 207. On the page
    // 1.8 and 1.5 text heights.
    {"titles",
     [](GraphState& s, GraphAxis& x, GraphAxis& y) {
         s.Title.Text = "Wells";
         s.Title.Alignment = 2;
         x.Title = "Na";
         y.Title = "Cl";
         Axis(x, 0, 1, 0, 0, "0");
         Axis(y, 0, 1, 0, 0, "0");
     },
     "text 439.5 589.5 \"Cl\" colour=0 font=ARIAL/9\n"
     "text 2010 3848.4 \"Na\" colour=0 font=ARIAL/9\n" +
         kScreenFrame + "text 1875 693 \"Wells\" colour=0 font=ARIAL/9\n",
     "text 742 11396 \"Cl\" colour=0 font=ARIAL/7.5\n"
     "text 2425 14964 \"Na\" colour=0 font=ARIAL/7.5\n" +
         kPageFrame + "text 2312 11534 \"Wells\" colour=0 font=ARIAL/7.5\n"},
};

TEST_F(ScatterDiagramTest, AxesTicksLabelsGridTitlesAndFrameOnTheWindowAndThePage) {
    for (const BackgroundCase& c : kBackgrounds) {
        for (std::string_view device : {"SCREEN", "PREVIEW"}) {
            SCOPED_TRACE(std::string(c.name) + " on " + std::string(device));
            const int g = Graph("SCATTER");
            Drawing().page.OpenPage();
            LayOut(device, g);
            c.set(State(g), X(g), Y(g));
            Prepare_Scatter(device, g);
            EXPECT_EQ(Dump(device, g), device == "SCREEN" ? c.screen : c.page);
        }
    }
    EXPECT_TRUE(ui->messages.empty());
}

// Labels of one axis that would run into each other: every second one, the first and the last
// always. On the window (ratio 0.9) a tick font of s points draws 0.9 s: 9 s twips a character and
// lines of 20.7 s. X labels are centred on their ticks, Y labels a line high at theirs.
TEST_F(ScatterDiagramTest, LabelsThatWouldRunIntoEachOtherAreThinnedKeepingTheFirstAndTheLast) {
    struct Case {
        const char* name;
        float tickFont;
        std::function<void(GraphAxis& x, GraphAxis& y)> set;
        L labels;  // X first, then Y
    };
    const Case cases[] = {
        // Decades 540 twips apart; "100000" (540) and "10000" (450) leave 45 between them.
        {"six decades that fit", 10,
         [](GraphAxis& x, GraphAxis& y) {
             Axis(x, 0, 5, 1, 0, "", -1);
             Axis(y, 0, 1, 0, 0, "0");
         },
         L{"1", "10", "100", "1000", "10000", "100000"}},
        // At 12 points "100000" is 648 wide and "10000" 540: they overlap. Every second leaves
        // "10000" beside the last, so the last takes its place.
        {"six decades in a larger font", 12,
         [](GraphAxis& x, GraphAxis& y) {
             Axis(x, 0, 5, 1, 0, "", -1);
             Axis(y, 0, 1, 0, 0, "0");
         },
         L{"1", "100", "100000"}},
        // 21 labels 135 twips apart, lines of 207: every second one, 270 apart, fits; the last is
        // among them.
        {"Y labels closer than a line", 10,
         [](GraphAxis& x, GraphAxis& y) {
             Axis(x, 0, 1, 0, 0, "0");
             Axis(y, 0, 20, 1, 0, "0");
         },
         L{"0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20"}},
        // Four labels 900 apart at 24 points (216 a character): "1000.0" is 1296 wide; every
        // second would end on "2000.0", next to the last, so only the ends are left.
        {"four X labels", 24,
         [](GraphAxis& x, GraphAxis& y) {
             Axis(x, 0, 3000, 1000, 0, "0.0");
             Axis(y, 0, 1, 0, 0, "0");
         },
         L{"0.0", "3000.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int g = Graph("SCATTER");
        State(g).TickLabelFont.Size = c.tickFont;
        LayOut("SCREEN", g);
        c.set(X(g), Y(g));
        Prepare_Scatter("SCREEN", g);
        EXPECT_EQ(Texts(Dump("SCREEN", g)), c.labels);
    }
    EXPECT_TRUE(ui->messages.empty());
}

// The text lines of a dump with their top-left corners: x, y, text.
struct DrawnText {
    double x, y;
    std::string text;
};
std::vector<DrawnText> DrawnTexts(const std::string& dump) {
    std::vector<DrawnText> texts;
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("text ", 0) != 0) continue;
        std::istringstream fields(line.substr(5));
        DrawnText t;
        fields >> t.x >> t.y;
        const auto open = line.find('"'), close = line.find('"', open + 1);
        t.text = line.substr(open + 1, close - open - 1);
        texts.push_back(t);
    }
    return texts;
}

// A tick font of 24 points under titles of 10 (on the window 21.6 and 9: lines of 496.8 and
// 207). The X labels' tops lie 76.545 + 44.712 below the X axis line (3600), so they reach down
// to 4218.057; the X title starts there, not 1.2 title lines below the axis (3848.4). The top Y
// label rises half its line above the top of the Y axis (900 - 248.4); the Y title ends there,
// not half a title line above the axis.
TEST_F(ScatterDiagramTest, AxisTitlesStandClearOfLargeTickLabels) {
    const int g = Graph("SCATTER");
    State(g).TickLabelFont.Size = 24;
    LayOut("SCREEN", g);
    X(g).Title = "Na";
    Y(g).Title = "Cl";
    Axis(X(g), 0, 20, 10, 0, "0");
    Axis(Y(g), 0, 20, 10, 0, "0");
    Prepare_Scatter("SCREEN", g);
    std::map<std::string, double> top;
    for (const DrawnText& t : DrawnTexts(Dump("SCREEN", g))) top[t.text] = t.y;
    EXPECT_NEAR(top["Na"], 4218.057, 0.01);
    EXPECT_NEAR(top["Cl"], 900 - 248.4 - 207, 0.01);

    // Labels of the Part's size leave the titles where they were.
    const int small = Graph("SCATTER");
    LayOut("SCREEN", small);
    X(small).Title = "Na";
    Y(small).Title = "Cl";
    Axis(X(small), 0, 20, 10, 0, "0");
    Axis(Y(small), 0, 20, 10, 0, "0");
    State(small).TickLabelFont.Size = 6;
    Prepare_Scatter("SCREEN", small);
    for (const DrawnText& t : DrawnTexts(Dump("SCREEN", small))) top[t.text] = t.y;
    EXPECT_NEAR(top["Na"], 3848.4, 0.01);
    EXPECT_NEAR(top["Cl"], 589.5, 0.01);
}

// Y labels that would stand left of the drawing surface: the plot area moves right and both axes
// shorten by as much, so the widest label starts at the surface's edge; its right edge and its
// X axis line stay, and the points follow the new scale. A 16-point tick font draws "100000" 864
// wide on the window (0.9), 103.5 + 43.2 - 27 more with the tick and the space: 983.745 in all,
// 233.745 more than the 750 the plot area starts at. On the page (1000 from the left) a 24-point
// font draws 18 points: 1080 + 85.05 + 60 = 1225.05.
TEST_F(ScatterDiagramTest, ThePlotAreaLeavesRoomForTheWidestYLabel) {
    struct Case {
        const char* name;
        std::string_view device;
        float tickFont;
        double origin;  // where the plot area starts after the redraw
    };
    const Case cases[] = {
        {"labels that fit", "SCREEN", 10, 750},
        {"a wide label on the window", "SCREEN", 16, 983.745},
        {"a wide label on the page", "PREVIEW", 24, 1225.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int g = Graph("SCATTER", {{0, 0}, {10, 100000}});
        State(g).TickLabelFont.Size = c.tickFont;
        Drawing().page.OpenPage();
        LayOut(c.device, g);
        const double right = static_cast<double>(X(g).Origin) + X(g).Length;
        Axis(X(g), 0, 10, 5, 0, "0");
        Axis(Y(g), 0, 100000, 20000, 0, "0");
        Refresh_Scatter(c.device, g);
        EXPECT_NEAR(X(g).Origin, c.origin, 0.01);
        EXPECT_NEAR(Y(g).Origin, c.origin, 0.01);
        EXPECT_NEAR(X(g).Origin + X(g).Length, right, 0.01);
        EXPECT_NEAR(Y(g).Length, X(g).Length, 0.01);
        EXPECT_NEAR(X(g).Scale * X(g).Length, 10, 1e-3);
        EXPECT_NEAR(Y(g).Scale * Y(g).Length, 100000, 1);
        const PlotPoint& first = graphTables().PlotPoints[static_cast<std::size_t>(g)][1];
        EXPECT_NEAR(first.DevX, c.origin, 0.01);
        double leftmost = 1e9;
        for (const DrawnText& t : DrawnTexts(Dump(c.device, g)))
            if (!t.text.empty()) leftmost = std::min(leftmost, t.x);
        EXPECT_GE(leftmost, -0.5);
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ScatterDiagramTest, TheLegendStandsBesideEveryDiagramButTheMap) {
    graphTables().SymbolGroups[0].Legend = "Wells";
    for (const char* type : {"SCATTER", "MAP"}) {
        const int g = Graph(type);
        State(g).ShowLegend = -1;
        LayOut("SCREEN", g);
        Prepare_Scatter("SCREEN", g);
        const std::vector<std::string> texts = Texts(Dump("SCREEN", g));
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "Wells"), type == std::string("MAP") ? 0 : 1) << type;
    }
}

// Refresh_Scatter over the x-y diagrams' Auto rules: the axis records it writes back and the
// labels it draws (X first, then Y).
TEST_F(ScatterDiagramTest, AutoAxesAreWrittenBackAndLabelled) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Side {
        float start = Auto, end = Auto, step = Auto;
        std::int16_t isLog = 0;
    };
    struct Want {
        float start, end, step;
        const char* format;
    };
    struct Case {
        const char* what;
        std::vector<std::pair<float, float>> points;
        Side x, y;
        Want wantX, wantY;
        std::vector<std::string> labels;
        std::size_t messages = 0;
        int beeps = 0;
    };
    const Case cases[] = {
        // X 0.3 to 47: u = 10, 0 to 50. Y 1.5 to 9: u = 1, 1 to 10 (a Y start of 1 stays), step 1.8.
        {"0.3 to 47 and 1.5 to 9",
         {{0.3f, 1.5f}, {47, 9}},
         {},
         {},
         {0, 50, 10, "0"},
         {1, 10, 1.8f, "0.0"},
         L{"0", "10", "20", "30", "40", "50", "1.0", "2.8", "4.6", "6.4", "8.2", "10.0"}},
        // X 1.5 to 9: the start 1 becomes 0, the end 10, step 2.
        {"an X start of 1 becomes 0",
         {{1.5f, 3}, {9, 3}},
         {},
         {0, 4, 1},
         {0, 10, 2, "0"},
         {0, 4, 1, "0"},
         L{"0", "2", "4", "6", "8", "10", "0", "1", "2", "3", "4"}},
        // One point at 3: range 0, u = 1: 3 to 4, step 0.2.
        {"one point",
         {{3, 3}},
         {},
         {},
         {3, 4, 0.2f, "0.0"},
         {3, 4, 0.2f, "0.0"},
         L{"3.0", "3.2", "3.4", "3.6", "3.8", "4.0", "3.0", "3.2", "3.4", "3.6", "3.8", "4.0"}},
        // No valid point: 1000000 to twice that. The X labels (630 wide) are 540 apart: every
        // second, the last in place of the one before it.
        {"no valid point",
         {},
         {},
         {},
         {1000000, 2000000, 200000, "0"},
         {1000000, 2000000, 200000, "0"},
         L{"1000000", "1400000", "2000000", "1000000", "1200000", "1400000", "1600000", "1800000", "2000000"}},
        // Y 0.02 to 350: decades -2 to 3, each labelled in full.
        {"logarithmic Y over five decades",
         {{0, 0.02f}, {2, 350}},
         {0, 2, 1},
         {.isLog = -1},
         {0, 2, 1, "0"},
         {-2, 3, 1, ""},
         L{"0", "1", "2", "0.01", "0.1", "1", "10", "100", "1000"}},
        // A value of 0 on a logarithmic Y axis: linear with a beep, 0 to 400 by 80.
        {"a logarithmic Y axis meeting 0",
         {{0, 0}, {2, 350}},
         {0, 2, 1},
         {.isLog = -1},
         {0, 2, 1, "0"},
         {0, 400, 80, "0"},
         L{"0", "1", "2", "0", "80", "160", "240", "320", "400"},
         0,
         1},
        // A step of 0.5 over 100 gives 200 intervals: 20 instead.
        {"too many intervals",
         {},
         {0, 100, 0.5f},
         {0, 1, 1},
         {0, 100, 20, "0"},
         {0, 1, 1, "0"},
         L{"0", "20", "40", "60", "80", "100", "0", "1"}},
        {"a step of 0 from a file counts as Auto",
         {},
         {0, 100, 0},
         {0, 1, 1},
         {0, 100, 20, "0"},
         {0, 1, 1, "0"},
         L{"0", "20", "40", "60", "80", "100", "0", "1"}},
        // A step of 0.04 keeps its two decimals (not cut to "0.0", which would label 0.04 as 0.0).
        {"an Auto step of 0.04 from 0",
         {},
         {0, 0.2f, Auto},
         {0, 1, 1},
         {0, 0.2f, 0.04f, "0.00"},
         {0, 1, 1, "0"},
         L{"0.00", "0.04", "0.08", "0.12", "0.16", "0.20", "0", "1"}},
        // A trace element in mg/l, 0.001 to 0.043: u = 0.01, 0 to 0.05; the last tick is the end.
        {"a trace element",
         {{0.001f, 0}, {0.043f, 1}},
         {},
         {0, 1, 1},
         {0, 0.05f, 0.01f, "0.00"},
         {0, 1, 1, "0"},
         L{"0.00", "0.01", "0.02", "0.03", "0.04", "0.05", "0", "1"}},
        // A start that is not a number: the scale cannot be worked out, the axis gets no tick.
        {"an X start from a file that is not a number",
         {{1, 0}},
         {nan, 10, 2},
         {0, 1, 1},
         {nan, 10, 2, "0"},
         {0, 1, 1, "0"},
         L{"0", "1"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui->messages.clear();
        ui->beeps = 0;
        const int g = Graph("SCATTER", c.points);
        for (auto [axis, side] : {std::pair{&X(g), c.x}, std::pair{&Y(g), c.y}}) {
            axis->Start = side.start;
            axis->End = side.end;
            axis->MajorStep = side.step;
            axis->IsLog = side.isLog;
        }
        Refresh_Scatter("SCREEN", g);
        for (auto [axis, want] : {std::pair{&X(g), c.wantX}, std::pair{&Y(g), c.wantY}}) {
            if (std::isnan(want.start)) EXPECT_TRUE(std::isnan(axis->Start));
            else EXPECT_FLOAT_EQ(axis->Start, want.start);
            EXPECT_FLOAT_EQ(axis->End, want.end);
            EXPECT_FLOAT_EQ(axis->MajorStep, want.step);
            EXPECT_EQ(axis->Format, want.format);
        }
        const std::string dump = Dump("SCREEN", g);
        EXPECT_EQ(Texts(dump), c.labels);
        EXPECT_EQ(dump.find("nan"), std::string::npos);
        EXPECT_EQ(ui->messages.size(), c.messages);
        EXPECT_EQ(ui->beeps, c.beeps);
        EXPECT_EQ(State(g).CoordsStale, 0);
    }
}

// Points on a linear X (0 to 20, 135 twips a unit) and a logarithmic Y axis (1 to 10 over 2700
// twips): (1, 2) at 750 + 135 = 885 and 3600 - 2700 log10(2) = 2787.219; (10, 5) at 2100 and
// 3600 - 2700 log10(5) = 1712.781; (30, 5) lies beyond the X axis and is not drawn. The selected
// sample again in red. Symbols of 0.1 cm at 0.9: 51.03 twips.
TEST_F(ScatterDiagramTest, PointsStandAtTheirTransformedPlaces) {
    const int g = Graph("SCATTER", {{1, 2}, {10, 5}, {30, 5}});
    X(g).Start = 0, X(g).End = 20, X(g).MajorStep = 10, X(g).Format = "0";
    Y(g).Start = 0, Y(g).End = 1, Y(g).IsLog = -1, Y(g).Format = "";
    ListBox().Selected[2] = 1;
    Refresh_Scatter("SCREEN", g);
    std::string circles;
    std::istringstream lines(Dump("SCREEN", g));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("circle", 0) == 0) circles += line + "\n";
    EXPECT_EQ(circles,
              "circle 885 2787.219 51.03 pen=0/15/0 fill=0/solid\n"
              "circle 2100 1712.781 51.03 pen=0/15/0 fill=0/solid\n"
              "circle 2100 1712.781 51.03 pen=255/15/0 fill=255/solid\n");
}

// The Langelier-Ludwig dialog's redraw fixes both axes at 0 to 50 whatever the points, and
// every later redraw of the graph keeps them.
TEST_F(ScatterDiagramTest, ALangelierLudwigPlotKeepsItsFixedAxes) {
    const int g = Graph("LL", {{12.5f, 80}, {33, 20}});
    X(g).IsLog = -1;
    Refresh_LL("SCREEN", g);
    RefreshWindow(g);
    const L labels{"0", "10", "20", "30", "40", "50", "0", "10", "20", "30", "40", "50"};
    EXPECT_EQ(Texts(Dump("SCREEN", g)), labels);
    for (GraphAxis* a : {&X(g), &Y(g)}) {
        EXPECT_EQ(a->Start, 0);
        EXPECT_EQ(a->End, 50);
        EXPECT_EQ(a->MajorStep, 10);
        EXPECT_EQ(a->MinorTicks, 1);
        EXPECT_EQ(a->Format, "0");
        EXPECT_EQ(a->IsLog, 0);
        EXPECT_FLOAT_EQ(a->Scale, 50.0f / 2700);
    }
    // A minor tick halfway between majors: 5 at 750 + 270.
    EXPECT_NE(Dump("SCREEN", g).find("line 1020 3600 1020 3651.03 pen=0/15/0\n"), std::string::npos);
    EXPECT_TRUE(ui->messages.empty());
}

// A geothermometer plot draws its equations as the graph's lines: log SiO2 = 4 - x over X 0 to 4
// and Y 0 to 4 runs from (0, 4) at (750, 900) to (4, 0) at (3450, 3600).
TEST_F(ScatterDiagramTest, AGeothermometerPlotDrawsItsEquationLines) {
    const int g = Graph("THERMOMETER1", {{2, 2}});
    X(g).Start = Y(g).Start = 0;
    X(g).End = Y(g).End = 4;
    CurveSlots& lines = graphTables().Curves[static_cast<std::size_t>(g)];
    lines[1].Kind = 1;
    lines[1].Coefficients = {4, -1};
    lines[1].Color = 0xFF0000;
    lines[1].Width = 1;
    lines[1].XFrom = lines[1].XTo = Auto;
    RefreshWindow(g);
    EXPECT_NE(Dump("SCREEN", g).find("line 750 900 3450 3600 pen=16711680/15/0\n"), std::string::npos);
    EXPECT_TRUE(ui->messages.empty());
}

}  // namespace
}  // namespace tembrel
