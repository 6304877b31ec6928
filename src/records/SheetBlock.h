#pragma once
// Blocks of spreadsheet cells: the block a selection stands for, whatever direction it was made
// in, and the block as clipboard text (cells separated by tabs, rows by carriage returns).
#include <string>
#include <string_view>
#include <vector>

namespace tembrel {

class GridCells;

struct SheetBlock {
    int top = 0, bottom = -1, left = 0, right = -1;
    bool Empty() const { return bottom < top || right < left; }
    int Rows() const { return Empty() ? 0 : bottom - top + 1; }
    int Cols() const { return Empty() ? 0 : right - left + 1; }
};

// The block between the current cell (row, col) and the selection's other corner, from the lower
// to the higher row and column, its last row cut to lastRow.
SheetBlock NormalBlock(int row, int col, int rowSel, int colSel, int lastRow);

// The block's cells: tabs between the cells of a row, a carriage return after every row but the
// last.
std::string BlockText(const GridCells& grid, const SheetBlock& block);

// Clipboard text as rows of cells: rows end at a carriage return, a line feed or both; cells are
// separated by tabs. A line end after the last row does not make an empty row of its own.
std::vector<std::vector<std::string>> SplitClipboardText(std::string_view text);

}  // namespace tembrel
