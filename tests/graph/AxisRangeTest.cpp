// The Auto values of an axis from its data, the tick-label formats and the check of typed limits.
#include "graph/AxisRange.h"

#include <gtest/gtest.h>

#include "ScriptedUserInterface.h"
#include "graph/CheckAxes.h"
#include "graph/DrawingContext.h"

namespace tembrel {
namespace {

using testing::ScopedScriptedUI;

// Checks how an axis gets its limits, step, scale, number format and linear or logarithmic state
// from stored settings and data. A test writes points or extremes and the axis of graph 1 into the
// global tables, calls AutoAxis and reads the same axis back; Points_MaxMin, AutoFormat and
// CheckAxes are also tried by themselves. The value -999 marks an Auto limit here and a missing
// coordinate in the points. The table-driven axis tests call SetUp again for each case, so no case
// starts from the axis another one left.
constexpr float Auto = -999;

class AxisRangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGraphTables();
        ResetDrawing();
        graphTables().ResizeSlots(1, 10);
    }
    void TearDown() override { ResetGraphTables(); }
    // Graph 1's points: one valid point per value on both coordinates, and one left out.
    static void Points(const std::vector<float>& values) {
        // Row 0 and point 0 are mere placeholders, as graphs and points count from 1.
        auto& row = graphTables().PlotPoints;
        row.assign(2, std::vector<PlotPoint>(1));
        for (float v : values) row[1].push_back({.DataX = v, .DataY = v, .Valid = -1});
        // If the Valid flag were ignored, this point would pull the minimum down to -500 and
        // change the expected start.
        row[1].push_back({.DataX = -500, .DataY = -500, .Valid = 0});
    }

    ScopedScriptedUI ui;
};

TEST_F(AxisRangeTest, PointsMaxMinTakesTheValidPresentValuesOfOneAxis) {
    auto& rows = graphTables().PlotPoints;
    rows.assign(2, std::vector<PlotPoint>(1));
    rows[1].push_back({.DataX = 2, .DataY = 40, .Valid = -1});
    rows[1].push_back({.DataX = -999, .DataY = 10, .Valid = -1});  // a missing X value
    rows[1].push_back({.DataX = 9, .DataY = -3, .Valid = -1});
    rows[1].push_back({.DataX = 50, .DataY = 90, .Valid = 0});
    float most = 0, least = 0;
    // On X the values 2 and 9 remain: -999 is missing and 50 belongs to a point that isn't valid.
    // The axis letter is accepted in either case.
    Points_MaxMin(rows, 1, "x", most, least);
    EXPECT_EQ(most, 9);
    EXPECT_EQ(least, 2);
    Points_MaxMin(rows, 1, "Y", most, least);
    EXPECT_EQ(most, 40);
    EXPECT_EQ(least, -3);
    // Map coordinates beyond a million are their own minimum.
    rows[1] = {PlotPoint{}, PlotPoint{.DataX = 3512345, .Valid = -1}, PlotPoint{.DataX = 3587000, .Valid = -1}};
    Points_MaxMin(rows, 1, "X", most, least);
    EXPECT_EQ(least, 3512345);
    // With the placeholder alone no value is found and the two search limits come back, the
    // maximum below the minimum. Callers can tell an empty graph by that.
    rows[1].resize(1);
    Points_MaxMin(rows, 1, "X", most, least);
    EXPECT_EQ(most, -1000000);
    EXPECT_EQ(least, 1000000);
}

TEST_F(AxisRangeTest, AutoFormatFollowsItsTable) {
    // In these cases mode 1 takes the decimals from the step, or from the start if the step has
    // none; mode 2 gives a plain exponent form; modes 3 and 0 go by the size of the value, with
    // exponents from 100000 on.
    struct Case {
        float value, start, step;
        int mode;
        const char* format;
    };
    const Case cases[] = {
        {0, 0, 0.25f, 1, "0.00"},    // ".25": two decimals
        {0, 0.5f, 10, 1, "0.0"},     // the step has none: the start's
        {0, 0, 10, 1, "0"},          // neither has any
        {0, 0, 1e-5f, 1, "0.00000"},  // " 1E-05" is 0.00001
        {0, 0, 1.5e-5f, 1, "0.000000"},
        {0, 0, 2e7f, 1, "0"},        // " 2E+07" has no decimal
        {5, 1, 2, 2, "0e+0"},
        {250000, 0, 0, 3, "0.###e+0"},
        {0, 0, 0, 3, "0.###e+0"},
        {-50, 0, 0, 3, "0.0"},
        {100, 0, 0, 3, "0.0"},
        {0.05f, 0, 0, 3, "0.###"},   // 1 + |Int(log10 0.05)| = 1 + 2
        {0.5f, 0, 0, 3, "0.##"},
        {500, 0, 0, 3, "0"},
        {99999, 0, 0, 3, "0"},
        {100000, 0, 0, 0, "0.###e+0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutoFormat(c.value, c.start, c.step, c.mode), c.format)
            << c.value << " " << c.start << " " << c.step << " " << c.mode;
}

TEST_F(AxisRangeTest, AutoAxesLieAroundTheirData) {
    // An Auto step on a linear axis is a fifth of the range: 0 to 50 gives 10, 1 to 10 gives 1.8.
    // On a logarithmic axis Start and End hold exponents: 0.02 has the logarithm -1.7 and 350 has
    // 2.54, so the axis runs from -2 to 3 by 1. The last two fields default to a linear axis and
    // no beep.
    struct Case {
        const char* what;
        AxisLetter letter;
        std::vector<float> data;
        std::int16_t isLog;
        float start, end, step;  // as given: Auto or a value
        float wantStart, wantEnd, wantStep;
        const char* wantFormat;
        std::int16_t wantLog = 0;
        int beeps = 0;
    };
    const Case cases[] = {
        {"0.3 to 47: u = 10", AxisLetter::X, {0.3f, 12, 47}, 0, Auto, Auto, Auto, 0, 50, 10, "0"},
        {"X start 1 becomes 0", AxisLetter::X, {1.5f, 9}, 0, Auto, Auto, Auto, 0, 10, 2, "0"},
        {"Y start 1 stays", AxisLetter::Y, {1.5f, 9}, 0, Auto, Auto, Auto, 1, 10, 1.8f, "0.0"},
        {"an end on the maximum goes one step on", AxisLetter::Y, {12, 40}, 0, Auto, Auto, Auto, 10, 50, 8, "0"},
        {"one value: u = 1", AxisLetter::X, {3, 3}, 0, Auto, Auto, Auto, 3, 4, 0.2f, "0.0"},
        {"no valid point", AxisLetter::X, {}, 0, Auto, Auto, Auto, 1000000, 2000000, 200000, "0"},
        {"decades around 0.02 to 350", AxisLetter::Y, {0.02f, 350}, -1, Auto, Auto, Auto, -2, 3, 1, "", -1},
        {"a logarithmic Y axis meeting 0 turns linear", AxisLetter::Y, {0, 350}, -1, Auto, Auto, Auto, 0, 400, 80,
         "0", 0, 1},
        {"a logarithmic X axis turns linear silently", AxisLetter::X, {-2, 7}, -1, Auto, Auto, Auto, -2, 8, 2, "0"},
        {"200 intervals are too many", AxisLetter::X, {5}, 0, 0, 100, 0.5f, 0, 100, 20, "0"},
        {"a step of 0.04 keeps its decimals", AxisLetter::X, {0.1f}, 0, 0, 0.2f, Auto, 0, 0.2f, 0.04f, "0.00"},
        {"all data at 0 gets a range", AxisLetter::X, {0, 0}, 0, Auto, Auto, Auto, 0, 1, 0.2f, "0.0"},
        {"a negative start doubles back to 0", AxisLetter::X, {}, 0, -4, -6, 1, -4, 0, 1, "0"},
        {"a stored step of 0 counts as Auto", AxisLetter::X, {}, 0, 0, 10, 0, 0, 10, 2, "0"},
        {"a negative step counts as Auto", AxisLetter::X, {}, 0, 0, 10, -5, 0, 10, 2, "0"},
        {"map coordinates of millions of metres", AxisLetter::X, {3512345, 3587000}, 0, Auto, Auto, Auto, 3510000,
         3590000, 16000, "0"},
    };
    for (const Case& c : cases) {
        // Fresh tables for this case. The axis reference below must be taken after this call,
        // because the reset rebuilds the tables it points into.
        SetUp();
        ui->beeps = 0;
        Points(c.data);
        GraphAxis& a = c.letter == AxisLetter::X ? graphTables().XAxes[1] : graphTables().YAxes[1];
        a.IsLog = c.isLog;
        a.Start = c.start;
        a.End = c.end;
        a.MajorStep = c.step;
        a.Length = 1000;
        a.Format = "Auto";
        AutoAxis(1, c.letter, graphTables().PlotPoints, "Refresh_Scatter");
        EXPECT_FLOAT_EQ(a.Start, c.wantStart) << c.what;
        EXPECT_FLOAT_EQ(a.End, c.wantEnd) << c.what;
        EXPECT_FLOAT_EQ(a.MajorStep, c.wantStep) << c.what;
        // Scale is data units per unit of length: 0 to 50 over 1000 gives 0.05.
        EXPECT_FLOAT_EQ(a.Scale, (c.wantEnd - c.wantStart) / 1000) << c.what;
        EXPECT_EQ(a.Format, c.wantFormat) << c.what;
        EXPECT_EQ(a.IsLog, c.wantLog) << c.what;
        EXPECT_EQ(ui->beeps, c.beeps) << c.what;
    }
    // The scripted interface outlives the repeated SetUp calls, so this covers all cases together:
    // turning linear may beep but shows no message.
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(AxisRangeTest, TheLinearRuleKeepsAStartOf1AndNeverALogarithm) {
    struct Case {
        const char* what;
        AxisLetter letter;
        // The maximum comes first, then the minimum. For {25, 0} the unit is 10 and the end the
        // next ten above, 30.
        AxisExtremes data;
        float wantStart, wantEnd;
    };
    // Data 1.5 to 9: u = 1, Start 1 (not 0 as on a scatter's X axis), End 10.
    const Case cases[] = {{"X from 1.5 to 9", AxisLetter::X, {9, 1.5f}, 1, 10},
                          // A logarithmic axis is made linear without a beep, data above 0 or not:
                          // 0 to 7 counts, u = 1, End 8.
                          {"Y of class counts", AxisLetter::Y, {7, 0}, 0, 8},
                          {"Y of percentages", AxisLetter::Y, {25, 0}, 0, 30}};
    for (const Case& c : cases) {
        SetUp();
        ui->beeps = 0;
        GraphAxis& a = c.letter == AxisLetter::X ? graphTables().XAxes[1] : graphTables().YAxes[1];
        // The axis is set logarithmic in each case, to show that the Linear rule overrides it.
        a.IsLog = -1;
        a.Start = a.End = a.MajorStep = Auto;
        a.Length = 1000;
        a.Format = "Auto";
        // This overload takes the extremes directly, so no points are needed.
        AutoAxis(1, c.letter, c.data, AutoAxisRule::Linear, "Refresh_Histo");
        EXPECT_FLOAT_EQ(a.Start, c.wantStart) << c.what;
        EXPECT_FLOAT_EQ(a.End, c.wantEnd) << c.what;
        EXPECT_EQ(a.IsLog, 0) << c.what;
        EXPECT_EQ(ui->beeps, 0) << c.what;
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(AxisRangeTest, AZeroLengthShowsTheCallersMessageAndTheOtherStepsRun) {
    Points({1, 9});
    GraphAxis& a = graphTables().YAxes[1];
    a.Start = a.End = a.MajorStep = Auto;
    a.Format = "Auto";
    // The length is still 0 from the reset, so the scale can't be worked out. The step (10 - 1) /
    // 5 = 1.8 and its format are set all the same, and the message carries the name passed in.
    AutoAxis(1, AxisLetter::Y, graphTables().PlotPoints, "Refresh_Histo");
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"Error in function Refresh_Histo: Division by zero"});
    EXPECT_FLOAT_EQ(a.MajorStep, 1.8f);
    EXPECT_EQ(a.Format, "0.0");
}

TEST_F(AxisRangeTest, CheckAxesWantsEachEndAboveItsStartOrAuto) {
    struct Case {
        // Start and end texts of X, then of Y; one bad pair is enough to refuse. A number is read
        // from the front of the text, so "2 mg" counts as 2 and "1e2" as 100.
        const char *xs, *xe, *ys, *ye;
        bool ok;
    };
    const Case cases[] = {
        {"Auto", "Auto", "0", "10", true},
        {"Auto", "-5", "0", "10", true},  // "Auto" in either text passes the pair
        {"10", "5", "0", "10", false},
        {"0", "10", "5", "5", false},
        {"auto", "auto", "0", "10", false},  // both read 0
        {"0.5", "1.25", "-3", "x", true},    // "x" reads 0, above -3
        {"2 mg", "10 mg", "0", "1e2", true},
    };
    for (const Case& c : cases) {
        ui->messages.clear();
        EXPECT_EQ(CheckAxes(c.xs, c.xe, c.ys, c.ye), c.ok) << c.xs << " " << c.xe << " " << c.ys << " " << c.ye;
        if (c.ok) {
            EXPECT_TRUE(ui->messages.empty());
        } else {
            // ASSERT and not EXPECT: with an empty list the lines below would read past its end.
            ASSERT_EQ(ui->messages.size(), 1u);
            EXPECT_EQ(ui->messages[0].text, "Axes start >= Axes end");
            EXPECT_EQ(ui->messages[0].style, mb::Exclamation);
            EXPECT_EQ(ui->messages[0].title, ProductName);
        }
    }
}

}  // namespace
}  // namespace tembrel
