#pragma once
// The texts of a grid, kept compactly: a grid of 32,767 rows by a few hundred columns must fit
// in memory and fill in well under a second, so a row keeps its cells as one byte buffer and the
// end offset of each cell up to its last non-empty one. Cells past that point cost nothing.
//
// Rows and columns count from 0. Reading outside the table gives an empty text; writing outside
// it does nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tembrel {

class CellTable {
public:
    int Rows() const { return static_cast<int>(rows_.size()); }
    int Cols() const { return cols_; }
    // Keeps the texts of the cells that stay inside; new cells are empty.
    void Resize(int rows, int cols);

    std::string_view Get(int row, int col) const;
    void Set(int row, int col, std::string_view text);
    // Whether the cell holds a text that was set, an empty one included, and not forgotten since:
    // a grid that produces the texts of the other cells when they are shown asks this.
    bool Holds(int row, int col) const;
    // The cell holds no text any more.
    void Forget(int row, int col);

    // A new empty row at index `before` (0 .. Rows()); the rows below move down.
    void InsertRow(int before);
    void RemoveRow(int row);
    // Empties every cell and keeps the shape.
    void ClearTexts();
    // Empties the cells of one row.
    void ClearRow(int row);

private:
    struct Row {
        std::vector<std::uint32_t> ends;  // end offset of cell c in bytes; cells past ends.size() are empty
        std::string bytes;
        std::vector<bool> setEmpty;  // cells set to an empty text; usually none, and then no memory
    };
    static void cutRow(Row& row, int cols);
    static void dropTrailingEmpties(Row& row);
    void reserveLike(Row& row);

    std::vector<Row> rows_;
    int cols_ = 0;
    // The largest row filled so far, which a row starting to fill reserves at once.
    struct {
        std::size_t cells = 0, bytes = 0;
    } fillHint_;
};

}  // namespace tembrel
