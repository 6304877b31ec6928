#pragma once
// The arithmetic of plot places: how a plot's Y length follows its X length by diagram type, the
// grid suggested for a number of plots, and the automatic layout of the plots on that grid.
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "graph/GraphRecords.h"
#include "printing/Sheet.h"

namespace tembrel {

// Types whose Y length is fixed by their X length: the Y Length box is disabled for them.
bool YLengthFollowsX(std::string_view diagramType);

// The Y length a plot of the type takes when its X length is set: triangles and the Piper
// diagram 0.866 x, a map the proportions of its axis limits (square when they give none), the
// Durov and pie diagrams square; nothing for the types whose Y length stays as it is.
std::optional<float> FollowingYLength(std::string_view diagramType, float xLength, const GraphAxis& xAxis,
                                      const GraphAxis& yAxis);

struct GridCount {
    int Cols = 0;
    int Rows = 0;
    bool operator==(const GridCount&) const = default;
};
// Columns and rows for a number of plots; swapped in landscape.
GridCount SuggestGrid(std::size_t plots, int orientation);

// Where the grid lies: the cell size and the left edge and bottom of the first row, cm.
struct GridLayout {
    double Cell = 0;
    double X = 0;
    double Y = 0;
};
// Nothing when the grid leaves no room for a cell (columns or rows below 1, or spacings and
// margins that leave a cell of 0 or less).
std::optional<GridLayout> ComputeGridLayout(const AutoGrid& grid, PrintableArea area);

// Every plot gets the cell as X length and its Y length from yLength(plot, cell); the plots are
// placed row by row from the top, left to right, in list order; plots beyond the grid keep their
// place.
void PlaceOnGrid(const GridLayout& layout, const AutoGrid& grid, std::vector<SheetPlot>& plots,
                 const std::function<float(const SheetPlot&, float cell)>& yLength);

}  // namespace tembrel
