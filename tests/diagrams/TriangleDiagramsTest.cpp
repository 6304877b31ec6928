// The Piper, Durov and ternary diagrams drawn on the window and on the page, read back from the
// display lists under the fixed text metrics (a character half an em wide, a line 1.15 em high, an
// em of s points 20 s twips: a 10-point "00" is 200 wide and 230 high).
//
// The window is 6000 by 6000 twips: the plot area starts at x 1000 (s/6), its axis line lies 1200
// (s/5) above the bottom, so at y 4800, and both axes are 3600 (0.6 s) long; the ratio is 1.
// On the page (A4, margins of 567: YShift 16840 - 1134 = 15706) the plot area is the one the page
// layout would set: origin 1000, bottom 2000, length 4200, so the axis line lies at y 13706.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "DatabaseTestSupport.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "diagrams/DurovDiagram.h"
#include "diagrams/PiperDiagram.h"
#include "diagrams/RegisterDiagramTypes.h"
#include "diagrams/TernaryDiagram.h"
#include "diagrams/TriangleDrawing.h"
#include "graph/DiagramProcedures.h"
#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphTables.h"
#include "graph/GraphWindows.h"
#include "graph/RedrawDispatch.h"
#include "records/ListBox.h"

namespace tembrel {
namespace {

using namespace testing::wells;
constexpr int Unknown = 150;  // a code the wells database does not know

// The three accessors look slot 1 up on each call instead of keeping a reference, so tests and
// setup functions reach the slot as the latest FreshGraph built it.
GraphState& State() { return graphTables().GraphStates[1]; }
GraphAxis& X() { return graphTables().XAxes[1]; }
GraphAxis& Y() { return graphTables().YAxes[1]; }
// The page's plot area, as the page layout sets it.
void PagePlace() {
    // The comma operators make the three assignments one loop body, run for both axes. Call it
    // after FreshGraph, whose ResetGraphTables would drop the values. A page redraw keeps this
    // place, while the window tests read their coordinates without placing the axes first.
    for (GraphAxis* a : {&X(), &Y()}) a->Origin = 1000, a->Bottom = 2000, a->Length = 4200;
}
// The three entries of sample p of a Piper or Durov graph.
void TrianglePoint(int p, std::array<std::array<float, 2>, 3> data, std::int16_t valid = -1) {
    // Samples count from 1 and take three neighbouring entries, 3p - 2 to 3p: sample 1 has 1, 2
    // and 3, sample 2 has 4, 5 and 6, and entry 0 stays free. The order within a sample is cation
    // triangle, anion triangle, then the diamond or square.
    auto& row = graphTables().TrianglePoints[1];
    for (int k = 0; k < 3; ++k)
        row[static_cast<std::size_t>(3 * p - 2 + k)] = {.DataX = data[k][0], .DataY = data[k][1], .PropValue = 1,
                                                         .Record = static_cast<std::int16_t>(p), .Valid = valid};
}
std::string Dump(std::string_view device) {
    // Any device name other than "SCREEN" reads the page. The result of Find(1) is dereferenced
    // unchecked, so the picture of graph 1 must have been opened, which FreshGraph does.
    return device == "SCREEN" ? Drawing().pictures.Find(1)->list().Dump() : Drawing().page.drawing().Dump();
}
// The lines of the dump that begin with one of the kinds ("line", "text", ...).
std::string Only(const std::string& dump, const std::vector<std::string_view>& kinds) {
    // The lines keep the order of the dump, so comparing the result with an expected text checks
    // the drawing order as well as the coordinates. The blank added to the kind keeps "line" from
    // matching a longer word, and rfind from position 0 accepts a match only at the start of the
    // line.
    std::istringstream in(dump);
    std::string line, out;
    while (std::getline(in, line))
        for (std::string_view k : kinds)
            if (line.rfind(std::string(k) + " ", 0) == 0) out += line + "\n";
    return out;
}

class TriangleDiagramsTest : public testing::DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        ResetGraphTables();
        ResetDrawing();
        OpenWells();
        AddRecords(2);
        RecordsState& rs = Records();
        // Records and list positions both count from 1, with entry 0 unused. ListOrder leads from
        // position to record and ListPosition in the loop leads back, so the two must agree: here
        // position r holds record r.
        rs.ListOrder = {0, 1, 2};
        for (int r = 1; r <= 2; ++r) {
            rs.RecordTable[r].ListState = list_state::Listed;
            rs.RecordTable[r].ListPosition = r;
            // Group 0 is the single entry FreshGraph puts in SymbolGroups, so both samples are
            // drawn with its symbol, colour and size.
            rs.RecordTable[r].GroupNumber = 0;
        }
        ListBox().Selected.assign(3, 0);
        graphWindows().IdentifyMode = 0;
        Settings().CurrentSettings.SchoellerParamCount = 4;
        FreshGraph();
    }
    // Graph 1 as an option dialog leaves it, with an empty picture and page.
    static void FreshGraph() {
        // Tests also call this between the rows of their tables, so that a row sees neither the
        // settings nor the drawing of the row before. It does not touch ui->messages: a test that
        // expects different messages per row has to clear them itself.
        ResetGraphTables();
        ResetDrawing();
        GraphTables& t = graphTables();
        // Slot 1 is sized before s and ions are bound to it below.
        t.ResizeSlots(1, 4);
        t.SizePointTables(1, 2, 4, false);
        // The values come back in the dumps: the colour 0xFF as fill=255, the size 0.1 as a circle
        // radius of 56.7 twips, and the legend text as an entry in the legend font.
        t.SymbolGroups.assign(1, SymbolGroup{.Legend = "Wells", .Symbol = 1, .SymbolColor = 0xFF, .Size = 0.1f,
                                             .Visible = 1});
        GraphState& s = t.GraphStates[1];
        s.DiagramType = "PIPER";
        s.RedrawEnabled = -1;
        // Four different sizes let a dump line be told by its font. They give line heights of 230,
        // 276, 322 and 184 twips on the window; on the page the sizes shrink to three quarters, so
        // 10 points become 7.5 and 12 become 9.
        s.TickLabelFont = {"ARIAL", 10, 0, 0};
        s.AxisTitleFont = {"ARIAL", 12, 0, 0};
        s.TitleFont = {"ARIAL", 14, 0, 0};
        s.LegendFont = {"ARIAL", 8, 0, 0};
        IonSet& ions = t.IonSets[1];
        // Index 0 is unused, and the three corners take entries 1 to 3. The ternary diagram labels
        // its corners from set A alone; the Piper and Durov diagrams use A for the cations and B
        // for the anions.
        ions.ParamsA = {0, Ca, Na, XION};
        // The factors cover the forms of an ion label: 1 gives the bare name, 2 gives "Na*2", and
        // those below 1 are written without the leading zero, as in "XION*.5" and "SO4*.8".
        ions.FactorsA = {0, 1, 2, 0.5f};
        // The unknown code with factor 1 gives an empty label. It is still drawn, so the expected
        // figures hold a text line with "" at that corner.
        ions.ParamsB = {0, Cl, SO4, Unknown};
        ions.FactorsB = {0, 1, 0.8f, 1};
        GraphPicture& picture = Drawing().pictures.Open(1);
        picture.geometry = {6000, 6000, 6000, 6000, 15, 15};
        Drawing().page.OpenPage();
    }
    void TearDown() override {
        // The list box, the graph tables and the drawing are state shared by all tests of the
        // program, so they are emptied here, before the base fixture closes down, and nothing is
        // carried into the next test.
        ResetListBox();
        ResetGraphTables();
        ResetDrawing();
        DatabaseFixture::TearDown();
    }

};

// ---------------------------------------------------------------------------------------------
// The figures, one row per behaviour.

struct FigureCase {
    const char* name;
    std::string_view device;
    // Runs after FreshGraph and before the redraw, so it needs to state just what differs from the
    // fresh graph.
    std::function<void()> setup;
    void (*redraw)(std::string_view, int);
    // Kinds of dump line to compare; lines of other kinds are ignored. This lets a row about
    // labels leave out the outline.
    std::vector<std::string_view> kinds;
    // The complete filtered dump in drawing order, so an extra, missing or reordered line fails
    // the row.
    const char* expected;
};

void Piper() { State().DiagramType = "PIPER"; }
void Durov() { State().DiagramType = "DUROV"; }
void Ternary() {
    State().DiagramType = "TERNARY";
    // Unlike the other two, the ternary diagram takes its range and step from the axes. With steps
    // of 10 over 0 to 100 a label stands at every second step, i = 2, 4, 6 and 8, which gives 20,
    // 40, 60 and 80 %.
    for (GraphAxis* a : {&X(), &Y()}) a->Start = 0, a->End = 100, a->MajorStep = 10;
}

// Piper on the window: X(x) = 1000 + x * 3600 / 210, Y(y) = 4800 - y * 3600 / 187.
// Durov on the window: X(x) = 1000 + x * 3600 / 186.6, Y(y) = 4800 - y * 3600 / 186.6.
// Ternary on the window: base 4800, apex at (1000 + 1800, 4800 - 0.866 * 3600) = (2800, 1682.4).
const std::vector<FigureCase> kFigures = {
    {"Piper outline on the window", "SCREEN", Piper, Refresh_Piper, {"line"},
     // cation triangle (0, 0) -> (50, 86.6): (1000, 4800) -> (1857.14, 4800 - 1667.17 = 3132.83)
     // diamond bottom (105, 8.66) -> (2800, 4633.29), top (105, 181.86) -> (2800, 1298.99)
     "line 1000 4800 1857.1428 3132.8342 pen=0/15/0\n"
     "line 1857.1428 3132.8342 2714.2856 4800 pen=0/15/0\n"
     "line 2714.2856 4800 1000 4800 pen=0/15/0\n"
     "line 2885.7144 4800 3742.8572 3132.8342 pen=0/15/0\n"
     "line 3742.8572 3132.8342 4600 4800 pen=0/15/0\n"
     "line 4600 4800 2885.7144 4800 pen=0/15/0\n"
     "line 2800 4633.283 1942.8572 2966.1177 pen=0/15/0\n"
     "line 1942.8572 2966.1177 2800 1298.9519 pen=0/15/0\n"
     "line 2800 1298.9519 3657.1428 2966.1177 pen=0/15/0\n"
     "line 3657.1428 2966.1177 2800 4633.283 pen=0/15/0\n"},
    {"Piper tick and ion labels on the window", "SCREEN",
     [] {
         Piper();
         // The two bases use different gaps: the cation labels lie b = 50 below the axis line
         // (4850), the anion labels a = 92 below it (4892). On a left side the label ends b before
         // the point and is centred on it in height: cation i = 2 is (10, 17.32) -> (1171.43,
         // 4466.57), so "20" goes to (1171.43 - 200 - 50, 4466.57 - 115) = (921.43, 4351.57).
         X().LabelTicks = -1;
     },
     Refresh_Piper, {"text"},
     // b = 100 / 2 = 50, a = 0.4 * 230 = 92; w2 = 200, h = 230.
     // cation base i = 2: (20, 0) -> (1342.86, 4800); "80" at (1342.86 - 100, 4800 + 50).
     // ion labels: h' = 276; Ca (w 240) at (1000 - 240, 4800 + 276 + 50).
     "text 1242.8572 4850 \"80\" colour=0 font=ARIAL/10\n"
     "text 1585.7142 4850 \"60\" colour=0 font=ARIAL/10\n"
     "text 1928.5714 4850 \"40\" colour=0 font=ARIAL/10\n"
     "text 2271.4285 4850 \"20\" colour=0 font=ARIAL/10\n"
     "text 3128.5715 4892 \"20\" colour=0 font=ARIAL/10\n"
     "text 3471.4285 4892 \"40\" colour=0 font=ARIAL/10\n"
     "text 3814.2856 4892 \"60\" colour=0 font=ARIAL/10\n"
     "text 4157.143 4892 \"80\" colour=0 font=ARIAL/10\n"
     "text 921.4286 4351.567 \"20\" colour=0 font=ARIAL/10\n"
     "text 1092.8572 4018.1338 \"40\" colour=0 font=ARIAL/10\n"
     "text 1264.2858 3684.7007 \"60\" colour=0 font=ARIAL/10\n"
     "text 1435.7142 3351.2673 \"80\" colour=0 font=ARIAL/10\n"
     "text 4006.2856 3351.2673 \"80\" colour=0 font=ARIAL/10\n"
     "text 4177.7144 3684.7007 \"60\" colour=0 font=ARIAL/10\n"
     "text 4349.143 4018.1338 \"40\" colour=0 font=ARIAL/10\n"
     "text 4520.5713 4351.567 \"20\" colour=0 font=ARIAL/10\n"
     "text 1868.2856 2415.3904 \"20\" colour=0 font=ARIAL/10\n"
     "text 2039.7144 2081.9575 \"40\" colour=0 font=ARIAL/10\n"
     "text 2211.1428 1748.5242 \"60\" colour=0 font=ARIAL/10\n"
     "text 2382.5715 1415.091 \"80\" colour=0 font=ARIAL/10\n"
     "text 3531.7144 2415.3904 \"20\" colour=0 font=ARIAL/10\n"
     "text 3360.2856 2081.9575 \"40\" colour=0 font=ARIAL/10\n"
     "text 3188.8572 1748.5242 \"60\" colour=0 font=ARIAL/10\n"
     "text 3017.4285 1415.091 \"80\" colour=0 font=ARIAL/10\n"
     "text 760 5126 \"Ca\" colour=0 font=ARIAL/12\n"
     "text 2234.2856 5126 \"Na*2\" colour=0 font=ARIAL/12\n"
     "text 2885.7144 5126 \"Cl\" colour=0 font=ARIAL/12\n"
     "text 4600 5126 \"SO4*.8\" colour=0 font=ARIAL/12\n"
     "text 1017.1428 2835.658 \"XION*.5\" colour=0 font=ARIAL/12\n"
     "text 3742.8572 2835.658 \"\" colour=0 font=ARIAL/12\n"},
    {"Piper labels on the page: the offsets grow", "PREVIEW",
     [] {
         Piper();
         // Page coordinates come out as whole twips. The left cation side at i = 2 is (10, 17.32)
         // -> (1200, 13316.99); less the width 120 and b = 60 in x, and a = 69 in y, the label
         // "20" goes to (1020, 13247.99), shown as 1020 13248.
         PagePlace();
         X().LabelTicks = -1;
         State().TickLabelFont.Size = 8;  // 6 points on the page: "0" 60 wide, lines 138 high
     },
     Refresh_Piper, {"text"},
     // X(x) = 1000 + 20 x, Y(y) = 13706 - y * 4200 / 187. b = 60, a = 0.5 * 138 = 69; w2 = 120.
     // cation base i = 2: (1400 - 60, 13706 + 60).  Ca: h' = 0.75 * 12 * 23 = 207, w = 180:
     // (1000 - 180, 13706 + 207 + 60).
     "text 1340 13766 \"80\" colour=0 font=ARIAL/6\n"
     "text 1740 13766 \"60\" colour=0 font=ARIAL/6\n"
     "text 2140 13766 \"40\" colour=0 font=ARIAL/6\n"
     "text 2540 13766 \"20\" colour=0 font=ARIAL/6\n"
     "text 3540 13775 \"20\" colour=0 font=ARIAL/6\n"
     "text 3940 13775 \"40\" colour=0 font=ARIAL/6\n"
     "text 4340 13775 \"60\" colour=0 font=ARIAL/6\n"
     "text 4740 13775 \"80\" colour=0 font=ARIAL/6\n"
     "text 1020 13248 \"20\" colour=0 font=ARIAL/6\n"
     "text 1220 12859 \"40\" colour=0 font=ARIAL/6\n"
     "text 1420 12470 \"60\" colour=0 font=ARIAL/6\n"
     "text 1620 12081 \"80\" colour=0 font=ARIAL/6\n"
     "text 4469 12081 \"80\" colour=0 font=ARIAL/6\n"
     "text 4669 12470 \"60\" colour=0 font=ARIAL/6\n"
     "text 4869 12859 \"40\" colour=0 font=ARIAL/6\n"
     "text 5069 13248 \"20\" colour=0 font=ARIAL/6\n"
     "text 2146 11054 \"20\" colour=0 font=ARIAL/6\n"
     "text 2346 10665 \"40\" colour=0 font=ARIAL/6\n"
     "text 2546 10276 \"60\" colour=0 font=ARIAL/6\n"
     "text 2746 9887 \"80\" colour=0 font=ARIAL/6\n"
     "text 3934 11054 \"20\" colour=0 font=ARIAL/6\n"
     "text 3734 10665 \"40\" colour=0 font=ARIAL/6\n"
     "text 3534 10276 \"60\" colour=0 font=ARIAL/6\n"
     "text 3334 9887 \"80\" colour=0 font=ARIAL/6\n"
     "text 820 13973 \"Ca\" colour=0 font=ARIAL/9\n"
     "text 2640 13973 \"Na*2\" colour=0 font=ARIAL/9\n"
     "text 3200 13973 \"Cl\" colour=0 font=ARIAL/9\n"
     "text 5200 13973 \"SO4*.8\" colour=0 font=ARIAL/9\n"
     "text 1370 11529 \"XION*.5\" colour=0 font=ARIAL/9\n"
     "text 4200 11529 \"\" colour=0 font=ARIAL/9\n"},
    {"Piper without LabelTicks keeps its ion labels", "SCREEN", Piper, Refresh_Piper, {"text"},
     "text 760 5126 \"Ca\" colour=0 font=ARIAL/12\n"
     "text 2234.2856 5126 \"Na*2\" colour=0 font=ARIAL/12\n"
     "text 2885.7144 5126 \"Cl\" colour=0 font=ARIAL/12\n"
     "text 4600 5126 \"SO4*.8\" colour=0 font=ARIAL/12\n"
     "text 1017.1428 2835.658 \"XION*.5\" colour=0 font=ARIAL/12\n"
     "text 3742.8572 2835.658 \"\" colour=0 font=ARIAL/12\n"},
    {"Piper title and legend after the grid", "SCREEN",
     [] {
         Piper();
         // Title and legend entry have the same text here; the font tells them apart in the dump,
         // 14 points for the title and 8 for the legend.
         State().Title = {"Wells", 0, 2, 0};
         State().ShowLegend = -1;
     },
     Refresh_Piper, {"text"},
     // The title centred over the X axis above the plot: (1000 + 1800 - 5 * 140 / 2, 1200 - 322);
     // then the legend's entry right of the plot.
     "text 760 5126 \"Ca\" colour=0 font=ARIAL/12\n"
     "text 2234.2856 5126 \"Na*2\" colour=0 font=ARIAL/12\n"
     "text 2885.7144 5126 \"Cl\" colour=0 font=ARIAL/12\n"
     "text 4600 5126 \"SO4*.8\" colour=0 font=ARIAL/12\n"
     "text 1017.1428 2835.658 \"XION*.5\" colour=0 font=ARIAL/12\n"
     "text 3742.8572 2835.658 \"\" colour=0 font=ARIAL/12\n"
     "text 2450 878 \"Wells\" colour=0 font=ARIAL/14\n"
     "text 5563.9004 1328.8 \"Wells\" colour=0 font=ARIAL/8\n"},
    {"Durov outline: the square as a box", "SCREEN", Durov, Refresh_Durov, {"line", "box"},
     // square (86.6, 0) - (186.6, 100): (1000 + 1670.73, 4800) - (4600, 4800 - 1929.26)
     "box 2670.7395 4800 4600 2870.7395 pen=0/15/0 fill=16777215/transparent\n"
     "line 2670.7395 4800 1000 3835.3699 pen=0/15/0\n"
     "line 1000 3835.3699 2670.7395 2870.7395 pen=0/15/0\n"
     "line 2670.7395 2870.7395 3635.3699 1200 pen=0/15/0\n"
     "line 3635.3699 1200 4600 2870.7395 pen=0/15/0\n"},
    {"Durov tick and ion labels on the window", "SCREEN",
     [] {
         Durov();
         // Labels of the lower cation side hang s below their point, those of the upper side stand
         // a full line and s above it: i = 2 there is (69.28, 90) -> y 3063.67, and 3063.67 - 230
         // - 46 = 2787.67. The ion label at the left vertex is "XION*.5", 7 characters or 840
         // wide: x = 1000 - 840 - 85.05 = 74.95, and y is half its line height, 138, above Y(50) =
         // 3835.37.
         X().LabelTicks = -1;
     },
     Refresh_Durov, {"text"},
     // s = 230 / 5 = 46, x' = 50. cation lower side i = 2: (86.6 - 17.32, 10) ->
     // (2336.58, 4607.07); "20" at (2336.58 - 100, 4607.07 + 46).
     // T = 85.05: Ca (w 240) at (2670.73 - 240, 4800 + 85.05).
     "text 2236.5916 4653.0737 \"20\" colour=0 font=ARIAL/10\n"
     "text 1902.4437 4460.148 \"40\" colour=0 font=ARIAL/10\n"
     "text 1568.2958 4267.2217 \"60\" colour=0 font=ARIAL/10\n"
     "text 1234.148 4074.296 \"80\" colour=0 font=ARIAL/10\n"
     "text 2236.5916 2787.6658 \"80\" colour=0 font=ARIAL/10\n"
     "text 1902.4437 2980.5918 \"60\" colour=0 font=ARIAL/10\n"
     "text 1568.2958 3173.5178 \"40\" colour=0 font=ARIAL/10\n"
     "text 1234.148 3366.4438 \"20\" colour=0 font=ARIAL/10\n"
     "text 2613.6655 2398.5918 \"20\" colour=0 font=ARIAL/10\n"
     "text 2806.5916 2064.4438 \"40\" colour=0 font=ARIAL/10\n"
     "text 2999.5176 1730.2961 \"60\" colour=0 font=ARIAL/10\n"
     "text 3192.4436 1396.1481 \"80\" colour=0 font=ARIAL/10\n"
     "text 3878.296 1396.1481 \"20\" colour=0 font=ARIAL/10\n"
     "text 4071.222 1730.2958 \"40\" colour=0 font=ARIAL/10\n"
     "text 4264.148 2064.4436 \"60\" colour=0 font=ARIAL/10\n"
     "text 4457.0737 2398.5916 \"80\" colour=0 font=ARIAL/10\n"
     "text 2430.7395 4885.05 \"Ca\" colour=0 font=ARIAL/12\n"
     "text 2063.1646 2594.7395 \"Na*2\" colour=0 font=ARIAL/12\n"
     "text 74.95001 3697.3699 \"XION*.5\" colour=0 font=ARIAL/12\n"
     "text 2345.6895 2318.7395 \"Cl\" colour=0 font=ARIAL/12\n"
     "text 4685.05 2594.7395 \"SO4*.8\" colour=0 font=ARIAL/12\n"
     "text 3635.3699 838.95 \"\" colour=0 font=ARIAL/12\n"},
    {"Durov labels on the page: s and x' two and a half times", "PREVIEW",
     [] {
         Durov();
         // The lower cation side at i = 2 traces as X(69.28) = 2559.35 and Y(10) = 13480.92. Less
         // half the label width, 75, and plus s = 86.25 this gives (2484.35, 13567.17), shown as
         // 2484 13567.
         PagePlace();
         X().LabelTicks = -1;
     },
     Refresh_Durov, {"text"},
     // X(x) = 1000 + x * 4200 / 186.6, h = 0.75 * 10 * 23 = 172.5, "0" 75 wide.
     // s = 172.5 / 5 * 2.5 = 86.25, x' = 37.5 * 2.5 = 93.75.
     "text 2484 13567 \"20\" colour=0 font=ARIAL/7.5\n"
     "text 2095 13342 \"40\" colour=0 font=ARIAL/7.5\n"
     "text 1705 13117 \"60\" colour=0 font=ARIAL/7.5\n"
     "text 1315 12892 \"80\" colour=0 font=ARIAL/7.5\n"
     "text 2484 11422 \"80\" colour=0 font=ARIAL/7.5\n"
     "text 2095 11647 \"60\" colour=0 font=ARIAL/7.5\n"
     "text 1705 11872 \"40\" colour=0 font=ARIAL/7.5\n"
     "text 1315 12098 \"20\" colour=0 font=ARIAL/7.5\n"
     "text 2931 10962 \"20\" colour=0 font=ARIAL/7.5\n"
     "text 3156 10572 \"40\" colour=0 font=ARIAL/7.5\n"
     "text 3381 10182 \"60\" colour=0 font=ARIAL/7.5\n"
     "text 3606 9793 \"80\" colour=0 font=ARIAL/7.5\n"
     "text 4393 9793 \"20\" colour=0 font=ARIAL/7.5\n"
     "text 4619 10182 \"40\" colour=0 font=ARIAL/7.5\n"
     "text 4844 10572 \"60\" colour=0 font=ARIAL/7.5\n"
     "text 5069 10962 \"80\" colour=0 font=ARIAL/7.5\n"
     "text 2769 13791 \"Ca\" colour=0 font=ARIAL/9\n"
     "text 2462 11248 \"Na*2\" colour=0 font=ARIAL/9\n"
     "text 285 12477 \"XION*.5\" colour=0 font=ARIAL/9\n"
     "text 2684 11041 \"Cl\" colour=0 font=ARIAL/9\n"
     "text 5285 11248 \"SO4*.8\" colour=0 font=ARIAL/9\n"
     "text 4075 9214 \"\" colour=0 font=ARIAL/9\n"},
    {"Ternary outline and corner labels on the window", "SCREEN", Ternary, Refresh_Ternary, {"line", "text"},
     // corner 3 above the apex: 87.7 / (100 / 3600) = 3157.2 above the base, less h' = 276.
     "line 1000 4800 2800 1682.3999 pen=0/15/0\n"
     "line 2800 1682.3999 4600 4800 pen=0/15/0\n"
     "line 4600 4800 1000 4800 pen=0/15/0\n"
     "text 880 4938 \"Ca\" colour=0 font=ARIAL/12\n"
     "text 4360 4938 \"Na*2\" colour=0 font=ARIAL/12\n"
     "text 2380 1366.8 \"XION*.5\" colour=0 font=ARIAL/12\n"},
    {"Ternary tick labels in signed-number text", "SCREEN",
     [] {
         Ternary();
         // The labels carry a leading blank in the place of the sign, but the offsets count the
         // two digits alone: 200 wide, not 300, so the base label at x 1720 starts at 1720 - 100 =
         // 1620.
         X().LabelTicks = -1;
     },
     Refresh_Ternary, {"text"},
     // base i = 2: (1000 + 20 * 36 - 100, 4800 + 230 / 4); left i = 2: (1000 + 360 - 200 - 100,
     // 4800 - 2 * 311.76 - 115); right i = 2: (2800 + 360 + 50, 1682.4 + 623.52 - 115).
     "text 1620 4857.5 \" 80\" colour=0 font=ARIAL/10\n"
     "text 2340 4857.5 \" 60\" colour=0 font=ARIAL/10\n"
     "text 3060 4857.5 \" 40\" colour=0 font=ARIAL/10\n"
     "text 3780 4857.5 \" 20\" colour=0 font=ARIAL/10\n"
     "text 1060 4061.48 \" 20\" colour=0 font=ARIAL/10\n"
     "text 1420 3437.96 \" 40\" colour=0 font=ARIAL/10\n"
     "text 1780 2814.44 \" 60\" colour=0 font=ARIAL/10\n"
     "text 2140 2190.92 \" 80\" colour=0 font=ARIAL/10\n"
     "text 3210 2190.92 \" 20\" colour=0 font=ARIAL/10\n"
     "text 3570 2814.44 \" 40\" colour=0 font=ARIAL/10\n"
     "text 3930 3437.96 \" 60\" colour=0 font=ARIAL/10\n"
     "text 4290 4061.48 \" 80\" colour=0 font=ARIAL/10\n"
     "text 880 4938 \"Ca\" colour=0 font=ARIAL/12\n"
     "text 4360 4938 \"Na*2\" colour=0 font=ARIAL/12\n"
     "text 2380 1366.8 \"XION*.5\" colour=0 font=ARIAL/12\n"},
    {"Ternary on the page", "PREVIEW",
     [] {
         Ternary();
         // The offsets shrink with the font: the base label at i = 2 goes to (1000 + 840 - 75,
         // 13706 + 172.5 / 4) = (1765, 13749.1), shown as 1765 13749. The top corner lies 87.7 *
         // 42 = 3683.4 above the base, and less the line height 207 the label is at 9815.6, shown
         // as 9816.
         PagePlace();
         X().LabelTicks = -1;
     },
     Refresh_Ternary, {"line", "text"},
     // base 13706, apex (1000 + 2100, 13706 - 0.866 * 4200 = 10068.8); h = 172.5, "0" 75 wide.
     "line 1000 13706 3100 10069 pen=0/0.567/0\n"
     "line 3100 10069 5200 13706 pen=0/0.567/0\n"
     "line 5200 13706 1000 13706 pen=0/0.567/0\n"
     "text 1765 13749 \" 80\" colour=0 font=ARIAL/7.5\n"
     "text 2605 13749 \" 60\" colour=0 font=ARIAL/7.5\n"
     "text 3445 13749 \" 40\" colour=0 font=ARIAL/7.5\n"
     "text 4285 13749 \" 20\" colour=0 font=ARIAL/7.5\n"
     "text 1195 12893 \" 20\" colour=0 font=ARIAL/7.5\n"
     "text 1615 12165 \" 40\" colour=0 font=ARIAL/7.5\n"
     "text 2035 11438 \" 60\" colour=0 font=ARIAL/7.5\n"
     "text 2455 10710 \" 80\" colour=0 font=ARIAL/7.5\n"
     "text 3558 10710 \" 20\" colour=0 font=ARIAL/7.5\n"
     "text 3978 11438 \" 40\" colour=0 font=ARIAL/7.5\n"
     "text 4398 12165 \" 60\" colour=0 font=ARIAL/7.5\n"
     "text 4818 12893 \" 80\" colour=0 font=ARIAL/7.5\n"
     "text 910 13810 \"Ca\" colour=0 font=ARIAL/9\n"
     "text 5020 13810 \"Na*2\" colour=0 font=ARIAL/9\n"
     "text 2785 9816 \"XION*.5\" colour=0 font=ARIAL/9\n"},
};

TEST_F(TriangleDiagramsTest, FiguresOnTheWindowAndThePage) {
    for (const FigureCase& c : kFigures) {
        SCOPED_TRACE(c.name);
        // The order matters: the reset drops the previous row's picture and settings, the setup
        // then changes the fresh graph, and the redraw comes last.
        FreshGraph();
        c.setup();
        c.redraw(c.device, 1);
        EXPECT_EQ(Only(Dump(c.device), c.kinds), c.expected);
        // The messages are not cleared between rows, so one message also fails the rows that
        // follow it; the first failing trace names the row that caused it.
        EXPECT_TRUE(ui->messages.empty());
    }
}

// ---------------------------------------------------------------------------------------------
// The grids: every dotted line is an iso-percentage line. Both ends are taken back to data and
// then to the shares of the figure the line lies in; one share is the same at both ends, and it
// is a multiple of 20 %.

struct Point {
    double x, y;
};
// The shares (in %) of a point in the triangle of corners a, b, c: its barycentric coordinates.
std::array<double, 3> Shares(Point p, Point a, Point b, Point c) {
    // d is twice the signed area of the triangle, so the corners must not lie on one line; their
    // direction of turn does not matter, as the sign cancels. Example: for (0, 0), (100, 0), (50,
    // 86.6) and p = (20, 0), d = 8660, u = (2598 + 4330) / 8660 = 0.8 and v = (-2598 + 4330) /
    // 8660 = 0.2, so the shares are 80, 20 and 0.
    const double d = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
    const double u = ((b.y - c.y) * (p.x - c.x) + (c.x - b.x) * (p.y - c.y)) / d;
    const double v = ((c.y - a.y) * (p.x - c.x) + (a.x - c.x) * (p.y - c.y)) / d;
    return {100 * u, 100 * v, 100 * (1 - u - v)};
}
// The shares of a point in the parallelogram a + s (b - a) + t (c - a): 100 s and 100 t, and
// 100 - 100 s, which keeps the three-share form.
std::array<double, 3> ParallelogramShares(Point p, Point a, Point b, Point c) {
    // Cramer's rule for p - a = s (b - a) + t (c - a); the two sides must not be parallel, or d is
    // 0. For the Piper diamond with a = (55, 95.26) the centre (105, 95.26) gives d = 8660 and s =
    // t = 4330 / 8660 = 0.5, so the result is 50, 50 and 50.
    const double d = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    const double s = ((p.x - a.x) * (c.y - a.y) - (c.x - a.x) * (p.y - a.y)) / d;
    const double t = ((b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y)) / d;
    return {100 * s, 100 * t, 100 - 100 * s};
}
// The margin of 0.1 lets an end on the figure's side pass although rounding moved it slightly
// outside. The third share needs no upper limit of its own: in both forms it follows from the
// others and cannot exceed 100 by more than the margins allow.
bool Inside(const std::array<double, 3>& s) {
    return s[0] > -0.1 && s[1] > -0.1 && s[2] > -0.1 && s[0] < 100.1 && s[1] < 100.1;
}

struct Figure {
    const char* name;
    Point a, b, c;  // a triangle's corners, or a parallelogram's corner and its two neighbours
    // Chooses between the two share formulas. For a parallelogram, a is the vertex from which both
    // shares are counted.
    bool parallelogram = false;
};

// The device lines of a dump drawn dotted, in data units of the graph's axes (starts 0).
std::vector<std::array<Point, 2>> DottedLinesInData(const std::string& dump) {
    // Call this after the redraw: it relies on the origin and scale the axes have then, and on the
    // YShift of the device drawn last.
    std::vector<std::array<Point, 2>> lines;
    std::istringstream in(dump);
    std::string line;
    const GraphAxis &x = X(), &y = Y();
    // The device y of the axis line, data value 0: 4800 on the window, 15706 - 2000 = 13706 on the
    // page.
    const double base = Drawing().YShift - y.Bottom;
    while (std::getline(in, line)) {
        double x1, y1, x2, y2;
        int style = 0;
        // The pen width is matched but not stored, because it differs between window and page;
        // five conversions therefore mean four coordinates and the style. Texts, boxes and circles
        // fail at the first word, and the solid outline drops out because its style is 0, not 2.
        if (std::sscanf(line.c_str(), "line %lf %lf %lf %lf pen=0/%*[^/]/%d", &x1, &y1, &x2, &y2, &style) != 5 ||
            style != 2)
            continue;
        auto data = [&](double dx, double dy) {
            // Scale is data units per twip, and device y grows downwards, hence base - dy. On the
            // Piper window x 2800 gives (2800 - 1000) * 210 / 3600 = 105.
            return Point{(dx - x.Origin) * x.Scale, (base - dy) * y.Scale};
        };
        lines.push_back({data(x1, y1), data(x2, y2)});
    }
    return lines;
}

// Each line lies in one figure and keeps one share there at a multiple of 20 %.
void ExpectIsoLines(const std::vector<std::array<Point, 2>>& lines, const std::vector<Figure>& figures,
                    std::size_t expectedCount) {
    // The count comes first because the loop below would accept an empty list. A failure returns
    // from this helper alone, so the calling test still goes on to its next case.
    ASSERT_EQ(lines.size(), expectedCount);
    for (const auto& [p, q] : lines) {
        SCOPED_TRACE("line (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") - (" + std::to_string(q.x) +
                     ", " + std::to_string(q.y) + ")");
        bool found = false;
        for (const Figure& f : figures) {
            // Both functions have the same signature and return three shares, so the search below
            // treats triangles and parallelograms alike.
            const auto shares = f.parallelogram ? ParallelogramShares : Shares;
            const auto sp = shares(p, f.a, f.b, f.c), sq = shares(q, f.a, f.b, f.c);
            // Both ends must lie in the same figure; a line running from one figure into another
            // finds no match and fails.
            if (!Inside(sp) || !Inside(sq)) continue;
            // Looks for one share that is equal at both ends. The cation line from (20, 0) to (60,
            // 69.28) has the shares 80, 20, 0 and 0, 20, 80, so it is found at k = 1 with 20 %.
            for (int k = 0; k < 3 && !found; ++k) {
                const double share = sp[static_cast<std::size_t>(k)];
                // Both tolerances are 0.05 %: 0.0025 is that amount divided by 20. The limits 1
                // and 99 shut out lines along a side or through a vertex, where a share stays at 0
                // or 100, also a multiple of 20.
                found = std::fabs(share - sq[static_cast<std::size_t>(k)]) < 0.05 &&
                        std::fabs(share / 20 - std::round(share / 20)) < 0.0025 && share > 1 && share < 99;
            }
            if (found) break;
        }
        EXPECT_TRUE(found);
    }
}

TEST_F(TriangleDiagramsTest, EveryGridLineKeepsOneShare) {
    // The diamond and the square hold the two shares of their sides from the left vertex.
    const std::vector<Figure> piper = {{"cations", {0, 0}, {100, 0}, {50, 86.6}},
                                       {"anions", {110, 0}, {210, 0}, {160, 86.6}},
                                       {"diamond", {55, 95.26}, {105, 8.66}, {105, 181.86}, true}};
    // The Durov triangles stand on the square: the cation triangle points left from its left side,
    // the anion triangle up from its top side. The square's vertex a is the lower left one.
    const std::vector<Figure> durov = {{"cations", {86.6, 0}, {86.6, 100}, {0, 50}},
                                       {"anions", {86.6, 100}, {186.6, 100}, {136.6, 186.6}},
                                       {"square", {86.6, 0}, {186.6, 0}, {86.6, 100}, true}};
    const std::vector<Figure> ternary = {{"triangle", {0, 0}, {100, 0}, {50, 86.6}}};
    struct Case {
        const char* name;
        void (*type)();
        void (*redraw)(std::string_view, int);
        std::string_view device;
        // A reference to one of the vectors above, which live until the end of the test.
        const std::vector<Figure>& figures;
        std::size_t lines;
    };
    // The counts follow from lines at 20, 40, 60 and 80 %. A triangle has three directions of 4
    // lines, 12 in all; a diamond or square has two, so 8. Piper and Durov make 12 + 12 + 8 = 32,
    // the ternary diagram 12.
    const Case cases[] = {
        {"Piper on the window", Piper, Refresh_Piper, "SCREEN", piper, 32},
        {"Piper on the page", Piper, Refresh_Piper, "PREVIEW", piper, 32},
        {"Durov on the window", Durov, Refresh_Durov, "SCREEN", durov, 32},
        {"ternary on the window", Ternary, Refresh_Ternary, "SCREEN", ternary, 12},
        {"ternary on the page", Ternary, Refresh_Ternary, "PREVIEW", ternary, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshGraph();
        c.type();
        if (c.device == "PREVIEW") PagePlace();
        State().ShowGrid = -1;
        c.redraw(c.device, 1);
        // The page keeps whole twips: a share within 0.05 % of its line.
        ExpectIsoLines(DottedLinesInData(Dump(c.device)), c.figures, c.lines);
    }
}

TEST_F(TriangleDiagramsTest, TheTernaryGridOnlyForShowGridMinusOne) {
    // The value 1 is the telling one: it is not zero, yet it must draw no grid, so a plain test
    // for non-zero would fail here.
    for (std::int16_t grid : {0, 1, -1}) {
        FreshGraph();
        Ternary();
        State().ShowGrid = grid;
        Refresh_Ternary("SCREEN", 1);
        EXPECT_EQ(DottedLinesInData(Dump("SCREEN")).size(), grid == -1 ? 12u : 0u) << grid;
    }
}

// ---------------------------------------------------------------------------------------------
// The samples.

TEST_F(TriangleDiagramsTest, SymbolsAtTheTransformedEntriesAndNoneOfAnInvalidSample) {
    // Sample 1: cation point (20, 0), anion point (190, 0), diamond point (105, 8.66).
    // Sample 2 is invalid in all three entries.
    TrianglePoint(1, {{{20, 0}, {190, 0}, {105, 8.66f}}});
    // Its three points lie inside the figures, so it is the Valid value 0, and not their position,
    // that keeps them out of the drawing.
    TrianglePoint(2, {{{50, 43.3f}, {160, 43.3f}, {105, 95.26f}}}, 0);
    Refresh_Piper("SCREEN", 1);
    // Circles of 0.1 cm: a radius of 56.7 twips. X(20) = 1000 + 20 * 3600 / 210 = 1342.857;
    // X(190) = 4257.143; X(105) = 2800, Y(8.66) = 4800 - 8.66 * 3600 / 187 = 4633.283.
    EXPECT_EQ(Only(Dump("SCREEN"), {"circle"}),
              "circle 1342.8572 4800 56.7 pen=0/15/0 fill=255/solid\n"
              "circle 4257.143 4800 56.7 pen=0/15/0 fill=255/solid\n"
              "circle 2800 4633.283 56.7 pen=0/15/0 fill=255/solid\n");

    // The reset also empties TrianglePoints, so both samples have to be entered again for the
    // Durov diagram.
    FreshGraph();
    Durov();
    // 100 % cation 3 and anion 3: (0, 50), (136.6, 186.6) and in the square (136.6, 50).
    TrianglePoint(1, {{{0, 50}, {136.6f, 186.6f}, {136.6f, 50}}});
    TrianglePoint(2, {{{50, 43.3f}, {160, 43.3f}, {105, 95.26f}}}, 0);
    Refresh_Durov("SCREEN", 1);
    // X(136.6) = 1000 + 136.6 * 3600 / 186.6 = 3635.37; Y(50) = 4800 - 964.63 = 3835.37.
    EXPECT_EQ(Only(Dump("SCREEN"), {"circle"}),
              "circle 1000 3835.3699 56.7 pen=0/15/0 fill=255/solid\n"
              "circle 3635.3699 1200 56.7 pen=0/15/0 fill=255/solid\n"
              "circle 3635.3699 3835.3699 56.7 pen=0/15/0 fill=255/solid\n");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(TriangleDiagramsTest, EverySampleKeepsItsPlaceAtEveryWindowSize) {
    TrianglePoint(1, {{{20, 0}, {190, 0}, {105, 8.66f}}});
    TrianglePoint(2, {{{37.5f, 21.65f}, {172.5f, 30}, {112, 77}}});
    // There is no FreshGraph between the sizes: the same entries stay in the table, and each
    // redraw has to replace the device coordinates left by the one before.
    for (float side : {3000.0f, 6000.0f, 11000.0f}) {
        SCOPED_TRACE(side);
        // The window is half again as wide as it is high, so a mix-up of width and height would
        // show.
        Drawing().pictures.Find(1)->geometry = {side * 1.5f, side, side * 1.5f, side, 15, 15};
        Refresh_Piper("SCREEN", 1);
        for (const PlotPoint& p : graphTables().TrianglePoints[1]) {
            // Passes over entries that hold no valid sample point.
            if (p.Valid == 0) continue;
            // Takes the stored device position back to data with the origin and scale of this
            // size. At 6000 by 6000, for instance, x 1342.857 returns (1342.857 - 1000) * 210 /
            // 3600 = 20.
            EXPECT_NEAR((p.DevX - X().Origin) * X().Scale, p.DataX, 0.01);
            EXPECT_NEAR((Drawing().YShift - Y().Bottom - p.DevY) * Y().Scale, p.DataY, 0.01);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Devices and bad input.

TEST_F(TriangleDiagramsTest, ThePageIsNotClearedAndTheWindowNotTouched) {
    using Redraw = void (*)(std::string_view, int);
    // The first pair is written with its type so that the list's element type can be deduced; the
    // others are plain braces converted to it.
    for (auto [type, redraw] : {std::pair<void (*)(), Redraw>{Piper, Refresh_Piper}, {Durov, Refresh_Durov},
                                {Ternary, Refresh_Ternary}}) {
        FreshGraph();
        type();
        PagePlace();
        // Puts a mark on each device before the page is redrawn. The mark must still open the
        // page's dump, which shows that nothing was cleared, and must be all there is in the
        // window's dump, which shows that nothing was drawn or cleared there.
        PrintProc("PREVIEW", 1, "already on the page", 0, 0);
        PrintProc("SCREEN", 1, "already in the window", 0, 0);
        redraw("PREVIEW", 1);
        EXPECT_EQ(Drawing().page.drawing().Dump().rfind("text 0 0 \"already on the page\"", 0), 0u);
        EXPECT_EQ(Dump("SCREEN"), "text 0 0 \"already in the window\" colour=0 font=ARIAL/8\n");
        // The page layout's place is kept.
        EXPECT_EQ(X().Origin, 1000);
        EXPECT_EQ(Y().Length, 4200);
    }
}

TEST_F(TriangleDiagramsTest, APlotAreaWithoutSizeDrawsNothing) {
    struct Case {
        const char* name;
        void (*type)();
        void (*redraw)(std::string_view, int);
        // Compared with the whole list of messages, so a case must show exactly this one, or none
        // if it is empty.
        const char* message;  // "" for none
    };
    const Case cases[] = {
        {"Piper", Piper, Refresh_Piper, ""},
        {"Durov", Durov, Refresh_Durov, "Error in function Refresh_Durov: Division by zero"},
        {"ternary", Ternary, Refresh_Ternary, "Error in function Refresh_Ternary: Division by zero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshGraph();
        // FreshGraph keeps the messages, and the case before may have left one.
        ui->messages.clear();
        c.type();
        // A valid sample, so that the missing circles below are due to the plot area and not to a
        // lack of data.
        TrianglePoint(1, {{{20, 0}, {190, 0}, {105, 8.66f}}});
        Drawing().page.OpenPage();
        // With a length of 0 the scale, a data range divided by the length, has no finite value.
        for (GraphAxis* a : {&X(), &Y()}) a->Origin = 1000, a->Bottom = 2000, a->Length = 0;
        c.redraw("PREVIEW", 1);
        const std::string dump = Drawing().page.drawing().Dump();
        // Lines are left out of this check, but the searches below cover the whole dump: whatever
        // is drawn must have finite coordinates.
        EXPECT_EQ(Only(dump, {"circle", "text"}), "");
        EXPECT_EQ(dump.find("nan"), std::string::npos);
        EXPECT_EQ(dump.find("inf"), std::string::npos);
        const std::vector<std::string> shown = c.message[0] ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(ui->texts(), shown);
    }
}

TEST_F(TriangleDiagramsTest, ATernaryOfAnEmptyRangeOrAZeroStepDrawsItsOutlineAndOneMessage) {
    // The plus turns each lambda into a plain function pointer. Without it the two would have
    // different types, and the list could not be deduced.
    for (auto broken : {+[] { X().End = X().Start; }, +[] { Y().MajorStep = 0; }}) {
        FreshGraph();
        ui->messages.clear();
        Ternary();
        X().LabelTicks = -1;
        // The ternary diagram reads its samples from PlotPoints, one entry each, and not from the
        // triples of TrianglePoints. This valid point and the tick labels switched on above would
        // show in the dump if the redraw went on after the outline.
        graphTables().PlotPoints[1][1] = {.DataX = 50, .DataY = 20, .PropValue = 1, .Record = 1, .Valid = -1};
        // Must follow Ternary(), which sets the range and step that are broken here.
        broken();
        Refresh_Ternary("SCREEN", 1);
        // The dump is compared unfiltered, so the corner labels must be missing too.
        EXPECT_EQ(Dump("SCREEN"),
                  "line 1000 4800 2800 1682.3999 pen=0/15/0\n"
                  "line 2800 1682.3999 4600 4800 pen=0/15/0\n"
                  "line 4600 4800 1000 4800 pen=0/15/0\n");
        EXPECT_EQ(ui->texts(), std::vector<std::string>{"Error in function Refresh_Ternary: Division by zero"});
    }
}

TEST_F(TriangleDiagramsTest, IonLabelSuffixes) {
    struct Case {
        int code;
        float factor;
        const char* label;
    };
    // The suffix appears for a finite factor above 0 other than 1. Zero, negative, NaN and
    // infinite factors leave the bare name. Name and suffix are independent: an unknown code has
    // an empty name but keeps its "*2".
    const Case cases[] = {
        {Na, 1, "Na"},
        {Na, 2, "Na*2"},
        {Na, 0.5f, "Na*.5"},  // a factor below 1 is shown too: the label says what is plotted
        {Na, 0.01f, "Na*.01"},
        {Na, 0, "Na"},
        {Na, -2, "Na"},
        {Na, std::numeric_limits<float>::quiet_NaN(), "Na"},
        {Na, std::numeric_limits<float>::infinity(), "Na"},
        {Unknown, 2, "*2"},
        {0, 1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(IonLabel(c.code, c.factor), c.label) << c.code << " " << c.factor;
    EXPECT_TRUE(ui->messages.empty());  // an unknown code is not reported at every redraw
}

TEST_F(TriangleDiagramsTest, TheRedrawDispatchReachesEachTriangleType) {
    DiagramProceduresScope procedures;
    RegisterDiagramTypes();
    for (const char* type : {"PIPER", "DUROV", "TERNARY", "THERMOMETER2", "THERMOMETER3"}) {
        SCOPED_TRACE(type);
        FreshGraph();
        // The thermometer types get the range and step of the ternary diagram, without which a
        // redraw could stop at a division by zero. Ternary() also sets the type to "TERNARY", so
        // the type under test has to be assigned after it.
        if (std::string_view(type) != "PIPER" && std::string_view(type) != "DUROV") Ternary();
        State().DiagramType = type;
        RefreshWindow(1);
        // The redraw must leave the graph enabled; together with the lines in the dump and the
        // empty message list this shows that the type was found and its procedure ran through.
        EXPECT_EQ(State().RedrawEnabled, -1);
        EXPECT_NE(Only(Dump("SCREEN"), {"line"}), "");
    }
    EXPECT_TRUE(ui->messages.empty());
}

}  // namespace
}  // namespace tembrel
