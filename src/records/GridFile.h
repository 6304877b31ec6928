#pragma once
// Grid files: the cells of a grid as tab-separated text, one line per row from the headings on,
// each cell trimmed and followed by a tab.
#include <string>

namespace tembrel {

// What a window's grid shows, as the bytes the file is to hold (Windows-1252 text).
class GridCells {
public:
    virtual ~GridCells() = default;
    virtual int Rows() const = 0;
    virtual int Cols() const = 0;
    virtual std::string Text(int row, int col) const = 0;
};

// The grid file's bytes. Columns are written through the last one that has a heading or any
// text, so an empty heading in between loses nothing after it; rows until and including the
// first row whose written cells are all empty, or to the last row.
std::string GridFileText(const GridCells& grid);

// Asks for the file ("Save Data...", proposed Untitled.DAT in the work folder) and writes the
// grid there; cancelling writes nothing. False when cancelled or failed (the failure shown).
bool SaveGridData(const GridCells& grid);

}  // namespace tembrel
