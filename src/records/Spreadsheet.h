#pragma once
// The spreadsheet view's core: the listed samples as a grid, one row per listed record in list
// order and one column per chosen parameter, in the sheet's unit. Edits go straight into the
// database file (header fields through the record's header, values as slots converted from the
// sheet's unit) and the record list's lines follow them in place. The grid takes the texts of the
// cells that hold none of their own from a SheetCells (records/SheetCells.h), which produces them
// from the file when they are shown; the window hands the grid to every operation here through
// SheetGrid; tests use a plain table.
//
// Only the cells the user changed are written (a typed, pasted or cut cell whose text differs
// from what it showed): a displayed text is rounded to the parameter's format and in another unit
// than the file's, so writing back an untouched cell would change the stored value.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/SampleText.h"
#include "records/GridFile.h"
#include "records/SheetBlock.h"

namespace tembrel {

struct SheetSettings;
struct SampleHeader;

// The grid the sheet fills: row 0 the headings, column 0 the record numbers.
class SheetGrid : public GridCells {
public:
    virtual void SetText(int row, int col, std::string_view text) = 0;
    // The cell holds no text of its own any more and shows what the file holds.
    virtual void ForgetText(int row, int col) = 0;
    // rows and cols include the heading row and column 0; every cell empty afterwards.
    virtual void Reshape(int rows, int cols, int fixedRows, int fixedCols) = 0;
    virtual void SetColWidth(int col, int twips) = 0;
    virtual void AppendRow() = 0;
    virtual void RemoveRow(int row) = 0;
};

// What a column's code stands for, resolved once per column: no parameter (code 0), a header
// text field (COMMENT included), DATE or TIME, a stored value, or anything shown but never
// written (DBINDEX, calculated quantities, expressions).
enum class SheetColumnKind { None, TextField, DateTime, Value, Computed };
struct SheetColumn {
    SheetColumnKind Kind = SheetColumnKind::None;
    HeaderField Field = HeaderField::None;
};

struct SheetState {
    int SheetUnit = 1;  // 1 mg/l, 2 mmol/l, 3 meq/l, 4 mol/l, 5 ppm
    // The unit the sheet was built in, which the columns a unit change leaves alone (calculated
    // quantities) keep showing.
    int BuiltUnit = 1;
    // Set by a unit change: the concentration columns then show general number texts.
    bool UnitChanged = false;
    // Code of grid column k at index k (index 0, the record numbers' column, holds 0).
    std::vector<int> ColumnCodes = std::vector<int>(1, 0);
    // Record of grid row i at index i (index 0, the heading row, holds 0).
    std::vector<int> RowRecords = std::vector<int>(1, 0);
    // Set by a change of the cell editor's text and by a new record; cleared when cells are saved.
    bool CellChanged = false;
    // The kind of each column's code, as looked up when the sheet was built.
    std::vector<SheetColumn> Columns = std::vector<SheetColumn>(1);
};

SheetState& Sheet();
void ResetSheet();

// Column widths in twips: 400 for the record numbers; 1000 for codes outside the stored values
// (header fields, WTYPE, COMMENT, DBINDEX, calculated quantities, expressions); 600 otherwise.
int SheetColumnWidth(int code);

// Builds the sheet of the listed records in list order, with the settings' columns, unit and
// fixed rows and columns; the progress shows "Building Table". The cells other than the headings
// are left to the grid's SheetCells.
void Init(SheetGrid& grid, const SheetSettings& settings);

// The text cell (row, col) shows for record n whose header is given, for a column other than a
// stored value's.
std::string SheetCellText(const SampleHeader& header, int n, int col);

struct SheetCell {
    int row = 0, col = 0;
};
// Writes the cells, from their texts, into the records of their rows (one header write per row)
// and patches the list lines of the records whose list columns changed; clears CellChanged.
// A value reads by the value-text rule in the sheet's unit: a text that is not a number stores no
// value, and the cell then shows what the file holds. An invalid DATE or TIME is reported, stored
// as no date and emptied. Column 0, DBINDEX and calculated quantities write nothing.
void SaveCells(SheetGrid& grid, std::span<const SheetCell> cells);

// The cell editor's commit: text goes into the cell and is saved when it differs from the
// cell's text. False when the cell kept its text.
bool CommitSheetCell(SheetGrid& grid, int row, int col, std::string_view text);
// Cut: the block's text, then its cells emptied and the changed ones saved.
std::string CutBlock(SheetGrid& grid, const SheetBlock& block);
// Paste: the clipboard's rows and cells go into the block from its top-left cell as far as both
// reach (a block of one cell reaches as far as the text and the sheet do); the changed cells are
// saved.
void PasteIntoBlock(SheetGrid& grid, SheetBlock block, std::string_view text);

// Record > New: a new record (the first deleted slot or a new one), listed and selected, its row
// appended at the end; the row.
int NewSheetRecord(SheetGrid& grid);
// Whether Record > Delete applies: the selection spans from column 0 or 1 to the last column.
bool CanDeleteRows(int leftCol, int rightCol, int cols);
// Record > Delete after the question: the records of rows top..bottom are deleted and their rows
// removed. False when the user said No.
bool DeleteSheetRows(SheetGrid& grid, int top, int bottom);

// Tools > Unit: every stored-value column shows the file's values in the new unit, those of the
// cations, anions and uncharged groups as general number texts.
void ChangeSheetUnit(SheetGrid& grid, int unit);

// The window closes: the list is rebuilt when cells were changed, and the sheet forgotten.
void CloseSheet();

}  // namespace tembrel
