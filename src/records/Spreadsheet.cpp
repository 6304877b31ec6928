/*
 * Maps grid cells to records and parameter codes, and carries edits from the grid into the
 * database file. Init must run first: it fills the state behind Sheet(), which the lookups here
 * and the grid's cell source depend on. Commit, cut and paste share one path: addIfChanged
 * collects the cells whose text differs, and SaveCells hands them row by row to a RowWriter, which
 * writes the record and refreshes its list line. Adding and deleting records must keep RowRecords
 * in step with the grid's rows. CloseSheet discards the state.
 */
#include "records/Spreadsheet.h"

#include <algorithm>

#include "base/ByteCodec.h"
#include "base/DateText.h"
#include "base/LocaleSettings.h"
#include "base/NumberText.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/ProgramMode.h"
#include "database/RecordTable.h"
#include "database/SampleRecord.h"
#include "database/ValueText.h"
#include "platform/UserInterface.h"
#include "records/RecordList.h"
#include "records/SheetSettingsFile.h"

namespace tembrel {
namespace {

// The order of the tests decides the kind: header fields are recognised before stored values, and
// whatever is left counts as computed, which RowWriter never writes.
SheetColumn columnOf(int code) {
    if (code == 0) return {};
    const HeaderField field = HeaderFieldOf(code);
    if (field == HeaderField::DATE || field == HeaderField::TIME) return {SheetColumnKind::DateTime, field};
    if (field != HeaderField::None) return {SheetColumnKind::TextField, field};
    if (Database().IsValueCode(code)) return {SheetColumnKind::Value, field};
    return {SheetColumnKind::Computed, field};
}

int codeOf(int col) {
    const std::vector<int>& codes = Sheet().ColumnCodes;
    return col >= 0 && static_cast<std::size_t>(col) < codes.size() ? codes[static_cast<std::size_t>(col)] : 0;
}

SheetColumn columnAt(int col) {
    const std::vector<SheetColumn>& columns = Sheet().Columns;
    return col >= 0 && static_cast<std::size_t>(col) < columns.size() ? columns[static_cast<std::size_t>(col)]
                                                                      : SheetColumn{};
}

// Gives 0 for the heading row and for rows outside the sheet. Callers treat a record number of 0
// or less as nothing to read or write.
int recordOf(int row) {
    const std::vector<int>& records = Sheet().RowRecords;
    return row >= 1 && static_cast<std::size_t>(row) < records.size() ? records[static_cast<std::size_t>(row)] : 0;
}

// A header text without the blanks that pad it to its field's width: they would travel with
// every copied cell.
std::string fieldText(HeaderField field, const SampleHeader& header) {
    std::string text;
    GetHeaderFieldText(field, header, text);
    // For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// One row's changed cells written into record n: the header fields read, assigned and written
// once, each value as its own slot.
class RowWriter {
public:
    RowWriter(SheetGrid& grid, int row) : grid_(grid), row_(row), n_(recordOf(row)) {}

    // Called once per changed cell of the row, with Finish after the last one. Header cells only
    // change header_ in memory until then, while a value is written at once.
    void Save(int col) {
        const SheetColumn column = columnAt(col);
        const int code = codeOf(col);
        if (n_ <= 0) return;
        switch (column.Kind) {
        case SheetColumnKind::TextField:
        case SheetColumnKind::DateTime: saveHeaderCell(col, code, column); break;
        case SheetColumnKind::Value: saveValue(col, code); break;
        case SheetColumnKind::None:
        case SheetColumnKind::Computed: return;
        }
        if (IsRecListColumn(code)) listChanged_ = true;
    }

    // The header is written before the list line is built, so the line follows the new fields.
    // When that write fails, the row's edited header cells drop their texts and show the file's
    // again. For a row without a record both flags are still false, so nothing happens.
    void Finish() {
        if (headerChanged_ && !SaveHeader(n_, header_)) showHeaderFromFile();
        if (listChanged_) {
            BuildRecListString(n_, Records().RecordTable.ListTextToChange(n_));
            SetRecListItem(n_);
        }
    }

private:
    void saveHeaderCell(int col, int code, const SheetColumn& column) {
        // The header is read at the row's first header cell and kept, so later cells add to the
        // same copy instead of undoing earlier edits. If the read fails the cell is left alone,
        // since assigning to an unread header would overwrite the record's other fields.
        if (!haveHeader_ && !(haveHeader_ = GetHeader(n_, header_))) return;
        const std::string typed = grid_.Text(row_, col);
        if (column.Kind == SheetColumnKind::DateTime) {
            std::string normalised = typed;
            if (IsValidDate(normalised)) {
                AssignHeaderParam(code, normalised, header_);
                // The cell is rewritten from the header's number, not from the typed text, so it
                // shows what is about to be stored. A number not above MissingDate shows as empty.
                const double value = column.Field == HeaderField::DATE ? header_.DATE : header_.TIME;
                grid_.SetText(row_, col, value > MissingDate ? GeneralDateText(value) : "");
            } else {
                // Blank text is the normal way to clear a date or time, so it gets no message.
                if (!TrimBlanks(typed).empty())
                    Message(column.Field == HeaderField::DATE ? "This is not a valid date literal"
                                                              : "This is not a valid time literal",
                            mb::Exclamation);
                AssignHeaderParam(code, "", header_);
                grid_.SetText(row_, col, "");
            }
        } else {
            AssignHeaderParam(code, typed, header_);
            // Shows the field as the assignment left it, which may differ from what was typed.
            grid_.SetText(row_, col, fieldText(column.Field, header_));
        }
        headerCols_.push_back(col);
        headerChanged_ = true;
    }

    // SaveElement stands first in the condition below and so runs for a non-number too: its slot
    // is stored before the cell's text is dropped. Testing the kind first would skip that write.
    void saveValue(int col, int code) {
        const ValueText read = ReadValueText(grid_.Text(row_, col), CurrentLocale().decimalSeparator);
        ValueSlot slot = read.Slot;
        const int unit = Sheet().SheetUnit;
        // A text that stores no number, or a value that could not be written, shows the file's.
        if (!SaveElement(n_, code, unit, slot) || read.Kind == ValueTextKind::NotANumber) grid_.ForgetText(row_, col);
    }

    void showHeaderFromFile() {
        for (int col : headerCols_) grid_.ForgetText(row_, col);
    }

    SheetGrid& grid_;
    int row_;
    int n_;
    SampleHeader header_;
    bool haveHeader_ = false;
    bool headerChanged_ = false;
    bool listChanged_ = false;
    std::vector<int> headerCols_;
};

// The comparison must come before SetText, which replaces the old text. Cells that keep their text
// stay out of changed and are therefore never written to the file.
void addIfChanged(SheetGrid& grid, int row, int col, std::string_view text, std::vector<SheetCell>& changed) {
    if (grid.Text(row, col) == text) return;
    grid.SetText(row, col, text);
    changed.push_back({row, col});
}

}  // namespace

SheetState& Sheet() {
    static SheetState state;
    return state;
}

void ResetSheet() { Sheet() = SheetState{}; }

int SheetColumnWidth(int code) { return Database().IsValueCode(code) ? 600 : 1000; }

std::string SheetCellText(const SampleHeader& header, int n, int col) {
    const SheetColumn column = columnAt(col);
    switch (column.Kind) {
    case SheetColumnKind::None: return {};
    case SheetColumnKind::TextField: return fieldText(column.Field, header);
    case SheetColumnKind::Value:
    case SheetColumnKind::DateTime:
    case SheetColumnKind::Computed: break;
    }
    // Uses the unit of the build, not the current one, so computed columns keep their unit after
    // ChangeSheetUnit.
    return GetCellString(header, n, codeOf(col), Sheet().BuiltUnit);
}

void Init(SheetGrid& grid, const SheetSettings& settings) {
    BusyPointer busy;
    SheetState& sheet = Sheet();
    // Starts from a fresh state, so columns, rows and the UnitChanged mark of an earlier sheet do
    // not carry over.
    sheet = SheetState{};
    // A unit code of 0 (an older file's) shows the storage unit.
    sheet.SheetUnit = settings.unit >= 1 && settings.unit <= 5 ? settings.unit : 1;
    sheet.BuiltUnit = sheet.SheetUnit;
    for (const std::int32_t code : settings.codes) {
        sheet.ColumnCodes.push_back(code);
        sheet.Columns.push_back(columnOf(code));
    }
    const std::vector<int>& order = Records().ListOrder;
    // Entry 0 of ListOrder lines up with the heading row and is no record. Three listed records
    // make an order of four entries, so the grid gets four rows with the records in rows 1 to 3.
    const int records = static_cast<int>(order.size()) - 1;
    const int cols = static_cast<int>(sheet.ColumnCodes.size());
    grid.Reshape(records + 1, cols, std::max(0, settings.fixedRows), std::max(0, settings.fixedColumns));
    grid.SetColWidth(0, 400);
    grid.SetText(0, 0, "DBINDEX");
    for (int k = 1; k < cols; ++k) {
        const int code = sheet.ColumnCodes[static_cast<std::size_t>(k)];
        grid.SetColWidth(k, SheetColumnWidth(code));
        std::string label;
        GetElLabel(code, label);
        grid.SetText(0, k, label);
    }
    sheet.RowRecords = order;
    // The cells, record numbers included, are the grid's SheetCells': nothing is left to fill.
    Progress progress("Building Table", records);
    progress.Step(records);
}

void SaveCells(SheetGrid& grid, std::span<const SheetCell> cells) {
    std::vector<SheetCell> ordered(cells.begin(), cells.end());
    // Brings the cells of a row together so that each row gets one RowWriter and at most one
    // header write. Being stable, the sort keeps the given order within a row: (2,5), (1,3), (2,4)
    // becomes (1,3), (2,5), (2,4).
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const SheetCell& a, const SheetCell& b) { return a.row < b.row; });
    RecordWriteBatch batch;
    for (std::size_t at = 0; at < ordered.size();) {
        RowWriter writer(grid, ordered[at].row);
        const int row = ordered[at].row;
        for (; at < ordered.size() && ordered[at].row == row; ++at) writer.Save(ordered[at].col);
        writer.Finish();
    }
    batch.Finish("sub", "SaveCells");
    Sheet().CellChanged = false;
}

bool CommitSheetCell(SheetGrid& grid, int row, int col, std::string_view text) {
    std::vector<SheetCell> changed;
    addIfChanged(grid, row, col, text, changed);
    if (changed.empty()) return false;
    SaveCells(grid, changed);
    return true;
}

std::string CutBlock(SheetGrid& grid, const SheetBlock& block) {
    // The text must be taken before the loop empties the cells.
    std::string text = BlockText(grid, block);
    std::vector<SheetCell> changed;
    for (int r = block.top; r <= block.bottom; ++r)
        for (int c = block.left; c <= block.right; ++c) addIfChanged(grid, r, c, "", changed);
    SaveCells(grid, changed);
    return text;
}

void PasteIntoBlock(SheetGrid& grid, SheetBlock block, std::string_view text) {
    const std::vector<std::vector<std::string>> rows = SplitClipboardText(text);
    if (rows.empty() || block.Empty()) return;
    // A single cell grows to the size of the text, using its widest row. Two rows of up to three
    // cells pasted at row 3, column 2 give rows 3 to 4 and columns 2 to 4, which are then clipped
    // to the grid. A larger block keeps its size, and text beyond it is dropped.
    if (block.Rows() == 1 && block.Cols() == 1) {
        std::size_t width = 0;
        for (const auto& cells : rows) width = std::max(width, cells.size());
        block.bottom = block.top + static_cast<int>(rows.size()) - 1;
        block.right = block.left + static_cast<int>(width) - 1;
    }
    block.bottom = std::min(block.bottom, grid.Rows() - 1);
    block.right = std::min(block.right, grid.Cols() - 1);
    std::vector<SheetCell> changed;
    for (int r = block.top; r <= block.bottom && static_cast<std::size_t>(r - block.top) < rows.size(); ++r) {
        const std::vector<std::string>& cells = rows[static_cast<std::size_t>(r - block.top)];
        // Rows of the text may differ in length, so the limit is tested against each row's own
        // cells. Block cells beyond a short row keep their text.
        for (int c = block.left; c <= block.right && static_cast<std::size_t>(c - block.left) < cells.size(); ++c)
            addIfChanged(grid, r, c, cells[static_cast<std::size_t>(c - block.left)], changed);
    }
    SaveCells(grid, changed);
}

int NewSheetRecord(SheetGrid& grid) {
    SampleHeader header;
    int n = 0;
    if (!NewRecord(header, n)) return 0;
    RecordTable& table = Records().RecordTable;
    BuildRecListString(n, table.ListTextToChange(n));
    table[n].ListState = list_state::Selected;
    grid.AppendRow();
    const int row = grid.Rows() - 1;
    grid.SetText(row, 0, PlainNumberText(static_cast<long long>(n)));
    // The new row's cells stay empty until they are typed into.
    for (int col = 1; col < grid.Cols(); ++col) grid.SetText(row, col, "");
    SheetState& sheet = Sheet();
    // Brings RowRecords to exactly row entries, padding with 0 if needed, so that the push below
    // puts n at the index of its grid row.
    sheet.RowRecords.resize(static_cast<std::size_t>(row), 0);
    sheet.RowRecords.push_back(n);
    DataChangedProc();
    // Makes CloseSheet rebuild the list even if nothing is typed into the new row, unless a save
    // clears the mark first.
    sheet.CellChanged = true;
    return row;
}

bool CanDeleteRows(int leftCol, int rightCol, int cols) {
    // Taking the minimum and maximum makes the direction of the selection irrelevant. With 10
    // columns, 9 to 1 qualifies, while 2 to 9 does not.
    return std::min(leftCol, rightCol) <= 1 && std::max(leftCol, rightCol) == cols - 1;
}

bool DeleteSheetRows(SheetGrid& grid, int top, int bottom) {
    if (Message("Delete selected records permanently from database ?", mb::YesNo | mb::Question | mb::DefaultButton2) !=
        vbYes)
        return false;
    BusyPointer busy;
    SheetState& sheet = Sheet();
    // Row 0 holds the headings and must not be removed, so the range starts at row 1 at the
    // earliest.
    top = std::max(top, 1);
    bottom = std::min(bottom, grid.Rows() - 1);
    // The records first: removing a row moves the rows below it up.
    std::vector<int> deletedRows;
    {
        RecordWriteBatch batch;
        for (int r = top; r <= bottom; ++r) {
            const int n = recordOf(r);
            SampleHeader header;
            if (n <= 0 || !GetHeader(n, header)) continue;
            header.Status = DeletedStatus;
            // The first failed write ends the deleting. Rows whose records were already marked are
            // still removed below; the failed row and those after it stay in the sheet.
            if (!SaveHeader(n, header)) break;
            Records().RecordTable[n].ListState = list_state::Deleted;
            deletedRows.push_back(r);
        }
        batch.Finish("sub", "mnu_record_click");
    }
    // Goes from the bottom up so that the stored row numbers stay valid: with rows 3 and 5
    // deleted, removing 3 first would move 5 to 4. The grid row and its RowRecords entry go
    // together, or later edits would reach the wrong record.
    for (auto r = deletedRows.rbegin(); r != deletedRows.rend(); ++r) {
        grid.RemoveRow(*r);
        sheet.RowRecords.erase(sheet.RowRecords.begin() + *r);
    }
    DataChangedProc();
    return true;
}

// Writes nothing to the file: the value cells only drop their own texts, so they are produced
// again with the new unit. The unit is set before that, because a cell may be asked for as soon as
// it is forgotten. BuiltUnit stays unchanged for the computed columns.
void ChangeSheetUnit(SheetGrid& grid, int unit) {
    BusyPointer busy;
    GraphMode() = "CHANGE";
    SheetState& sheet = Sheet();
    sheet.SheetUnit = unit;
    sheet.UnitChanged = true;
    // Limits the loop to rows that exist both in the grid and in RowRecords.
    const int rows = std::min(grid.Rows(), static_cast<int>(sheet.RowRecords.size()));
    for (int k = 1; k < static_cast<int>(sheet.Columns.size()); ++k) {
        if (sheet.Columns[static_cast<std::size_t>(k)].Kind != SheetColumnKind::Value) continue;
        for (int i = 1; i < rows; ++i) grid.ForgetText(i, k);
    }
    GraphMode().clear();
}

void CloseSheet() {
    if (Sheet().CellChanged) {
        FillRecListArr();
        BuildRecList();
    }
    // Comes last because it also clears the CellChanged mark tested above.
    ResetSheet();
}

}  // namespace tembrel
