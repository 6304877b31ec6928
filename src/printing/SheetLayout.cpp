/*
 * Works out plot heights from the diagram type and computes the automatic grid. SuggestGrid
 * proposes columns and rows, ComputeGridLayout finds a square cell and the place of the first
 * plot, and PlaceOnGrid gives the plots their sizes and places from that result. Lengths are
 * centimetres with y upwards, so rows further down have smaller Y0.
 */
#include "printing/SheetLayout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/ByteCodec.h"
#include "base/NumberText.h"

namespace tembrel {

namespace {

// Height of an equilateral triangle with side 1, rounded.
constexpr float triangleHeight = 0.866f;
// An axis limit with this value counts as not set, so it gives no proportions.
constexpr float autoLimit = -999;

bool isTriangle(std::string_view t) {
    return t == "TERNARY" || t == "THERMOMETER2" || t == "THERMOMETER3" || t == "PIPER";
}

// Height over width of a map's data area; nothing when its limits give no proportions.
std::optional<double> mapProportions(const GraphAxis& x, const GraphAxis& y) {
    if (x.Start == autoLimit || x.End == autoLimit || y.Start == autoLimit || y.End == autoLimit) return std::nullopt;
    // The x range over the y range, which is why the caller divides by it: x 0 to 200 and y 0 to
    // 100 give 2, and a map 10 cm wide becomes 5 cm high. Equal y limits give infinity or NaN, and
    // one reversed axis a negative number; all are refused below.
    const double ratio = (static_cast<double>(x.End) - x.Start) / (static_cast<double>(y.End) - y.Start);
    if (!std::isfinite(ratio) || ratio <= 0) return std::nullopt;
    return ratio;
}

// Rounds towards minus infinity: 7.8 gives 7.5 and -0.2 gives -0.5.
double halfCmBelow(double v) { return std::floor(2 * v) / 2; }

}  // namespace

bool YLengthFollowsX(std::string_view diagramType) {
    const std::string t = TrimBlanks(diagramType);
    return isTriangle(t) || t == "DUROV" || t == "MAP";
}

std::optional<float> FollowingYLength(std::string_view diagramType, float xLength, const GraphAxis& xAxis,
                                      const GraphAxis& yAxis) {
    // An empty result means the type sets no height and the caller may choose one; a map without
    // usable proportions is square instead.
    const std::string t = TrimBlanks(diagramType);
    if (isTriangle(t)) return xLength * triangleHeight;
    if (t == "MAP") {
        if (std::optional<double> ratio = mapProportions(xAxis, yAxis)) return static_cast<float>(xLength / *ratio);
        return xLength;
    }
    if (t == "PIE" || t == "DUROV") return xLength;
    return std::nullopt;
}

GridCount SuggestGrid(std::size_t plots, int orientation) {
    GridCount g;
    if (plots == 0) g = {0, 0};
    else if (plots == 1) g = {1, 1};
    else if (plots == 2) g = {1, 2};
    else if (plots <= 4) g = {2, 2};
    else if (plots <= 6) g = {2, 3};
    else if (plots <= 8) g = {2, 4};
    else if (plots == 9) g = {3, 3};
    else if (plots <= 12) g = {3, 4};
    else g = {5, 5};
    // The table is for portrait: 5 plots give 2 columns by 3 rows there and 3 by 2 in landscape.
    if (orientation == 1) std::swap(g.Cols, g.Rows);
    return g;
}

// An area of 19 x 27.7 with a 2 by 2 grid and spacings of 2 leaves cells of 6.5 by 10.85, so Cell
// is 6.5; X is (19 - 15) / 2 = 2, the top 21.35 goes down to 21, and Y is 14.5.
std::optional<GridLayout> ComputeGridLayout(const AutoGrid& grid, PrintableArea area) {
    // Written as negations so that a NaN, which fails every comparison, is refused as well.
    if (!(grid.Cols >= 1) || !(grid.Rows >= 1) || !std::isfinite(grid.Cols) || !std::isfinite(grid.Rows) ||
        !std::isfinite(grid.ColSpacing) || !std::isfinite(grid.RowSpacing))
        return std::nullopt;
    const auto cols = static_cast<double>(RoundHalfEven(grid.Cols));
    const auto rows = static_cast<double>(RoundHalfEven(grid.Rows));
    const auto cs = static_cast<double>(RoundHalfEven(grid.ColSpacing));
    const auto rs = static_cast<double>(RoundHalfEven(grid.RowSpacing));
    // The cell divides by the boxes' numbers as typed, the spacings count whole.
    const double cellWidth = (area.Width - cs * (cols + 1)) / grid.Cols;
    const double cellHeight = (area.Height - rs * (rows + 1)) / grid.Rows;
    const double cell = halfCmBelow(std::min(cellWidth, cellHeight));
    // A cell below half a centimetre has been rounded down to 0 and ends here.
    if (!std::isfinite(cell) || cell <= 0) return std::nullopt;
    GridLayout layout;
    layout.Cell = cell;
    layout.X = halfCmBelow((area.Width - (cols * cell + cs * (cols - 1))) / 2);
    const double top = halfCmBelow(area.Height - (area.Height - rows * cell - rs * (rows - 1)) / 2);
    // Y is the bottom edge of the top row, as a plot's Y0 is.
    layout.Y = top - cell;
    return layout;
}

void PlaceOnGrid(const GridLayout& layout, const AutoGrid& grid, std::vector<SheetPlot>& plots,
                 const std::function<float(const SheetPlot&, float cell)>& yLength) {
    const auto cell = static_cast<float>(layout.Cell);
    // Sizes change for all plots, even those that find no place on the grid.
    for (SheetPlot& p : plots) {
        p.XLength = cell;
        p.YLength = yLength(p, cell);
    }
    const long long cols = RoundHalfEven(grid.Cols);
    const long long places = cols * RoundHalfEven(grid.Rows);
    // Fills row by row from the top left; plots beyond the last place keep their X0 and Y0. In the
    // example above the fourth plot has row 1 and column 1, so X0 is 10.5 and Y0 is 6. The
    // division needs at least one whole column, which a grid accepted by ComputeGridLayout has.
    for (std::size_t i = 0; i < plots.size() && static_cast<long long>(i) < places; ++i) {
        const auto row = static_cast<double>(static_cast<long long>(i) / cols);
        const auto col = static_cast<double>(static_cast<long long>(i) % cols);
        // Placed with the spacings as typed.
        plots[i].X0 = static_cast<float>(layout.X + col * layout.Cell + col * grid.ColSpacing);
        plots[i].Y0 = static_cast<float>(layout.Y - row * layout.Cell - row * grid.RowSpacing);
    }
}

}  // namespace tembrel
