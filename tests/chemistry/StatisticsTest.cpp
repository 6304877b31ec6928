#include "chemistry/Statistics.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "OneBasedValues.h"
#include "ScriptedUserInterface.h"

namespace tembrel {
namespace {

using testing::ScopedScriptedUI;

TEST(Log10, IsTheNaturalLogarithmOverLnTenAndZeroForNoPositiveValue) {
    EXPECT_NEAR(log10(0.05), -1.30103, 1e-6);
    EXPECT_EQ(log10(100), 2.0);
    // Not 3: axis rounding takes the decade of a range of 1000 as 2.
    EXPECT_EQ(log10(1000), 2.9999999999999996);
    EXPECT_EQ(log10(0), 0.0);
    EXPECT_EQ(log10(-5), 0.0);
}

TEST(NextToVal, RoundsToTheDecadeStepOfTheRange) {
    struct Case {
        float value, max, min;
        int direction, log;
        float expected;
    };
    const Case cases[] = {
        {45.3f, 45.3f, 8.3f, 1, 0, 50},  // step 10
        {8.3f, 45.3f, 8.3f, -1, 0, 0},
        {50, 50, 8, 1, 0, 60},             // on a step: still one step up
        {-3.2f, 5, -3.2f, -1, 0, -4},      // step 1, Int rounds towards minus infinity
        {0.05f, 1, 0.01f, -1, -1, 0.01f},  // logarithmic axis
        {0.05f, 1, 0.01f, 1, -1, 0.1f},
        {0, 10, 0, 1, 0, 0},
        {7, 10, 0, 0, 0, 10},         // nearer of 0 and 10
        {5, 10, 0, 0, 0, 0},          // a tie takes the lower
        {3, 3, 3, 1, 0, 4},           // no range: step 1
        {1000, 1000, 0, 1, 0, 1100},  // range 1000 has the decade 2: step 100
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(NextToVal(c.value, c.max, c.min, c.direction, c.log), c.expected)
            << c.value << " " << c.max << " " << c.min << " " << c.direction << " " << c.log;
}

TEST(NextToVal, AResultBeyondASingleIsReportedAndGivesZero) {
    ScopedScriptedUI ui;
    EXPECT_EQ(NextToVal(3e38f, 3e38f, -3e38f, 1, 0), 0.0f);
    ASSERT_EQ(ui->texts(), std::vector<std::string>{"Error in function NextToVal: Overflow"});
}

TEST(MaxMin, TakesThePresentValuesOrGivesTheStartValuesWithoutAny) {
    struct Case {
        std::vector<double> values;
        float maximum, minimum;
    };
    const Case cases[] = {
        {OneBased({3, -999, 7}), 7, 3},
        {OneBased({-999}), -1000000, 1000000},
        {OneBased({}), -1000000, 1000000},
        {{}, -1000000, 1000000},
        // Values beyond the old start values: map coordinates in metres, negative depths.
        {OneBased({4500000, 4512000.5, -999, 4499000}), 4512000.5f, 4499000},
        {OneBased({-1500, -989.5, -3000}), -989.5f, -989.5f},
    };
    for (const Case& c : cases) {
        float maximum = 0;
        float minimum = 0;
        MaxMin(c.values, maximum, minimum);
        EXPECT_FLOAT_EQ(maximum, c.maximum);
        EXPECT_FLOAT_EQ(minimum, c.minimum);
    }
}

struct Summary {
    float mean = -1, minimum = -1, maximum = -1, deviation = -1;
};

Summary Summarise(const std::vector<double>& values, int count) {
    Summary s;
    Statistics(values, s.mean, s.minimum, s.maximum, s.deviation, count);
    return s;
}

TEST(Statistics, MeanExtremesAndSampleStandardDeviation) {
    ScopedScriptedUI ui;
    Summary s = Summarise(OneBased({1, 2, 3}), 3);
    EXPECT_FLOAT_EQ(s.mean, 2);
    EXPECT_FLOAT_EQ(s.minimum, 1);
    EXPECT_FLOAT_EQ(s.maximum, 3);
    EXPECT_FLOAT_EQ(s.deviation, 1);

    // Brine TDS in mg/l: the minimum is the smallest value, whatever its size.
    s = Summarise(OneBased({200000, 300000}), 2);
    EXPECT_FLOAT_EQ(s.minimum, 200000);
    EXPECT_FLOAT_EQ(s.maximum, 300000);
    EXPECT_FLOAT_EQ(s.mean, 250000);
    EXPECT_NEAR(s.deviation, 70710.68, 0.01);

    // Without a present value the extremes are missing; values just above -990 are present.
    s = Summarise(OneBased({-2000, -5000}), 2);
    EXPECT_FLOAT_EQ(s.maximum, -999);
    EXPECT_FLOAT_EQ(s.minimum, -999);
    s = Summarise(OneBased({-980, -985}), 2);
    EXPECT_FLOAT_EQ(s.maximum, -980);
    EXPECT_FLOAT_EQ(s.minimum, -985);

    // Equal values: no spread, and no square root of a rounding error below 0.
    s = Summarise(OneBased({0.1, 0.1, 0.1}), 3);
    EXPECT_FLOAT_EQ(s.deviation, 0);
    EXPECT_TRUE(ui->messages.empty());
}

TEST(Statistics, MissingValuesAreSkippedButTheGivenCountDivides) {
    Summary s = Summarise(OneBased({2, -999, 4}), 3);
    EXPECT_FLOAT_EQ(s.minimum, 2);
    EXPECT_FLOAT_EQ(s.maximum, 4);
    EXPECT_FLOAT_EQ(s.mean, 2);       // 6 / 3
    EXPECT_FLOAT_EQ(s.deviation, 2);  // (20 - 36 / 3) / 2 = 4
}

TEST(Statistics, FewerThanTwoValuesWarnAndLeaveTheResults) {
    ScopedScriptedUI ui;
    const Summary s = Summarise(OneBased({5}), 1);
    EXPECT_EQ(s.mean, -1);
    EXPECT_EQ(s.minimum, -1);
    EXPECT_EQ(s.maximum, -1);
    EXPECT_EQ(s.deviation, -1);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Statistic functions require more than 1 value");
    EXPECT_EQ(ui->messages[0].style, mb::Exclamation);
    EXPECT_EQ(ui->messages[0].title, "Tembrel");
}

TEST(Statistics, ACountBeyondTheValuesIsReportedAndReadsWhatThereIs) {
    ScopedScriptedUI ui;
    const Summary s = Summarise(OneBased({1, 3}), 4);
    EXPECT_FLOAT_EQ(s.maximum, 3);
    EXPECT_FLOAT_EQ(s.mean, 1);  // 4 / 4
    ASSERT_EQ(ui->texts(), std::vector<std::string>{"Error in sub Statistics: Subscript out of range"});
}

}  // namespace
}  // namespace tembrel
