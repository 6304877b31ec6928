/*
 * Lets spreadsheet code written against SheetGrid work on a real grid widget without depending on
 * it; the text stays in the widget and nothing is copied here.
 */
#pragma once
// The spreadsheet core's grid over the window's FlexGrid.
#include "records/Spreadsheet.h"

namespace tembrel {

class FlexGrid;

class FlexGridSheet final : public SheetGrid {
public:
    explicit FlexGridSheet(FlexGrid& grid) : grid_(grid) {}
    int Rows() const override;
    int Cols() const override;
    std::string Text(int row, int col) const override;
    void SetText(int row, int col, std::string_view text) override;
    void ForgetText(int row, int col) override;
    void Reshape(int rows, int cols, int fixedRows, int fixedCols) override;
    void SetColWidth(int col, int twips) override;
    void AppendRow() override;
    void RemoveRow(int row) override;

private:
    // Not owned: the widget must outlive this adapter.
    FlexGrid& grid_;
};

}  // namespace tembrel
