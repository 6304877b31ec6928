// The histogram on the window and the page: its classes, percentages and axes from a small wells
// database, and its bars and marks read back from the dumps. The window is 4500 twips square, so
// the plot area starts 750 twips from the left, its X axis line lies at 4500 - 900 = 3600 and it
// is 2700 twips long both ways.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "../graph/GraphEngineFixture.h"
#include "DatabaseTestSupport.h"
#include "database/DatabaseFile.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "diagrams/HistogramDiagram.h"
#include "diagrams/RegisterDiagramTypes.h"
#include "graph/DrawingContext.h"
#include "graph/GraphSlots.h"
#include "graph/GraphTables.h"
#include "graph/RedrawDispatch.h"
#include "records/ListBox.h"

namespace tembrel {
namespace {

using namespace testing::wells;

constexpr float Auto = -999;
constexpr float Missing = std::numeric_limits<float>::quiet_NaN();  // no value stored
constexpr Colour Teal = 0x808000;

class HistogramDiagramTest : public testing::DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        ResetGraphTables();
        ResetDrawing();
        OpenWells();
        RegisterDiagramTypes();
        windows->geometry = {4500, 4500, 4500, 4500, 15, 15};
    }
    void TearDown() override {
        ResetListBox();
        ResetGraphTables();
        ResetDrawing();
        DatabaseFixture::TearDown();
    }
    // Records 1 .. n listed in order with their Na in mg/l, and a histogram of Na in counts with
    // Auto axes, the given classes and 10-point fonts.
    int Histogram(const std::vector<float>& na, int classes) {
        AddRecords(static_cast<int>(na.size()));
        RecordsState& rs = Records();
        rs.ListOrder.assign(1, 0);
        for (std::size_t r = 1; r <= na.size(); ++r) {
            rs.ListOrder.push_back(static_cast<int>(r));
            rs.RecordTable[static_cast<int>(r)].ListState = list_state::Listed;
            if (!std::isnan(na[r - 1])) {
                ValueSlot slot{.Qualifier = 0, .Value = na[r - 1]};
                EXPECT_TRUE(SaveElement(static_cast<int>(r), Na, 1, slot));
            }
        }
        ListBox().Selected.assign(na.size() + 1, 0);
        graphTables().SetHistogramClassCount(classes);
        const int g = NewPlotProc();
        GraphState& s = graphTables().GraphStates[static_cast<std::size_t>(g)];
        s.DiagramType = "HISTOGRAM";
        s.RedrawEnabled = -1;
        s.UnitCode = 1;
        s.GlyphFillColor = static_cast<std::int32_t>(Teal);
        s.TickLabelFont = s.AxisTitleFont = s.TitleFont = s.LegendFont = {"ARIAL", 10, 0, 0};
        for (GraphAxis* a : {&X(g), &Y(g)}) {
            a->Parameter = "Na";
            a->Start = a->End = a->MajorStep = Auto;
            a->Format = "Auto";
        }
        return g;
    }
    static GraphAxis& X(int g) { return graphTables().XAxes[static_cast<std::size_t>(g)]; }
    static GraphAxis& Y(int g) { return graphTables().YAxes[static_cast<std::size_t>(g)]; }
    static std::vector<float> Classes(int g) {
        std::vector<float> counts;
        const auto& row = graphTables().HistogramClasses[static_cast<std::size_t>(g)];
        for (std::size_t k = 1; k < row.size(); ++k) counts.push_back(row[k].DataY);
        return counts;
    }
    static std::string Screen(int g) { return Drawing().pictures.Find(g)->list().Dump(); }
    // The lines of a dump that contain the text.
    static std::string Lines(const std::string& dump, std::string_view with) {
        std::string out;
        std::istringstream lines(dump);
        for (std::string line; std::getline(lines, line);)
            if (line.find(with) != std::string::npos) out += line + "\n";
        return out;
    }

    DiagramProceduresScope procedures;
    GraphWindowFactorySlot::Scope<testing::NotedWindows> windows{std::make_unique<testing::NotedWindows>()};
    PrintOptionsSlot::Scope<testing::CountedPrintOptions> printOptions{std::make_unique<testing::CountedPrintOptions>()};
};

TEST_F(HistogramDiagramTest, ClassesPercentagesAndAxes) {
    struct Case {
        const char* what;
        std::vector<float> na;
        int classes;
        float xStart, xEnd;  // as given
        std::int16_t valueMode;
        float yEnd;  // as given
        std::vector<float> counts;
        float wantXStart, wantXEnd, wantYEnd;
    };
    const Case cases[] = {
        // Data 3 to 47: u = 10, X 0 to 50, classes 5 wide; highest class 1: u = 1, Y End 2.
        {"3 to 47 in ten classes", {3, 5, 12, 25, 47}, 10, Auto, Auto, 0, Auto, {1, 1, 1, 0, 0, 1, 0, 0, 0, 1}, 0, 50, 2},
        // Boundaries 0.1 apart: 0.7 as a Single lies below 0.7, yet on the boundary it is the
        // upper class's; the end itself is outside every class.
        {"values on the boundaries", {0.7f, 0.3f, 1, 0.05f, 0}, 10, 0, 1, 0, Auto, {2, 0, 0, 1, 0, 0, 0, 1, 0, 0}, 0, 1, 3},
        {"a value equal to X End is outside", {50, 49.9f}, 10, 0, 50, 0, Auto, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 0, 50, 2},
        // 8 present values of 10 listed samples: 2 values in a class are 25 %; u = 10, Y End 30.
        {"percent of the present values", {1, 1, 12, 13, 14, 15, 16, 17, Missing, Missing}, 10, 0, 20, 2, Auto,
         {25, 0, 0, 0, 0, 0, 25, 25, 25, 0}, 0, 20, 30},
        // Values outside every class still count in the denominator: 2 of 4 are 50 %; Y End 60.
        {"percent counts values outside the classes", {1, 1, 30, -40}, 10, 0, 20, 2, Auto,
         {50, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 20, 60},
        // No present value: no division, the classes stay 0 and Y gets the range 0 to 1.
        {"percent without a present value", {Missing, Missing}, 4, 0, 20, 2, Auto, {0, 0, 0, 0}, 0, 20, 1},
        // A Y End of 1 below the highest class (3) becomes Auto: u = 1, End 4.
        {"a user Y End below the highest class", {2, 2, 2}, 2, 0, 4, 0, 1, {0, 3}, 0, 4, 4},
        {"a user Y End above the classes stays", {2, 2, 2}, 2, 0, 4, 0, 10, {0, 3}, 0, 4, 10},
        {"no class: nothing counted", {2, 2, 2}, 0, 0, 4, 0, Auto, {}, 0, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const int g = Histogram(c.na, c.classes);
        X(g).Start = c.xStart;
        X(g).End = c.xEnd;
        Y(g).ValueMode = c.valueMode;
        Y(g).End = c.yEnd;
        Refresh_Histo("SCREEN", g);
        EXPECT_EQ(Classes(g), c.counts);
        EXPECT_FLOAT_EQ(X(g).Start, c.wantXStart);
        EXPECT_FLOAT_EQ(X(g).End, c.wantXEnd);
        EXPECT_FLOAT_EQ(Y(g).Start, 0);
        EXPECT_FLOAT_EQ(Y(g).End, c.wantYEnd);
        EXPECT_EQ(Screen(g).find("nan"), std::string::npos);
        EXPECT_EQ(Screen(g).find("box") != std::string::npos, c.classes >= 1);
        EXPECT_TRUE(ui->messages.empty());
    }
}

// Na 1, 3, 3, -5, none and 4 in two classes over X 0 to 4 (set): class 1 holds 1, class 2 the
// two 3s; -5 and 4 (the end) lie outside. Y Auto: 0 to NextToVal(2) = 3.
// On the window X: 2700 / 4 = 675 twips a unit, Y: 900 a count. Bars 750 to 2100 up to
// 3600 - 900 = 2700 and 2100 to 3450 up to 1800. The marks of the selected samples with a value in
// [0, 4): at 750 + 675 = 1425 and twice at 750 + 3 x 675 = 2775, each 56.7 either side and
// 113.4 high, two pixels wide; none for -5, for the missing value or for 4.
TEST_F(HistogramDiagramTest, BarsAndMarksOnTheWindowAndThePage) {
    const int g = Histogram({1, 3, 3, -5, Missing, 4}, 2);
    X(g).Start = 0;
    X(g).End = 4;
    for (int i = 1; i <= 6; ++i) ListBox().Selected[static_cast<std::size_t>(i)] = 1;
    RefreshWindow(g);
    EXPECT_EQ(Classes(g), (std::vector<float>{1, 2}));
    const std::string screen = Screen(g);
    EXPECT_EQ(Lines(screen, "box "),
              "box 750 3600 2100 2700 pen=0/15/0 fill=8421376/solid\n"
              "box 2100 3600 3450 1800 pen=0/15/0 fill=8421376/solid\n");
    const std::string marks =
        "line 1425 3600 1368.3 3486.6 pen=255/30/0\nline 1368.3 3486.6 1481.7 3486.6 pen=255/30/0\n"
        "line 1481.7 3486.6 1425 3600 pen=255/30/0\n"
        "line 2775 3600 2718.3 3486.6 pen=255/30/0\nline 2718.3 3486.6 2831.7 3486.6 pen=255/30/0\n"
        "line 2831.7 3486.6 2775 3600 pen=255/30/0\n"
        "line 2775 3600 2718.3 3486.6 pen=255/30/0\nline 2718.3 3486.6 2831.7 3486.6 pen=255/30/0\n"
        "line 2831.7 3486.6 2775 3600 pen=255/30/0\n";
    EXPECT_EQ(Lines(screen, "pen=255/"), marks);

    // The selection redraw marks the same samples as the full redraw.
    Drawing().pictures.Find(g)->Clear();
    RefreshPoints(g, 1);
    EXPECT_EQ(Lines(Screen(g), "pen=255/"), marks);
    ListBox().Selected[1] = 0;
    Drawing().pictures.Find(g)->Clear();
    RefreshPoints(g, 1);
    EXPECT_EQ(Lines(Screen(g), "pen=255/"), marks.substr(marks.find("line 2775")));

    // On the page (X and Y from 1000, 3000 long; the X axis line at 15706 - 1000): each bar its
    // left side, right side and top in black, 1000 twips a count, 750 a unit; no mark.
    for (GraphAxis* a : {&X(g), &Y(g)}) a->Origin = a->Bottom = 1000, a->Length = 3000;
    Drawing().page.OpenPage();
    Refresh_Histo("PREVIEW", g);
    const std::string page = Drawing().page.drawing().Dump();
    const std::string bars =
        "line 1000 14706 1000 13706 pen=0/0.567/0\nline 2500 14706 2500 13706 pen=0/0.567/0\n"
        "line 1000 13706 2500 13706 pen=0/0.567/0\n"
        "line 2500 14706 2500 12706 pen=0/0.567/0\nline 4000 14706 4000 12706 pen=0/0.567/0\n"
        "line 2500 12706 4000 12706 pen=0/0.567/0\n";
    ASSERT_GE(page.size(), bars.size());
    EXPECT_EQ(page.substr(page.size() - bars.size()), bars);
    EXPECT_EQ(page.find("255/"), std::string::npos);
    EXPECT_EQ(page.find("box"), std::string::npos);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(HistogramDiagramTest, NothingIsDrawnWithoutAYParameter) {
    const int g = Histogram({1, 2}, 2);
    Y(g).Parameter = "  ";
    Drawing().pictures.Find(g)->Clear();
    Refresh_Histo("SCREEN", g);
    EXPECT_EQ(Screen(g), "");
    EXPECT_EQ(X(g).Start, Auto);
}

TEST_F(HistogramDiagramTest, TheXTitleNamesTheParameterWithItsUnitForAnIon) {
    const int g = Histogram({1, 2}, 2);
    Refresh_Histo("SCREEN", g);
    EXPECT_EQ(X(g).Title, "Na (mg/l)");
    X(g).Title = "Sodium";
    Refresh_Histo("SCREEN", g);
    EXPECT_EQ(X(g).Title, "Sodium");
}

}  // namespace
}  // namespace tembrel
