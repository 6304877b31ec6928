#include "records/EntryScreen.h"

#include <cmath>

#include "base/ByteCodec.h"
#include "base/LocaleSettings.h"
#include "base/NumberText.h"
#include "chemistry/WaterType.h"
#include "database/ChemistryHooks.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SampleText.h"
#include "database/UnitFactor.h"
#include "database/ValueText.h"
#include "platform/UserInterface.h"
#include "records/EntryScreenReports.h"
#include "records/ListBox.h"
#include "records/ListLineText.h"
#include "records/RecordList.h"

namespace tembrel {
namespace {

const ParameterGroup& groupOf(int g) { return Database().ParameterGroups[static_cast<std::size_t>(g)]; }

std::string& cell(int g, int r) { return EntryScreenData().Cells[static_cast<std::size_t>(g)][static_cast<std::size_t>(r - 1)]; }

bool validCell(int g, int r) {
    return g >= 0 && g < EntryGridCount && r >= 1 && r <= EntryRows(g) &&
           static_cast<std::size_t>(r) <= EntryScreenData().Cells[static_cast<std::size_t>(g)].size();
}

// Every grid sized to its group, every text empty.
void emptyCells() {
    EntryScreenState& s = EntryScreenData();
    for (int g = 0; g < EntryGridCount; ++g) {
        s.Cells[static_cast<std::size_t>(g)].assign(static_cast<std::size_t>(EntryRows(g)), std::string());
        s.LoadedCells[static_cast<std::size_t>(g)] = s.Cells[static_cast<std::size_t>(g)];
    }
}

void showEmpty() {
    EntryScreenState& s = EntryScreenData();
    emptyCells();
    s.Comment.clear();
    s.Representative = false;
    s.LoadedRecord = 0;
    s.Calculated.Resize(CalculatedRows, CalculatedCols);
    s.Calculated.ClearTexts();
    s.Changed = false;
}

void loadRecord(int n, const SampleHeader& header) {
    EntryScreenState& s = EntryScreenData();
    int shown = unit::MgPerL;
    GetInputUnit(shown);
    for (int g = 0; g < EntryGridCount; ++g)
        for (int r = 1; r <= EntryRows(g); ++r) cell(g, r) = GetCellString(header, n, EntryCellCode(g, r), shown);
    s.LoadedCells = s.Cells;
    s.LoadedRecord = n;
    s.Comment = header.COMMENT.str();
    s.Representative = std::abs(header.Status) == 1;
    s.Caption = TrimBlanks(header.SAMPLEID.view()).empty() ? "Sample" + SignedNumberText(static_cast<double>(n))
                                                          : "Sample " + header.SAMPLEID.str();
    s.Changed = false;
}

bool unchanged(int g, int r) {
    const EntryScreenState& s = EntryScreenData();
    return s.Cells[static_cast<std::size_t>(g)][static_cast<std::size_t>(r - 1)] ==
           s.LoadedCells[static_cast<std::size_t>(g)][static_cast<std::size_t>(r - 1)];
}

// The header fields that the header grid gives; a field whose cell was not touched keeps what
// the record holds.
void headerFromGrid(SampleHeader& header) {
    for (int r = 1; r <= EntryRows(0); ++r) {
        const int code = EntryCellCode(0, r);
        const HeaderField field = HeaderFieldOf(code);
        if (field == HeaderField::None || field == HeaderField::WTYPE || field == HeaderField::COMMENT) continue;
        if (unchanged(0, r)) continue;
        const std::string& text = cell(0, r);
        if ((field == HeaderField::DATE || field == HeaderField::TIME) && TrimBlanks(text).empty()) {
            (field == HeaderField::DATE ? header.DATE : header.TIME) = MissingDate;
            continue;
        }
        AssignHeaderParam(code, text, header);
    }
}

bool saveWaterType(int n, SampleHeader& header) {
    header.WTYPE = WaterType(n);
    return SaveHeader(n, header);
}

// The value cells of groups 1 .. 8: a changed text in the display unit, an untouched one copied
// from the record the screen was loaded from when that is another record.
bool saveValues(int n) {
    const EntryScreenState& s = EntryScreenData();
    for (int g = 1; g < EntryGridCount; ++g) {
        for (int r = 1; r <= EntryRows(g); ++r) {
            const int code = EntryCellCode(g, r);
            ValueSlot slot;
            if (!unchanged(g, r)) {
                slot = ReadValueText(cell(g, r), CurrentLocale().decimalSeparator).Slot;
                if (!SaveElement(n, code, s.Unit, slot)) return false;
            } else if (s.LoadedRecord > 0 && s.LoadedRecord != n) {
                getPar(s.LoadedRecord, code, slot);
                if (!SaveElement(n, code, unit::MgPerL, slot)) return false;
            }
        }
    }
    return true;
}

void listSavedRecord(int n) {
    RecordTable& table = Records().RecordTable;
    if (!table.Contains(n)) return;
    table[n].ListState = list_state::Listed;
    BuildRecListString(n, table.ListTextToChange(n));
    DataChangedProc();
    if (const int p = LineOfRecord(n); p > 0) AddSymbolToRecordListEntry(p);
}

}  // namespace

EntryScreenState& EntryScreenData() {
    static EntryScreenState state;
    return state;
}

void ResetEntryScreen() {
    EntryScreenData() = EntryScreenState{};
    showEmpty();
}

std::string_view EntryCellText(int g, int r) {
    if (g < 0 || g >= EntryGridCount || r < 1) return {};
    const std::vector<std::string>& cells = EntryScreenData().Cells[static_cast<std::size_t>(g)];
    return static_cast<std::size_t>(r) <= cells.size() ? std::string_view(cells[static_cast<std::size_t>(r - 1)]) : std::string_view();
}

int EntryRows(int g) {
    if (g < 0 || g >= EntryGridCount) return 0;
    const ParameterGroup& group = groupOf(g);
    return group.Last >= group.First ? group.Last - group.First + 1 : 0;
}

int EntryCellCode(int g, int r) { return r >= 1 && r <= EntryRows(g) ? groupOf(g).First + r - 1 : 0; }

bool EntryCellOf(int code, int& g, int& r) {
    for (int i = 0; i < EntryGridCount; ++i) {
        if (code >= groupOf(i).First && code <= groupOf(i).Last) {
            g = i;
            r = code - groupOf(i).First + 1;
            return true;
        }
    }
    return false;
}

void GetInputUnit(int& unit) {
    const int u = EntryScreenData().Unit;
    if (u >= 1 && u <= 5) unit = u;
}

void EditRecord(int n) {
    DatabaseState& db = Database();
    if (n > 0 && !GetHeader(n, db.CurrentHeader)) {
        ShowError("sub", "EditRecord", "record " + PlainNumberText(static_cast<long long>(n)) + " cannot be read");
        db.CurrentRecord = 0;
        n = 0;
    }
    showEmpty();
    if (n > 0) {
        loadRecord(n, db.CurrentHeader);
        FillCalculatedValues(n);
    }
    EntryScreenWindow().Refresh();
}

void SetEntryCell(int g, int r, std::string_view text) {
    if (!validCell(g, r)) return;
    cell(g, r) = text;
    EntryScreenData().Changed = true;
    EntryScreenWindow().CellChanged(g, r);
}

void SetEntryComment(std::string_view text) {
    EntryScreenData().Comment = text;
    EntryScreenData().Changed = true;
}

void SetEntryRepresentative(bool on) {
    EntryScreenData().Representative = on;
    EntryScreenData().Changed = true;
}

void SetEntryChanged() { EntryScreenData().Changed = true; }

bool SaveEntryScreen() {
    EntryScreenState& s = EntryScreenData();
    const int n = Database().CurrentRecord;
    if (n < 1) return false;
    // The record's own header: fields that no cell shows keep what this record holds.
    SampleHeader header;
    if (!GetHeader(n, header)) {
        ShowError("sub", "SaveRecord", "record " + PlainNumberText(static_cast<long long>(n)) + " cannot be read");
        return false;
    }
    header.COMMENT = s.Comment;
    header.Status = s.Representative ? 1 : 0;
    headerFromGrid(header);
    header.DBINDEX = static_cast<std::int16_t>(n);
    RecordWriteBatch batch;  // the record's writes reach the disk together, before it counts as saved
    if (!SaveHeader(n, header) || !saveWaterType(n, header)) return false;
    if (!saveValues(n) || !saveWaterType(n, header)) return false;
    if (!batch.Finish("sub", "SaveRecord")) return false;
    Database().CurrentHeader = header;
    s.LoadedCells = s.Cells;
    s.LoadedRecord = n;
    s.Changed = false;
    listSavedRecord(n);
    return true;
}

void FillCalculatedValues(int n) {
    EntryScreenState& s = EntryScreenData();
    s.Calculated.Resize(CalculatedRows, CalculatedCols);
    s.Calculated.ClearTexts();
    if (n > 0) EntryScreenReports().FillCalculatedValues(n, s.Calculated);
}

}  // namespace tembrel
