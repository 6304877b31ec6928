#include "chemistry/Regression.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "OneBasedValues.h"
#include "ScriptedUserInterface.h"

namespace tembrel {
namespace {

using testing::ScopedScriptedUI;

struct Fit {
    bool ok = false;
    double intercept = -7, slope = -7, r = -7, pairs = -7;  // -7: left as the caller passed it
};

Fit FitLine(std::initializer_list<double> xs, std::initializer_list<double> ys) {
    Fit f;
    f.ok = LinearRegression(OneBased(xs), OneBased(ys), f.intercept, f.slope, f.r, f.pairs);
    return f;
}

TEST(LinearRegression, ReproducesAPublishedWorkedExample) {
    // Anscombe (1973), "Graphs in statistical analysis", The American Statistician 27(1), data
    // set I: published line y = 3.00 + 0.500 x, correlation coefficient 0.816, 11 observations.
    const Fit f = FitLine({10, 8, 13, 9, 11, 14, 6, 4, 12, 7, 5},
                          {8.04, 6.95, 7.58, 8.81, 8.33, 9.96, 7.24, 4.26, 10.84, 4.82, 5.68});
    ASSERT_TRUE(f.ok);
    EXPECT_NEAR(f.slope, 0.500, 0.0005);    // published 0.500 (0.5000909 unrounded)
    EXPECT_NEAR(f.intercept, 3.00, 0.005);  // published 3.00 (3.0000909 unrounded)
    EXPECT_NEAR(f.r, 0.816, 0.0005);        // published 0.816 (0.8164205 unrounded)
    EXPECT_EQ(f.pairs, 11);
}

TEST(LinearRegression, UsesOnlyPairsWithBothValuesPresentAndNotZero) {
    struct Case {
        std::initializer_list<double> xs, ys;
        bool ok;
        double intercept, slope, r, pairs;
    };
    const Case cases[] = {
        {{1, 2, 3}, {2, 4, 6}, true, 0, 2, 1, 3},
        {{0, 1, 2}, {5, 6, 7}, true, 5, 1, 1, 2},  // (0, 5) left out
        {{1, -999, 2, 3}, {9, 4, -999, 7}, true, 10, -1, -1, 2},
        {{1, 2}, {3, -999}, false, -7, -7, -7, 1},  // one pair: no line
        {{0, -999}, {4, 5}, true, -7, -7, 0, 0},    // no pair: r 0, line untouched
        {{}, {}, true, -7, -7, 0, 0},
        {{-1, 1}, {2, 4}, true, 3, 1, 1, 2},           // x values summing to 0 still fit
        {{-2, -1, 3}, {-4, -2, 6}, true, 0, 2, 1, 3},  // and y values too
        {{4500000, 4500010, 4500020}, {1, 2, 3}, true, -449999, 0.1, 1, 3},
    };
    for (const Case& c : cases) {
        const Fit f = FitLine(c.xs, c.ys);
        EXPECT_EQ(f.ok, c.ok);
        EXPECT_NEAR(f.intercept, c.intercept, 1e-6);
        EXPECT_NEAR(f.slope, c.slope, 1e-9);
        EXPECT_NEAR(f.r, c.r, 1e-12);
        EXPECT_EQ(f.pairs, c.pairs);
    }
}

TEST(LinearRegression, EqualValuesCannotBeFittedAndAreReported) {
    ScopedScriptedUI ui;
    Fit f = FitLine({2, 2, 2}, {1, 2, 3});
    EXPECT_FALSE(f.ok);
    EXPECT_EQ(f.slope, -7);
    EXPECT_EQ(f.intercept, -7);

    // Equal y values give the line but no r.
    f = FitLine({1, 2, 3}, {0.1, 0.1, 0.1});
    EXPECT_FALSE(f.ok);
    EXPECT_NEAR(f.slope, 0, 1e-12);
    EXPECT_NEAR(f.intercept, 0.1, 1e-12);
    EXPECT_EQ(f.r, -7);

    const std::string failure = "Error in function LinearRegression: Division by zero";
    EXPECT_EQ(ui->texts(), (std::vector<std::string>{failure, failure}));
    EXPECT_EQ(ui->messages[0].style, mb::Critical);
}

TEST(LinearRegression, FewerYValuesThanXValuesAreReported) {
    ScopedScriptedUI ui;
    double a = 0, b = 0, r = 0, n = -1;
    EXPECT_FALSE(LinearRegression(OneBased({1, 2, 3}), OneBased({1, 2}), a, b, r, n));
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"Error in function LinearRegression: Subscript out of range"});
}

}  // namespace
}  // namespace tembrel
