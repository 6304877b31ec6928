// The arithmetic of plot places: grids suggested, the automatic layout, Y lengths by type, and
// the paper numberings.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "printing/PaperMapping.h"
#include "printing/SheetLayout.h"

namespace tembrel {
namespace {

// Counts read columns first: two plots stack as one column of two rows on portrait paper and stand
// side by side on landscape. The grid stops growing at 5 x 5, so the 26th plot has no cell of its
// own.
TEST(SheetLayoutTest, GridSuggestedByPlotCountIsSwappedInLandscape) {
    struct Case {
        std::size_t plots;
        GridCount portrait;
    };
    const Case cases[] = {{0, {0, 0}},  {1, {1, 1}},  {2, {1, 2}},  {3, {2, 2}}, {4, {2, 2}},
                          {5, {2, 3}},  {6, {2, 3}},  {7, {2, 4}},  {8, {2, 4}}, {9, {3, 3}},
                          {10, {3, 4}}, {12, {3, 4}}, {13, {5, 5}}, {26, {5, 5}}};
    for (const Case& c : cases) {
        EXPECT_EQ(SuggestGrid(c.plots, 0), c.portrait) << c.plots << " plots";
        EXPECT_EQ(SuggestGrid(c.plots, 1), (GridCount{c.portrait.Rows, c.portrait.Cols})) << c.plots << " plots";
    }
}

// Graphs are numbered from 1. The place of -7 marks a plot as not yet placed, so a test can tell
// which ones PlaceOnGrid moved.
std::vector<SheetPlot> plots(std::size_t n) {
    std::vector<SheetPlot> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = SheetPlot{static_cast<int>(i) + 1, -7, -7, 0, 0};
    return v;
}

// Y length equal to the cell whatever the plot, so no diagram type enters into the expected
// numbers.
float square(const SheetPlot&, float cell) { return cell; }

TEST(SheetLayoutTest, FourPlotsOnTheWorkedPageLieWhereTheHandComputationPutsThem) {
    const AutoGrid grid{2, 2, 2, 2};
    // A4 portrait less 1 cm on each side. Two columns leave three gaps of 2 across: (19 - 6) / 2 =
    // 6.5, and the height would allow 10.85, so the width decides. The block of 15 x 15 is
    // centred: its left edge is (19 - 15) / 2 = 2 and its top 6.35 + 15 = 21.35.
    const std::optional<GridLayout> layout = ComputeGridLayout(grid, PrintableArea{19, 27.7});
    ASSERT_TRUE(layout);
    EXPECT_DOUBLE_EQ(layout->Cell, 6.5);
    EXPECT_DOUBLE_EQ(layout->X, 2);
    EXPECT_DOUBLE_EQ(layout->Y, 14.5) << "top 21.35 rounded down to 21, less the cell";
    std::vector<SheetPlot> p = plots(4);
    PlaceOnGrid(*layout, grid, p, square);
    // Plots fill a row from left to right, then the row below. Y0 is a plot's bottom edge and
    // grows upwards, so the second row lies at 14.5 - 6.5 - 2 = 6.
    const float expected[4][2] = {{2, 14.5f}, {10.5f, 14.5f}, {2, 6}, {10.5f, 6}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(p[i].X0, expected[i][0]) << "plot " << i + 1;
        EXPECT_FLOAT_EQ(p[i].Y0, expected[i][1]) << "plot " << i + 1;
        EXPECT_FLOAT_EQ(p[i].XLength, 6.5f);
    }
}

TEST(SheetLayoutTest, SpacingsCountWholeInTheCellAndAsTypedInThePlaces) {
    // 2.5 rounds to 2 (halves to even): the cell is that of spacings 2, the places step 2.5.
    const AutoGrid grid{2, 2, 2.5, 2.5};
    const std::optional<GridLayout> layout = ComputeGridLayout(grid, PrintableArea{19, 27.7});
    ASSERT_TRUE(layout);
    EXPECT_DOUBLE_EQ(layout->Cell, 6.5);
    std::vector<SheetPlot> p = plots(4);
    PlaceOnGrid(*layout, grid, p, square);
    // The first plot still starts at 2 and 14.5, as with spacings of 2; only the step from plot to
    // plot is wider, 9 instead of 8.5.
    EXPECT_FLOAT_EQ(p[1].X0, 2 + 6.5f + 2.5f);
    EXPECT_FLOAT_EQ(p[2].Y0, 14.5f - 6.5f - 2.5f);
}

TEST(SheetLayoutTest, PlotsBeyondTheGridKeepTheirPlaceButTakeTheCell) {
    const AutoGrid grid{5, 5, 0.5, 0.5};
    const std::optional<GridLayout> layout = ComputeGridLayout(grid, PrintableArea{19, 27.7});
    ASSERT_TRUE(layout);
    std::vector<SheetPlot> p = plots(26);
    PlaceOnGrid(*layout, grid, p, square);
    // The 26th plot, one more than 5 x 5 holds: its corner is left alone, but its length is still
    // set.
    EXPECT_FLOAT_EQ(p[25].X0, -7);
    EXPECT_FLOAT_EQ(p[25].Y0, -7);
    EXPECT_FLOAT_EQ(p[25].XLength, static_cast<float>(layout->Cell));
    EXPECT_NE(p[24].X0, -7);
}

TEST(SheetLayoutTest, AGridWithoutRoomForACellLaysNothingOut) {
    // Each of these would divide by zero or give cells of no size.
    const struct {
        AutoGrid grid;
        // A spacing of 9 needs 27 cm for its three gaps, more than the 19 there are. The NaN case
        // matters because NaN compares false with everything, so a check for a cell of zero or
        // less would let it through.
        PrintableArea area;
    } cases[] = {{{0, 2, 2, 2}, {19, 27.7}},
                 {{2, 0, 2, 2}, {19, 27.7}},
                 {{0.4, 2, 2, 2}, {19, 27.7}},
                 {{2, 2, 9, 2}, {19, 27.7}},
                 {{2, 2, 2, 2}, {0, 27.7}},
                 {{2, 2, 2, 2}, {19, -3}},
                 {{2, 2, std::numeric_limits<double>::quiet_NaN(), 2}, {19, 27.7}}};
    for (const auto& c : cases)
        EXPECT_FALSE(ComputeGridLayout(c.grid, c.area))
            << c.grid.Cols << " x " << c.grid.Rows << " spacing " << c.grid.ColSpacing << " on " << c.area.Width;
}

TEST(SheetLayoutTest, YLengthFollowsXByDiagramType) {
    GraphAxis x, y;
    x.Start = 0, x.End = 200, y.Start = 100, y.End = 200;  // a map twice as wide as high
    struct Case {
        const char* type;
        std::optional<float> y;
        bool boxDisabled;
    };
    // 8.66 is the height of an equilateral triangle with sides of 10. The map gets 10 x 100 / 200
    // = 5. PIE has a following length although YLengthFollowsX is false for it, so the two
    // functions can't be replaced by one. No value means X doesn't determine the Y length.
    const Case cases[] = {{"TERNARY", 8.66f, true},
                          {"THERMOMETER2", 8.66f, true},
                          {"THERMOMETER3", 8.66f, true},
                          {"PIPER", 8.66f, true},
                          {"DUROV", 10, true},
                          {"MAP", 5, true},
                          {"PIE", 10, false},
                          {"SCATTER", std::nullopt, false},
                          {"SCHOELLER", std::nullopt, false},
                          {"THERMOMETER1", std::nullopt, false}};
    for (const Case& c : cases) {
        const std::optional<float> got = FollowingYLength(c.type, 10, x, y);
        // Must stop the test on a mismatch, since the comparison below reads both optionals after
        // checking only one.
        ASSERT_EQ(got.has_value(), c.y.has_value()) << c.type;
        if (got) {
            EXPECT_NEAR(*got, *c.y, 1e-5) << c.type;
        }
        EXPECT_EQ(YLengthFollowsX(c.type), c.boxDisabled) << c.type;
    }
}

TEST(SheetLayoutTest, AMapWithoutProportionsIsSquare) {
    GraphAxis x, y;
    const struct {
        // Empty ranges, a reversed one and limits of -999 all fall back to Y = X. Taken as an
        // ordinary limit, the -999 in the fourth case would give a height of 7 x 1019 / 10, about
        // 713.
        float xs, xe, ys, ye;
    } limits[] = {{0, 10, 5, 5}, {3, 3, 0, 10}, {-999, -999, -999, -999}, {0, 10, -999, 20}, {10, 0, 0, 10}};
    for (const auto& l : limits) {
        x.Start = l.xs, x.End = l.xe, y.Start = l.ys, y.End = l.ye;
        const std::optional<float> got = FollowingYLength("MAP", 7, x, y);
        ASSERT_TRUE(got);
        EXPECT_FLOAT_EQ(*got, 7) << l.xs << " " << l.xe << " " << l.ys << " " << l.ye;
    }
}

TEST(SheetLayoutTest, PaperPositionsAndPrinterCodesMapOnlyWithinTheList) {
    // The printer's code for each list position, counted from 1. The order is not ascending, so
    // both directions need a lookup.
    const int codes[13] = {1, 5, 7, 3, 4, 6, 14, 8, 9, 11, 12, 13, 15};
    for (int pos = 1; pos <= 13; ++pos) {
        EXPECT_EQ(PreviewToPrinterPaper(pos), codes[pos - 1]);
        EXPECT_EQ(PrinterToPreviewPaper(codes[pos - 1]), pos);
    }
    // 2 and 10 lie between valid codes: a range check alone would accept them.
    for (int code : {0, 2, 10, 16, 256, -1}) EXPECT_FALSE(PrinterToPreviewPaper(code)) << code;
    for (int pos : {0, 14, -9}) EXPECT_FALSE(PreviewToPrinterPaper(pos)) << pos;
    // The texts are indexed from 0, so index 8 is position 9.
    EXPECT_STREQ(PaperListTexts[8], "A4, 210 x 297 mm");
    EXPECT_STREQ(PaperListTexts[4], " Ledger, 17 x 11 in. ");

    EXPECT_EQ(FirstSheetPaper(9, true), 9) << "the printer's paper first";
    // The argument is a printer code, not a list position: position 2 exists, code 2 does not.
    EXPECT_EQ(FirstSheetPaper(2, false), PaperA4) << "a paper outside the list";
    EXPECT_EQ(FirstSheetPaper(std::nullopt, true), PaperLetter) << "no printer, inches";
}

}  // namespace
}  // namespace tembrel
