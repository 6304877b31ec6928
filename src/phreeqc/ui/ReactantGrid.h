#pragma once
// What the builder's reactant grids share: their set-up, filling the next free row from a name
// list, removing a row while keeping the grid's size, and reading the rows for the writer.
#include <string>
#include <vector>

#include "phreeqc/ReactantBlocks.h"

class QLineEdit;

namespace tembrel {

class FlexGrid;

// The standard look, rows x columns with a heading row, the headings, the widths (twips) and the
// fixed columns; the current row becomes 1.
void SetUpReactantGrid(FlexGrid& grid, int rows, const std::vector<const char*>& headings,
                       const std::vector<int>& widths, int fixedCols);
// The first row below the heading whose first cell is blank, made current; a row appended when
// none is, so a full grid grows instead of losing a filled row.
int NextFreeRow(FlexGrid& grid);
// Removes the current row below the heading and appends an empty one: the grid keeps its size.
void RemoveCurrentRow(FlexGrid& grid);
// The cells of every row below the heading.
GridRows RowsOf(const FlexGrid& grid);

// Box kinds of the reactant tabs, normalised when the box is left.
namespace reactant_box {
inline constexpr int Number = 0, Whole = 1, NonNegative = 2, Positive = 3;
}
// Normalises the box when it is left: its number as general text, the whole part for Whole; a
// text that is no number or lies outside the kind's range is refused with one message naming the
// box, and the box gets back the text it had.
void NormaliseWhenLeft(QLineEdit& box, int kind, const std::string& caption, long long lowestWhole = 1);

}  // namespace tembrel
