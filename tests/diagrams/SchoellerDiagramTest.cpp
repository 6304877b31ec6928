// The Schoeller diagram on the window (4500 twips square: plot area from 750, X axis line at 3600,
// 2700 twips both ways, window ratio 0.9) and on the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "../graph/GraphEngineFixture.h"
#include "database/SettingsRecords.h"
#include "diagrams/CartesianAxes.h"
#include "diagrams/RegisterDiagramTypes.h"
#include "diagrams/SchoellerDiagram.h"
#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphSlots.h"
#include "graph/GraphTables.h"
#include "graph/GraphWindows.h"
#include "graph/PlotLayout.h"
#include "graph/RedrawDispatch.h"
#include "records/ListBox.h"

namespace tembrel {
namespace {

using testing::GraphEngineFixture;

constexpr float Auto = -999;
constexpr Colour Green = 65280;

class SchoellerDiagramTest : public GraphEngineFixture {
protected:
    void SetUp() override {
        GraphEngineFixture::SetUp();
        RegisterDiagramTypes();
        Settings().CurrentSettings.SchoellerParamCount = 6;
        SetListLength(2);
        Records().RecordTable.Resize(2);
        ListBox().Selected.assign(3, 0);
        SymbolGroup green;
        green.Visible = 1;
        green.LineColor = Green;
        graphTables().SymbolGroups.assign(1, green);
        windows->geometry = {4500, 4500, 4500, 4500, 15, 15};
    }
    void TearDown() override {
        ResetListBox();
        GraphEngineFixture::TearDown();
    }
    // A Schoeller of c columns whose samples (list positions 1, 2) have the values given, one row
    // each; 0 leaves the column without a value.
    int Graph(int c, const std::vector<std::vector<float>>& samples, int isLog) {
        const int g = OpenGraph("SCHOELLER");
        GraphState& s = graphTables().GraphStates[static_cast<std::size_t>(g)];
        s.TickLabelFont = s.AxisTitleFont = s.TitleFont = s.LegendFont = {"ARIAL", 10, 0, 0};
        GraphAxis& x = X(g);
        x.Start = 1;
        x.End = static_cast<float>(c);
        GraphAxis& y = Y(g);
        y.Start = y.End = y.MajorStep = Auto;
        y.Format = "Auto";
        y.IsLog = static_cast<std::int16_t>(isLog);
        auto& row = graphTables().GlyphPoints[static_cast<std::size_t>(g)];
        row.assign(2 * 6 + 1, PlotPoint{});
        for (std::size_t i = 0; i < samples.size(); ++i)
            for (std::size_t k = 0; k < samples[i].size(); ++k) {
                PlotPoint& p = row[i * 6 + k + 1];
                const float v = samples[i][k];
                p = {.DataX = static_cast<float>(k + 1), .DataY = isLog != 0 && v > 0 ? std::log10(v) : v,
                     .Record = static_cast<std::int16_t>(i + 1), .Valid = static_cast<std::int16_t>(v != 0 ? -1 : 0)};
            }
        return g;
    }
    static GraphAxis& X(int g) { return graphTables().XAxes[static_cast<std::size_t>(g)]; }
    static GraphAxis& Y(int g) { return graphTables().YAxes[static_cast<std::size_t>(g)]; }
    static std::string Dump(std::string_view device, int g) {
        return device == "SCREEN" ? Drawing().pictures.Find(g)->list().Dump() : Drawing().page.drawing().Dump();
    }
    // The lines drawn in a colour.
    static std::vector<std::string> Lines(const std::string& dump, Colour colour) {
        std::vector<std::string> lines;
        std::istringstream in(dump);
        const std::string pen = "pen=" + std::to_string(colour) + "/";
        for (std::string line; std::getline(in, line);)
            if (line.rfind("line ", 0) == 0 && line.find(pen) != std::string::npos) lines.push_back(line);
        return lines;
    }
};

// Three columns 1350 twips apart with ticks of 56.7 x 0.9 x 0.9 = 45.927 and their labels' tops
// 207 / 10 x 0.9 = 18.63 below; the Y title 567 twips left of the origin and 1.8 x 207 = 372.6
// above the plot area; grid lines at columns 1 and 2, and at the majors of the linear axis.
TEST_F(SchoellerDiagramTest, ColumnsTitleAndGrid) {
    const int g = Graph(3, {}, 0);
    Drawing().YShift = GetYShift("SCREEN", g);
    DimScreenAxis(g);
    X(g).Scale = 2.0f / 2700;
    GraphAxis& y = Y(g);
    y.Start = 0;
    y.End = 10;
    y.MajorStep = 10;
    y.MinorTicks = 0;
    y.Scale = 10.0f / 2700;
    y.Format = "0";
    y.Title = "meq/l";
    graphTables().GraphStates[static_cast<std::size_t>(g)].ShowGrid = 1;
    Prepare_Schoeller("SCREEN", g, 3);
    EXPECT_EQ(Dump("SCREEN", g),
              "line 750 3600 750 3645.927 pen=0/15/0\n"
              "text 750 3664.557 \"\" colour=0 font=ARIAL/9\n"
              "line 2100 3600 2100 3645.927 pen=0/15/0\n"
              "text 2100 3664.557 \"\" colour=0 font=ARIAL/9\n"
              "line 3450 3600 3450 3645.927 pen=0/15/0\n"
              "text 3450 3664.557 \"\" colour=0 font=ARIAL/9\n"
              "line 750 3600 673.455 3600 pen=0/15/0\n"
              "text 556.455 3496.5 \"0\" colour=0 font=ARIAL/9\n"
              // 10 / (10 / 2700 as a Single) is a little short of 2700.
              "line 750 899.99994 673.455 899.99994 pen=0/15/0\n"
              "text 466.455 796.49994 \"10\" colour=0 font=ARIAL/9\n"
              "text 183 527.4 \"meq/l\" colour=0 font=ARIAL/9\n"
              "line 750 3600 750 900 pen=0/15/2\n"
              "line 2100 3600 2100 900 pen=0/15/2\n"
              "line 750 3600 3450 3600 pen=0/15/2\n"
              "line 750 899.99994 3450 899.99994 pen=0/15/2\n"
              "line 750 3600 3450 3600 pen=0/15/0\n"
              "line 3450 3600 3450 900 pen=0/15/0\n"
              "line 3450 900 750 900 pen=0/15/0\n"
              "line 750 900 750 3600 pen=0/15/0\n");
}

// Values 0.3 to 250 on a logarithmic axis: the decades -1 to 3 (Int(log10 0.3) = Int(-0.52) = -1,
// Int(log10 250) + 1 = 3), labelled "0.#####". Linear 3 to 47 as the scatter's Auto axis.
TEST_F(SchoellerDiagramTest, AutoValueAxis) {
    struct Case {
        int isLog;
        float start, end;
        const char* format;
    };
    const Case cases[] = {{1, -1, 3, "0.#####"}, {0, 0, 50, "0"}};
    for (const Case& c : cases) {
        const int g = c.isLog != 0 ? Graph(6, {{0.3f, 2, 5, 20, 100, 250}}, 1) : Graph(6, {{3, 10, 47, 5, 8, 9}}, 0);
        Refresh_Schoeller("SCREEN", g);
        EXPECT_EQ(Y(g).Start, c.start) << c.isLog;
        EXPECT_EQ(Y(g).End, c.end) << c.isLog;
        EXPECT_EQ(Y(g).Format, c.format) << c.isLog;
        EXPECT_EQ(Y(g).IsLog, c.isLog);
        EXPECT_TRUE(ui->messages.empty());
    }
}

// The decades of the logarithmic axis are labelled as the scatter labels its own, "1" and not
// "1.", whether the format is the Auto one or "0.#####" kept in an older graph file.
TEST_F(SchoellerDiagramTest, LogarithmicLabelsEndWithoutAPoint) {
    for (const char* format : {"Auto", "0.#####"}) {
        const int g = Graph(6, {{0.3f, 2, 5, 20, 100, 250}}, 1);
        Y(g).Format = format;
        Refresh_Schoeller("SCREEN", g);
        std::vector<std::string> labels;
        std::istringstream in(Dump("SCREEN", g));
        for (std::string line; std::getline(in, line);) {
            const std::size_t open = line.find('"'), close = line.rfind('"');
            if (line.rfind("text ", 0) == 0 && close > open + 1) labels.push_back(line.substr(open + 1, close - open - 1));
        }
        for (const char* decade : {"0.1", "1", "10", "100", "1000"})
            EXPECT_NE(std::find(labels.begin(), labels.end(), decade), labels.end()) << decade << " with " << format;
        for (const std::string& label : labels) EXPECT_NE(label.back(), '.') << label << " with " << format;
    }
}

// Six columns 540 twips apart; sample 1 lacks column 3: two pieces, 1-2 and 4-5-6. The group's
// width 0 is drawn and kept as 1.
TEST_F(SchoellerDiagramTest, AMissingColumnBreaksTheLine) {
    const int g = Graph(6, {{1, 2, 0, 4, 5, 6}}, 0);
    Refresh_Schoeller("SCREEN", g);
    ASSERT_EQ(Y(g).Start, 1);
    ASSERT_EQ(Y(g).End, 7);
    const std::vector<std::string> lines = Lines(Dump("SCREEN", g), Green);
    ASSERT_EQ(lines.size(), 3u);
    // Y 1 to 7, 450 twips a unit: column 1 (value 1) at (750, 3600), column 2 (2) at (1290, 3150);
    // then columns 4 to 6 (values 4 to 6) at (2370, 2250), (2910, 1800) and (3450, 1350).
    EXPECT_EQ(lines, (std::vector<std::string>{"line 750 3600 1290 3150 pen=65280/15/0",
                                               "line 2370 2250 2910 1800 pen=65280/15/0",
                                               "line 2910 1800 3450 1350 pen=65280/15/0"}));
    EXPECT_EQ(graphTables().SymbolGroups[0].LineWidth, 1);
}

// The page: the plot area placed by hand (origin and bottom 1000, 3000 twips both ways), below
// what the page already holds; the window and the placing are left alone. Columns 1500 twips
// apart, Y 0 to 30 at 100 twips a unit, the axis line at 14706 and the top at 11706, the ratio 1
// and whole twips. The second sample is selected with an identify mode on: on the page its line
// keeps its group's colour.
TEST_F(SchoellerDiagramTest, OnThePage) {
    const int g = Graph(3, {{3, 15, 30}, {30, 15, 3}}, 0);
    GraphAxis& x = X(g);
    GraphAxis& y = Y(g);
    y.Start = 0;
    y.End = 30;
    y.MajorStep = 10;
    y.MinorTicks = 0;
    y.Format = "0";
    y.Title = "meq/l";
    for (GraphAxis* a : {&x, &y}) a->Origin = a->Bottom = 1000, a->Length = 3000;
    graphWindows().IdentifyMode = identify_mode::Linked;
    ListBox().Selected[2] = 1;
    Drawing().page.OpenPage();
    PrintProc("PREVIEW", g, "already on the page", 0, 0);
    PrintProc("SCREEN", g, "already in the window", 0, 0);
    const std::string window = Dump("SCREEN", g);
    Refresh_Schoeller("PREVIEW", g);
    const std::string page = Dump("PREVIEW", g);
    EXPECT_EQ(page.rfind("text 0 0 \"already on the page\"", 0), 0u);
    EXPECT_EQ(Dump("SCREEN", g), window);
    EXPECT_EQ(x.Origin, 1000);
    EXPECT_EQ(y.Length, 3000);
    // Column ticks of 56.7 with their (empty) labels 172.5 / 10 below (the 10-point font draws
    // 7.5 points on the page, lines of 172.5); the Y title 567 left of the origin and 1.8 x 172.5
    // above the top: 11706 - 310.5, to the even 11396.
    for (const char* entry :
         {"line 1000 14706 1000 14763 pen=0/0.567/0\ntext 1000 14780 \"\"",
          "line 2500 14706 2500 14763 pen=0/0.567/0\ntext 2500 14780 \"\"",
          "line 4000 14706 4000 14763 pen=0/0.567/0\ntext 4000 14780 \"\"", "text 433 11396 \"meq/l\""})
        EXPECT_NE(page.find(entry), std::string::npos) << entry;
    // The unselected sample first, then the selected one: (1, 3), (2, 15), (3, 30) and back.
    EXPECT_EQ(Lines(page, Green), (std::vector<std::string>{"line 1000 14406 2500 13206 pen=65280/5.67/0",
                                                            "line 2500 13206 4000 11706 pen=65280/5.67/0",
                                                            "line 1000 11706 2500 13206 pen=65280/5.67/0",
                                                            "line 2500 13206 4000 14406 pen=65280/5.67/0"}));
    EXPECT_TRUE(Lines(page, 255).empty());
    EXPECT_TRUE(ui->messages.empty());
}

// The selection redraw through the dispatch: after a full redraw with nothing selected, selecting
// the second sample with an identify mode on adds exactly its two segments in red, width 2, over
// the picture, and leaves what was drawn before in place. Unselecting it and redrawing the points
// again adds nothing red.
TEST_F(SchoellerDiagramTest, TheSelectionRedrawAddsTheSelectedLinesInRed) {
    const int g = Graph(3, {{1, 2, 3}, {3, 2, 1}}, 0);
    graphWindows().IdentifyMode = identify_mode::Linked;
    RefreshWindow(g);
    const std::string full = Dump("SCREEN", g);
    ASSERT_EQ(Lines(full, Green).size(), 4u);
    ASSERT_TRUE(Lines(full, 255).empty());

    ListBox().Selected[2] = 1;
    RefreshPoints(g, 1);
    const std::string after = Dump("SCREEN", g);
    ASSERT_EQ(after.rfind(full, 0), 0u) << "the selection redraw keeps the picture";
    // Y at Auto 1 to 4, 900 twips a unit, columns 1350 apart: (1, 3) at 1800, (3, 1) on the axis.
    EXPECT_EQ(
        Lines(after.substr(full.size()), 255),
        (std::vector<std::string>{"line 750 1800 2100 2700 pen=255/30/0", "line 2100 2700 3450 3600 pen=255/30/0"}));
    EXPECT_EQ(Lines(after, Green).size(), 4u) << "no group line drawn again";

    ListBox().Selected[2] = 0;
    const std::size_t before = Dump("SCREEN", g).size();
    RefreshPoints(g, 1);
    EXPECT_TRUE(Lines(Dump("SCREEN", g).substr(before), 255).empty());
    EXPECT_TRUE(ui->messages.empty());
}

// Two samples of three columns, the second selected: the green and red lines of each call.
TEST_F(SchoellerDiagramTest, PassesOfTheLines) {
    struct Case {
        int which;
        int identify;
        int selectedOnly;
        const char* device;
        std::size_t green, red;
    };
    const Case cases[] = {
        {0, identify_mode::Linked, 0, "SCREEN", 2, 0},  // the selected sample is left to the red pass
        {0, identify_mode::None, 0, "SCREEN", 4, 0},
        {1, identify_mode::None, 0, "SCREEN", 0, 0},    // nothing without an identify mode
        {1, identify_mode::Linked, 0, "SCREEN", 0, 2},
        {1, identify_mode::Linked, 0, "PREVIEW", 2, 0},  // never red on the page
        {2, identify_mode::None, 0, "SCREEN", 8, 0},     // every sample twice
        {2, identify_mode::Linked, 0, "SCREEN", 2, 2},
        {2, identify_mode::Linked, -1, "SCREEN", 2, 0},  // the selected only, in their group's style
        {2, identify_mode::None, -1, "SCREEN", 4, 0},
    };
    for (const Case& c : cases) {
        const int g = Graph(3, {{1, 2, 3}, {2, 3, 4}}, 0);
        graphWindows().IdentifyMode = c.identify;
        graphTables().GraphStates[static_cast<std::size_t>(g)].SelectedOnly = static_cast<std::int16_t>(c.selectedOnly);
        ListBox().Selected[2] = 1;
        Drawing().page.OpenPage();
        Drawing().YShift = GetYShift(c.device, g);
        if (std::string_view(c.device) == "SCREEN") DimScreenAxis(g);
        for (PlotPoint& p : graphTables().GlyphPoints[static_cast<std::size_t>(g)]) p.DevX = p.DevY = 100;
        DrawSchLines(c.device, g, graphTables().GlyphPoints, c.which);
        const std::string dump = Dump(c.device, g);
        EXPECT_EQ(Lines(dump, Green).size(), c.green) << c.which << " " << c.identify << " " << c.selectedOnly << c.device;
        EXPECT_EQ(Lines(dump, 255).size(), c.red) << c.which << " " << c.identify << " " << c.selectedOnly << c.device;
        CloseGraphScreens();
    }
}

}  // namespace
}  // namespace tembrel
