#pragma once
// A spreadsheet grid over a plain cell table, standing in for the window's grid: like it, the
// cells that hold no text of their own show what the source gives, when there is one.
#include <string>
#include <string_view>
#include <vector>

#include "platform/CellTable.h"
#include "platform/GridCellSource.h"
#include "records/Spreadsheet.h"

namespace tembrel::testing {

class TableSheetGrid final : public SheetGrid {
public:
    int Rows() const override { return cells.Rows(); }
    int Cols() const override { return cells.Cols(); }
    std::string Text(int row, int col) const override {
        if (source && row < Rows() && col < Cols() && !cells.Holds(row, col)) return source->CellText(row, col);
        return std::string(cells.Get(row, col));
    }
    void SetText(int row, int col, std::string_view text) override { cells.Set(row, col, text); }
    void ForgetText(int row, int col) override { cells.Forget(row, col); }
    void Reshape(int rows, int cols, int fixedRowCount, int fixedColCount) override {
        cells = CellTable{};
        cells.Resize(rows, cols);
        fixedRows = fixedRowCount;
        fixedCols = fixedColCount;
        widths.assign(static_cast<std::size_t>(cols), -1);
    }
    void SetColWidth(int col, int twips) override { widths.at(static_cast<std::size_t>(col)) = twips; }
    void AppendRow() override { cells.InsertRow(cells.Rows()); }
    void RemoveRow(int row) override { cells.RemoveRow(row); }

    // Every row's cells joined by "|", for compact comparisons.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (int r = 0; r < Rows(); ++r) {
            std::string line;
            for (int c = 0; c < Cols(); ++c) line += (c ? "|" : "") + Text(r, c);
            lines.push_back(line);
        }
        return lines;
    }

    CellTable cells;
    const GridCellSource* source = nullptr;
    int fixedRows = 0, fixedCols = 0;
    std::vector<int> widths;
};

}  // namespace tembrel::testing
