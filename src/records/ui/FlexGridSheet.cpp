/*
 * Passes the spreadsheet core's grid calls on to a FlexGrid widget; only reshaping takes more than
 * one step.
 */
#include "records/ui/FlexGridSheet.h"

#include <algorithm>

#include "platform/ui/FlexGrid.h"

namespace tembrel {

int FlexGridSheet::Rows() const { return grid_.Rows(); }
int FlexGridSheet::Cols() const { return grid_.Cols(); }
std::string FlexGridSheet::Text(int row, int col) const { return grid_.TextMatrix(row, col); }
void FlexGridSheet::SetText(int row, int col, std::string_view text) { grid_.SetTextMatrix(row, col, text); }
void FlexGridSheet::ForgetText(int row, int col) { grid_.ForgetText(row, col); }

void FlexGridSheet::Reshape(int rows, int cols, int fixedRows, int fixedCols) {
    // Fixed rows and columns go to zero first, so they cannot exceed the grid while it shrinks.
    grid_.SetFixedRows(0);
    grid_.SetFixedCols(0);
    grid_.Clear();
    grid_.SetRows(rows);
    grid_.SetCols(cols);
    // Limited to the new size: one row with two fixed rows asked for gives one fixed row.
    grid_.SetFixedRows(std::min(fixedRows, rows));
    grid_.SetFixedCols(std::min(fixedCols, cols));
}

void FlexGridSheet::SetColWidth(int col, int twips) { grid_.SetColWidth(col, twips); }
void FlexGridSheet::AppendRow() { grid_.AddItem(""); }
void FlexGridSheet::RemoveRow(int row) { grid_.RemoveItem(row); }

}  // namespace tembrel
