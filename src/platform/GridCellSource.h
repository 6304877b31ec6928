#pragma once
// Texts a grid produces for its cells when they are shown, instead of holding them all: a sheet of
// tens of thousands of records by a hundred and more columns then shows at once, whatever its
// size. A cell given a text of its own shows that text instead.
#include <string>

namespace tembrel {

class GridCellSource {
public:
    virtual ~GridCellSource() = default;
    // The text of cell (row, col), both counted from 0 with the fixed rows and columns.
    virtual std::string CellText(int row, int col) const = 0;
};

}  // namespace tembrel
