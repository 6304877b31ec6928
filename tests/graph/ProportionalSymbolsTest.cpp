// The Auto ends of the proportional range, and the size and grey of one value.
#include <gtest/gtest.h>

#include <vector>

#include "graph/GraphTables.h"
#include "graph/ProportionalSymbols.h"

namespace tembrel {
namespace {

PlotPoint Point(float value, std::int16_t valid = -1) { return {.PropValue = value, .Valid = valid}; }

struct RangeCase {
    const char* name;
    float start, end;
    std::vector<PlotPoint> points;  // entry 0 belongs to no sample
    float wantStart, wantEnd;
};

const RangeCase kRanges[] = {
    {"a typed end stays", AutoEnd, 50, {Point(99), Point(3), Point(7), Point(1)}, 1, 50},
    {"both Auto", AutoEnd, AutoEnd, {Point(0), Point(5), Point(4), Point(3)}, 3, 5},
    {"nothing Auto", 2, 9, {Point(0), Point(50)}, 2, 9},
    {"missing values and entries not plotted do not count", AutoEnd, AutoEnd,
     {Point(0), Point(-999), Point(4), Point(-5, 0), Point(8), Point(100, 0)}, 4, 8},
    {"negative values count from the first", AutoEnd, AutoEnd, {Point(0), Point(-20), Point(-40)}, -40, -20},
    {"no value: the ends stay Auto", AutoEnd, AutoEnd, {Point(0), Point(-999), Point(7, 0)}, AutoEnd, AutoEnd},
};

TEST(ProportionalSymbols, SetPropParFillsOnlyTheAutoEndsFromPlottedValues) {
    for (const RangeCase& c : kRanges) {
        SCOPED_TRACE(c.name);
        ResetGraphTables();
        graphTables().ResizeSlots(1, 4);
        GraphState& state = graphTables().GraphStates[1];
        state.PropStart = c.start;
        state.PropEnd = c.end;
        SetPropPar(1, c.points);
        EXPECT_EQ(state.PropStart, c.wantStart);
        EXPECT_EQ(state.PropEnd, c.wantEnd);
    }
    ResetGraphTables();
}

TEST(ProportionalSymbols, SizesAreHeldBetweenTheBoundsAndNeverDivideByZero) {
    GraphState state;
    state.PropEnd = 100;
    state.MaxSymbolSize = 0.2f;
    state.MinSymbolSize = 0.05f;
    EXPECT_FLOAT_EQ(ProportionalSize(state, 10), 0.05f);  // 0.02 held at the lower bound
    EXPECT_FLOAT_EQ(ProportionalSize(state, 250), 0.2f);  // 0.5 held at the upper bound
    EXPECT_FLOAT_EQ(ProportionalSize(state, 50), 0.1f);
    EXPECT_FLOAT_EQ(ProportionalLabelSize(state, 10), 0.02f);  // no lower bound for the label
    for (float end : {0.0f, -5.0f, AutoEnd}) {
        state.PropEnd = end;
        EXPECT_FLOAT_EQ(ProportionalSize(state, 10), 0.05f) << end;
        EXPECT_FLOAT_EQ(ProportionalLabelSize(state, 10), 0) << end;
    }
}

TEST(ProportionalSymbols, GreyShadesAreDarkForHighValues) {
    GraphState state;
    state.PropStart = 0;
    state.PropEnd = 100;
    const std::pair<float, Colour> shades[] = {
        {0, kWhite}, {-10, kWhite}, {50, 0x808080},  // 127.5 to the even 128
        {100, kBlack}, {150, kBlack}, {10, 0xE6E6E6},  // 229.5 to 230
    };
    for (const auto& [value, colour] : shades) EXPECT_EQ(GreyShade(state, value), colour) << value;
    // One listed sample, or equal values: an empty range draws every sample black.
    state.PropEnd = 0;
    EXPECT_EQ(GreyShade(state, 0), kBlack);
    state.PropStart = 50;
    EXPECT_EQ(GreyShade(state, 10), kBlack);
}

}  // namespace
}  // namespace tembrel
