// The Lines dialog's rules and the regression fit: adding and removing lines (kept together from
// slot 1), the boxes and their limits, and Calculate over all, selected or one group's points.
#include "graph/CurveList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GraphEngineFixture.h"
#include "RecordListTestSupport.h"
#include "graph/GraphFile.h"
#include "records/ListSelection.h"

namespace tembrel {
namespace {

using namespace testing;
using Names = std::vector<std::string>;

class CurveListTest : public GraphEngineFixture {
protected:
    void SetUp() override {
        GraphEngineFixture::SetUp();
        ListRecordsWithoutDatabase({{" 0001 A      "}, {" 0002 B      "}, {" 0003 C      "}, {" 0004 D      "}});
        g = OpenGraph("SCATTER");
        x().Start = 0;
        x().End = 100;
    }
    GraphAxis& x() { return graphTables().XAxes[static_cast<std::size_t>(g)]; }
    CurveSlots& slots() { return graphTables().Curves[static_cast<std::size_t>(g)]; }
    void Points(std::initializer_list<std::pair<float, float>> xy) {
        auto& row = graphTables().PlotPoints[static_cast<std::size_t>(g)];
        int k = 1;
        for (auto [px, py] : xy) {
            row[static_cast<std::size_t>(k)] = {0, 0, px, py, -999, static_cast<std::int16_t>(k), -1};
            ++k;
        }
    }
    int g = 0;
};

TEST_F(CurveListTest, RemovingTheSecondOfThreeMovesTheThirdUpAndANewLineTakesTheFreedSlot) {
    CurveListModel lines(g);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(lines.Add());
    lines.SetColor(0x00FF00);
    lines.TypeSlope("4");
    EXPECT_EQ(lines.Names(), (Names{"Line 1", "Line 2", "Line 3"}));
    lines.Select(2);
    lines.Remove();
    EXPECT_EQ(lines.Names(), (Names{"Line 1", "Line 3"}));
    EXPECT_EQ(slots()[2].Name, "Line 3");
    EXPECT_EQ(slots()[3].Kind, 0);
    EXPECT_EQ(lines.Current(), 1);
    ASSERT_TRUE(lines.Add());
    EXPECT_EQ(slots()[3].Name, "Line 3") << "named after the new count";
    EXPECT_EQ(slots()[3].Color, 0x00FF00) << "the colour and coefficients slot 3 last held";
    EXPECT_EQ(slots()[3].Coefficients[1], 4);

    // Erased lines: "+" reuses slot 1 with what it held.
    EraseExistingCurves(g);
    CurveListModel again(g);
    EXPECT_EQ(again.Count(), 0);
    ASSERT_TRUE(again.Add());
    EXPECT_EQ(slots()[1].Kind, 1);
    EXPECT_EQ(slots()[1].Name, "Line 1");
    EXPECT_EQ(again.Boxes().X1, "Auto");
}

TEST_F(CurveListTest, FifteenLinesLeaveNoRoomAndAllSurviveAGraphFile) {
    CurveListModel lines(g);
    for (int i = 0; i < 15; ++i) ASSERT_TRUE(lines.Add());
    EXPECT_FALSE(lines.CanAdd());
    EXPECT_FALSE(lines.Add());
    lines.Select(5);
    lines.Remove();
    ASSERT_TRUE(lines.Add());
    const EncodedGraphFile file = EncodeGraphFile("", graphTables(), {}, {});
    const GraphFileReading read = DecodeGraphFile(file.Bytes, {10, 4, {}});
    ASSERT_TRUE(read.ok()) << read.Error;
    EXPECT_EQ(read.Contents.Tables.Curves[1], slots()) << "every line, kept together from slot 1";
}

TEST_F(CurveListTest, TheFormulaBoxesShowWithoutChangingTheLineAndTheRangeBoxesKeepToTheAxis) {
    CurveListModel lines(g);
    lines.Add();
    slots()[1].Coefficients[1] = 0.1234567f;
    slots()[1].Coefficients[0] = -2.5f;
    lines.Select(1);
    EXPECT_EQ(lines.Boxes().Slope, "0.123");
    EXPECT_EQ(lines.Boxes().Sign, "-");
    EXPECT_EQ(lines.Boxes().Intercept, "2.5");
    EXPECT_EQ(slots()[1].Coefficients[1], 0.1234567f) << "showing never changes the line";
    lines.TypeSlope("2");
    EXPECT_EQ(slots()[1].Coefficients[1], 2);
    lines.TypeIntercept("2.5", "+");
    EXPECT_EQ(slots()[1].Coefficients[0], 2.5f);
    lines.TypeIntercept("2.5", "");
    EXPECT_EQ(slots()[1].Coefficients[0], 2.5f) << "an empty sign counts as +";
    EXPECT_EQ(CurveListModel::CheckSign("x", "-"), "-");
    EXPECT_EQ(CurveListModel::CheckSign("", "-"), "");
    EXPECT_EQ(CurveListModel::CheckSign("-", "+"), "-");

    struct Case {
        const char* typed;
        bool to;
        const char* shown;
        float stored;
    };
    const Case cases[] = {
        {"100", false, "Auto", -999}, {"100", true, "100", 100}, {"0", false, "0", 0},
        {"-1", true, "Auto", -999},   {"auto", false, "Auto", -999}, {"AUTO", true, "Auto", -999},
        {"50.5", false, "50.5", 50.5f},
    };
    for (const Case& c : cases) {
        slots()[1].XFrom = slots()[1].XTo = -999;
        const std::string shown = c.to ? lines.LeaveX2(c.typed, "Auto") : lines.LeaveX1(c.typed, "Auto");
        EXPECT_EQ(shown, c.shown) << c.typed << " " << c.to;
        EXPECT_EQ(c.to ? slots()[1].XTo : slots()[1].XFrom, c.stored) << c.typed << " " << c.to;
    }
    struct Width {
        const char* typed;
        const char* shown;
        int width;
    };
    for (const Width& w : {Width{"9.8", "9", 9}, Width{"10", "3", 3}, Width{"0.5", "3", 3}, Width{"1", "1", 1}}) {
        slots()[1].Width = 3;
        EXPECT_EQ(lines.LeaveWidth(w.typed, "3"), w.shown) << w.typed;
        EXPECT_EQ(slots()[1].Width, w.width) << w.typed;
    }
}

TEST_F(CurveListTest, CalculateFitsTheChosenPointsAndFillsTheStatisticsGrid) {
    CurveListModel lines(g);
    lines.Add();
    Points({{1, 2}, {2, 4}, {3, 6}});
    std::optional<StatisticsRows> rows = lines.Calculate(RegressionAll);
    ASSERT_TRUE(rows);
    EXPECT_FLOAT_EQ(slots()[1].Coefficients[0], 0);
    EXPECT_FLOAT_EQ(slots()[1].Coefficients[1], 2);
    EXPECT_EQ((*rows)[0], (std::array<std::string, 2>{"corr. coeff. (r)", "1.000"}));
    EXPECT_EQ((*rows)[1], (std::array<std::string, 2>{"Number of points", " 3"}));
    EXPECT_EQ((*rows)[2], (std::array<std::string, 2>{"Avg. X", " 2"}));
    EXPECT_EQ((*rows)[8], (std::array<std::string, 2>{"Std. Dev. X", " 1"}));
    EXPECT_EQ(lines.Boxes().Slope, "2.0");
    EXPECT_EQ(lines.Boxes().X1, "Auto");

    // A point at x = 0 is counted but left out of the fit.
    Points({{0, 5}, {1, 2}, {2, 4}, {3, 6}});
    rows = lines.Calculate(RegressionAll);
    ASSERT_TRUE(rows);
    EXPECT_EQ((*rows)[1][1], " 4");
    EXPECT_EQ((*rows)[2][1], " 1.5");
    EXPECT_FLOAT_EQ(slots()[1].Coefficients[1], 2);

    // Selected samples, and one group (the second visible one: group 4).
    Points({{1, 1}, {2, 3}, {3, 3}, {4, 7}});
    SelectLines(2, 2, true);
    SelectLines(4, 4, true);
    rows = lines.Calculate(RegressionSelected);
    ASSERT_TRUE(rows);
    EXPECT_FLOAT_EQ(slots()[1].Coefficients[1], 2) << "through (2, 3) and (4, 7)";
    graphTables().SymbolGroups[4].Visible = 1;
    Records().RecordTable[1].GroupNumber = 4;
    Records().RecordTable[3].GroupNumber = 4;
    rows = lines.Calculate(4);
    ASSERT_TRUE(rows);
    EXPECT_FLOAT_EQ(slots()[1].Coefficients[1], 1) << "through (1, 1) and (3, 3)";
}

TEST_F(CurveListTest, NoPointGivesTheLineYEqualsZeroWithTwoWarningsAndLogAxesFitLogarithms) {
    CurveListModel lines(g);
    lines.Add();
    slots()[1].Coefficients = {3, 3, 3, 0, 0, 0};
    std::optional<StatisticsRows> rows = lines.Calculate(RegressionAll);
    ASSERT_TRUE(rows);
    EXPECT_EQ(slots()[1].Coefficients[0], 0);
    EXPECT_EQ(slots()[1].Coefficients[1], 0);
    EXPECT_EQ(slots()[1].Coefficients[2], 0);
    EXPECT_EQ(ui->texts(), (std::vector<std::string>{"Statistic functions require more than 1 value",
                                                     "Statistic functions require more than 1 value"}));

    x().IsLog = -1;
    graphTables().YAxes[static_cast<std::size_t>(g)].IsLog = -1;
    Points({{10, 100}, {100, 10000}, {1000, 1000000}});
    double intercept = 0, slope = 0, r = 0;
    RegressionPoints points;
    ASSERT_TRUE(CalcRegression(g, RegressionAll, intercept, slope, r, points));
    EXPECT_EQ(points.xs, (std::vector<double>{0, 1, 2, 3}));
    EXPECT_NEAR(slope, 2, 1e-9);
    EXPECT_NEAR(intercept, 0, 1e-9);
}

}  // namespace
}  // namespace tembrel
