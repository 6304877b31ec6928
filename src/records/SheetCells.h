#pragma once
// The spreadsheet's cells as the file holds them, produced when the grid shows them instead of
// all at once when the sheet is built: a sheet of 32,767 records by 160 columns then shows at
// once. The grid asks for the cells that hold no text of their own (typed, pasted and cut cells
// hold theirs). Each cell is what the sheet's column and unit make of its row's record: the record
// number, a header text, the value in the sheet's unit, or a computed quantity in the unit the
// sheet was built in.
// A cell is read from the file when it is asked for, so the sheet always shows what the file holds.
#include <string>

#include "platform/GridCellSource.h"

namespace tembrel {

class SheetCells final : public GridCellSource {
public:
    std::string CellText(int row, int col) const override;
};

}  // namespace tembrel
