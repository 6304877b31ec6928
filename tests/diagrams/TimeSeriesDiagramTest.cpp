// The time series drawn on the window with the fixed text metrics. The window is 4500 twips
// square: the plot area starts 750 twips from the left, its X axis line lies at 3600 and it is
// 2700 twips long both ways; the window ratio is 0.9. Date ticks keep their unscaled lengths
// (85.05 and 56.7 twips); a 10-point tick font draws 9 points, 90 twips a character, lines of 207.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../graph/GraphEngineFixture.h"
#include "base/LocaleSettings.h"
#include "diagrams/CartesianAxes.h"
#include "diagrams/RegisterDiagramTypes.h"
#include "diagrams/TimeSeriesDiagram.h"
#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphSlots.h"
#include "graph/GraphTables.h"
#include "graph/PlotLayout.h"
#include "graph/RedrawDispatch.h"
#include "records/ListBox.h"

namespace tembrel {
namespace {

using testing::GraphEngineFixture;

constexpr float Auto = -999;
// 1 January 2000.
constexpr float Y2000 = 36526;

class TimeSeriesDiagramTest : public GraphEngineFixture {
protected:
    void SetUp() override {
        GraphEngineFixture::SetUp();
        RegisterDiagramTypes();
        SetListLength(4);
        Records().RecordTable.Resize(4);
        for (int p = 1; p <= 4; ++p) Records().RecordTable[p].ListPosition = p;
        ListBox().Selected.assign(5, 0);
        windows->geometry = {4500, 4500, 4500, 4500, 15, 15};
    }
    void TearDown() override {
        ResetListBox();
        GraphEngineFixture::TearDown();
    }
    // A time series with 10-point fonts, no title, legend, grid or symbols, and the points
    // (day, value) of records 1, 2, ... in list order.
    int Graph(const std::vector<std::pair<float, float>>& points = {}) {
        const int g = OpenGraph("TIME");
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
        X(g).TickUnit = 365;
        X(g).DateFormat = 4;
        return g;
    }
    static GraphState& State(int g) { return graphTables().GraphStates[static_cast<std::size_t>(g)]; }
    static GraphAxis& X(int g) { return graphTables().XAxes[static_cast<std::size_t>(g)]; }
    static GraphAxis& Y(int g) { return graphTables().YAxes[static_cast<std::size_t>(g)]; }
    static std::string Dump(int g) { return Drawing().pictures.Find(g)->list().Dump(); }
};

// Two-year steps over 2700 days from 1 January 2000, a day a twip: majors at 0, 731, 1461 and
// 2192 days, one minor 365 days after each but the last; "2000" (360 wide) centred, its top at
// 3600 + 85.05 + 0.1 x 0.9. The logarithmic Y axis from 1 to 100 has 1350 twips a decade; the
// grid runs through each major day before the end and through all five ticks of every decade.
// The (empty) X title starts where the date labels end, a line (207) below their top.
TEST_F(TimeSeriesDiagramTest, DateAxisValueAxisGridAndFrame) {
    const int g = Graph();
    Drawing().YShift = GetYShift("SCREEN", g);
    DimScreenAxis(g);
    GraphAxis& x = X(g);
    x.Start = Y2000;
    x.End = Y2000 + 2700;
    x.Scale = 1;
    x.MajorStep = 2;
    x.MinorTicks = 1;
    GraphAxis& y = Y(g);
    y.Start = 0;
    y.End = 2;
    y.IsLog = 1;
    y.Scale = 2.0f / 2700;
    y.MinorTicks = 0;
    y.Format = "";
    State(g).ShowGrid = 1;
    Prepare_TimeSerie("SCREEN", g);
    EXPECT_EQ(Dump(g),
              "line 750 3600 750 3685.05 pen=0/15/0\n"
              "text 570 3685.14 \"2000\" colour=0 font=ARIAL/9\n"
              "line 1115 3600 1115 3656.7 pen=0/15/0\n"
              "line 1481 3600 1481 3685.05 pen=0/15/0\n"
              "text 1301 3685.14 \"2002\" colour=0 font=ARIAL/9\n"
              "line 1846 3600 1846 3656.7 pen=0/15/0\n"
              "line 2211 3600 2211 3685.05 pen=0/15/0\n"
              "text 2031 3685.14 \"2004\" colour=0 font=ARIAL/9\n"
              "line 2576 3600 2576 3656.7 pen=0/15/0\n"
              "line 2942 3600 2942 3685.05 pen=0/15/0\n"
              "text 2762 3685.14 \"2006\" colour=0 font=ARIAL/9\n"
              // log10(2) x 1350 = 406.39 above the axis line, and so on.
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
              "text 376.455 815.13 \"100\" colour=0 font=ARIAL/9\n"
              "text 439.5 589.5 \"\" colour=0 font=ARIAL/9\n"
              "text 2100 3892.14 \"\" colour=0 font=ARIAL/9\n"
              "line 750 3600 750 900 pen=0/15/2\n"
              "line 1481 3600 1481 900 pen=0/15/2\n"
              "line 2211 3600 2211 900 pen=0/15/2\n"
              "line 2942 3600 2942 900 pen=0/15/2\n"
              "line 750 3600 3450 3600 pen=0/15/2\n"
              "line 750 3193.6096 3450 3193.6096 pen=0/15/2\n"
              "line 750 2787.219 3450 2787.219 pen=0/15/2\n"
              "line 750 2549.4958 3450 2549.4958 pen=0/15/2\n"
              "line 750 2380.8286 3450 2380.8286 pen=0/15/2\n"
              "line 750 2250 3450 2250 pen=0/15/2\n"
              "line 750 1843.6095 3450 1843.6095 pen=0/15/2\n"
              "line 750 1437.219 3450 1437.219 pen=0/15/2\n"
              "line 750 1199.4958 3450 1199.4958 pen=0/15/2\n"
              "line 750 1030.8285 3450 1030.8285 pen=0/15/2\n"
              "line 750 3600 3450 3600 pen=0/15/0\n"
              "line 3450 3600 3450 900 pen=0/15/0\n"
              "line 3450 900 750 900 pen=0/15/0\n"
              "line 750 900 750 3600 pen=0/15/0\n");
}

// The last lines of a dump, from the first line drawn in colour.
std::string ColouredLines(const std::string& dump) {
    const auto at = dump.find("pen=255/");
    return at == std::string::npos ? "" : dump.substr(dump.rfind('\n', at) + 1);
}

// Days 0, 400, 800 and 1000 after 1 January 2000 with 3, 7, 5 and 12: X from the first to the
// last day, unrounded, 1000 days over 2700 twips (2.7 twips a day); step Int(1000 / 365 / 5) = 0,
// so 1; Y from 3 to 13 by 2 (270 twips a unit). A stored step below 1 counts as Auto.
TEST_F(TimeSeriesDiagramTest, AutoAxesAndTheLineInDateOrder) {
    for (float stored : {Auto, 0.0f, 0.5f}) {
        const int g = Graph({{Y2000, 3}, {Y2000 + 400, 7}, {Y2000 + 800, 5}, {Y2000 + 1000, 12}});
        X(g).MajorStep = stored;
        SymbolGroup red;
        red.Visible = 1;
        red.LineColor = 255;
        graphTables().SymbolGroups.assign(1, red);
        graphTables().DateOrder[static_cast<std::size_t>(g)] = {0, 1, 2, 3, 4};
        int id = g;
        Refresh_TimeSerie("SCREEN", id);
        EXPECT_EQ(id, g);
        EXPECT_EQ(X(g).Start, Y2000);
        EXPECT_EQ(X(g).End, Y2000 + 1000);
        EXPECT_EQ(X(g).MajorStep, 1) << stored;
        EXPECT_EQ(Y(g).Start, 3);
        EXPECT_EQ(Y(g).End, 13);
        const std::string dump = Dump(g);
        // 2001 is 366 days in: 750 + 366 x 2.7.
        EXPECT_NE(dump.find("line 1738.2001 3600 1738.2001 3685.05 pen=0/15/0\ntext 1558.2001 3685.14 \"2001\""),
                  std::string::npos);
        // Width 0 is drawn and stored as 1.
        EXPECT_EQ(ColouredLines(dump),
                  "line 750 3600 1830 2520 pen=255/15/0\n"
                  "line 1830 2520 2910 3060 pen=255/15/0\n"
                  "line 2910 3060 3450 1170 pen=255/15/0\n");
        EXPECT_EQ(graphTables().SymbolGroups[0].LineWidth, 1);
        EXPECT_TRUE(ui->messages.empty());
        CloseGraphScreens();
    }
}

// Five samples in date order 3, 1, 5, 2, 4 (entries 0 and 9 of the order are skipped) on fixed
// axes: group 0 joins what is valid and inside, group 1 has no line (style 5), group 2 is not
// visible, and a group number past the table belongs to no group.
TEST_F(TimeSeriesDiagramTest, ConnectingLinesPerGroup) {
    SetListLength(6);
    Records().RecordTable.Resize(6);
    const int g =
        Graph({{Y2000 + 100, 1}, {Y2000 + 300, 2}, {Y2000, 3}, {Y2000 + 400, 50}, {Y2000 + 200, 4}, {Y2000 + 500, 5}});
    Drawing().YShift = GetYShift("SCREEN", g);
    DimScreenAxis(g);
    X(g).Start = Y2000;
    X(g).End = Y2000 + 540;
    X(g).Scale = 0.2f;  // 5 twips a day
    Y(g).Start = 0;
    Y(g).End = 10;
    Y(g).Scale = 10.0f / 2700;  // 270 twips a unit
    Y(g).IsLog = 0;
    auto& row = graphTables().PlotPoints[static_cast<std::size_t>(g)];
    for (PlotPoint& p : row) {
        p.DevX = X(g).Origin + (p.DataX - Y2000) / X(g).Scale;
        p.DevY = 3600 - p.DataY / Y(g).Scale;
    }
    row[2].Valid = 0;  // no value: its neighbours are joined
    // Record 4 lies above Y End (50): skipped.
    const std::int16_t groups[] = {0, 0, 0, 0, 0, 1, 7};
    for (int r = 1; r <= 6; ++r) Records().RecordTable[r].GroupNumber = groups[r];
    SymbolGroup joined, none, hidden;
    joined.Visible = none.Visible = 1;
    joined.LineColor = 255;
    joined.LineWidth = 3;
    joined.LineStyle = 1;
    none.LineStyle = 5;
    hidden.Visible = 0;
    graphTables().SymbolGroups = {joined, none, hidden};
    graphTables().DateOrder[static_cast<std::size_t>(g)] = {0, 3, 0, 1, 9, 5, 2, 4, 6};
    Drawing().pictures.Find(g)->Clear();
    PlotConnectingLines("SCREEN", graphTables().PlotPoints, g);
    // Record 3 (day 0, 3) at (750, 2790), record 1 (day 100, 1) at (1250, 3330); record 5 is in
    // group 1, records 2 and 4 are skipped, record 6 is in no group.
    EXPECT_EQ(ColouredLines(Dump(g)), "line 750 2790 1250 3330 pen=255/45/1\n");
    EXPECT_EQ(graphTables().SymbolGroups[1].LineWidth, 0);
}

// The samples all on one day, or limits that are no number: the graph is refused once, its slot
// freed and its window closed, the id set to 0, and nothing drawn after the window was cleared.
TEST_F(TimeSeriesDiagramTest, AnEmptyDateRangeRefusesTheGraph) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::vector<std::pair<float, float>> points;
        float yStart;
    };
    const Case cases[] = {
        {"one day", {{Y2000, 3}, {Y2000, 5}}, Auto},
        {"no valid point", {}, Auto},
        {"Y start no number", {{Y2000, 3}, {Y2000 + 9, 5}}, nan},
    };
    for (const Case& c : cases) {
        ui->messages.clear();
        const int g = Graph(c.points);
        windows->log.clear();
        Y(g).Start = c.yStart;
        if (!std::isnan(c.yStart)) Y(g).End = Auto;
        else Y(g).End = 10;
        int id = g;
        Refresh_TimeSerie("SCREEN", id);
        EXPECT_EQ(id, 0) << c.what;
        // A limit that is no number also fails the Y scale, with the redraw's one error message.
        ASSERT_EQ(ui->messages.size(), std::isnan(c.yStart) ? 2u : 1u) << c.what;
        EXPECT_EQ(ui->messages[0].text, EmptyDateRangeText);
        EXPECT_EQ(ui->messages[0].title, "Tembrel ERROR");
        EXPECT_EQ(ui->messages[0].style, 48);
        EXPECT_EQ(State(g).SlotFree, -1) << c.what;
        EXPECT_EQ(windows->log, std::vector<std::string>{"close " + std::to_string(g) + " "}) << c.what;
        EXPECT_EQ(Dump(g), "") << c.what;
    }
}

// The page: the plot area placed by hand (origin and bottom 1000, 3000 twips both ways), below
// what the page already holds; the window and the placing are left alone. Two-year steps over
// 3000 days from 1 January 2000, a day a twip; Y 0 to 30, 100 twips a unit, the axis line at
// 14706 and the top at 11706. The page keeps whole twips and the ratio 1.
TEST_F(TimeSeriesDiagramTest, OnThePage) {
    const int g = Graph({{Y2000, 3}, {Y2000 + 1500, 15}, {Y2000 + 3000, 30}});
    GraphAxis& x = X(g);
    x.Start = Y2000;
    x.End = Y2000 + 3000;
    x.MajorStep = 2;
    x.MinorTicks = 0;
    GraphAxis& y = Y(g);
    y.Start = 0;
    y.End = 30;
    y.MajorStep = 10;
    y.MinorTicks = 0;
    y.Format = "0";
    for (GraphAxis* a : {&x, &y}) a->Origin = a->Bottom = 1000, a->Length = 3000;
    SymbolGroup red;
    red.Visible = 1;
    red.LineColor = 255;
    graphTables().SymbolGroups.assign(1, red);
    graphTables().DateOrder[static_cast<std::size_t>(g)] = {0, 1, 2, 3};
    Drawing().page.OpenPage();
    PrintProc("PREVIEW", g, "already on the page", 0, 0);
    PrintProc("SCREEN", g, "already in the window", 0, 0);
    const std::string window = Dump(g);
    int id = g;
    Refresh_TimeSerie("PREVIEW", id);
    EXPECT_EQ(id, g);
    const std::string page = Drawing().page.drawing().Dump();
    EXPECT_EQ(page.rfind("text 0 0 \"already on the page\"", 0), 0u);
    EXPECT_EQ(Dump(g), window);
    EXPECT_EQ(x.Origin, 1000);
    EXPECT_EQ(y.Length, 3000);
    // 2002 is 731 days in, 2008 2922; unscaled ticks of 85.05; "2002" (4 x 75 wide) centred, its
    // top 85.05 + 0.1 below the axis line.
    for (const char* entry : {"line 1000 14706 1000 14791 pen=0/0.567/0\ntext 850 14791 \"2000\"",
                              "line 1731 14706 1731 14791 pen=0/0.567/0\ntext 1581 14791 \"2002\"",
                              "line 3922 14706 3922 14791 pen=0/0.567/0\ntext 3772 14791 \"2008\"",
                              "line 1000 13706 915 13706 pen=0/0.567/0\n"})
        EXPECT_NE(page.find(entry), std::string::npos) << entry;
    // (day 0, 3), (day 1500, 15) and (day 3000, 30), joined in date order; width 1 is 5.67 twips.
    EXPECT_EQ(ColouredLines(page),
              "line 1000 14406 2500 13206 pen=255/5.67/0\n"
              "line 2500 13206 4000 11706 pen=255/5.67/0\n");
    EXPECT_TRUE(ui->messages.empty());
}

// A refused graph draws nothing on the page either, and the page keeps what it held.
TEST_F(TimeSeriesDiagramTest, ARefusedGraphLeavesThePageAsItWas) {
    const int g = Graph({{Y2000, 3}, {Y2000, 5}});
    for (GraphAxis* a : {&X(g), &Y(g)}) a->Origin = a->Bottom = 1000, a->Length = 3000;
    Drawing().page.OpenPage();
    PrintProc("PREVIEW", g, "already on the page", 0, 0);
    const std::string before = Drawing().page.drawing().Dump();
    int id = g;
    Refresh_TimeSerie("PREVIEW", id);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(State(g).SlotFree, -1);
    EXPECT_EQ(Drawing().page.drawing().Dump(), before);
    EXPECT_EQ(ui->texts(), std::vector<std::string>{EmptyDateRangeText});
}

// Through the dispatch: the refused graph's slot is free afterwards and nothing more is drawn.
TEST_F(TimeSeriesDiagramTest, TheDispatchLeavesARefusedGraphAlone) {
    const int g = Graph({{Y2000, 3}, {Y2000, 5}});
    RefreshWindow(g);
    EXPECT_EQ(State(g).SlotFree, -1);
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(Dump(g), "");
}

}  // namespace
}  // namespace tembrel
