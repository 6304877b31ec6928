#pragma once
// The sample entry screen's core: what the screen shows of the current record (the nine
// parameter grids' value texts, the comment, the representative box, the caption and the
// calculated values), its display unit and changed flag, loading a record into it (EditRecord)
// and saving it back. The window mirrors this state through EntryScreenView and writes the
// user's edits into it; everything here runs without a screen.
//
// A value cell keeps the text it was loaded with beside the text it shows. Saving writes only the
// cells whose text differs from the loaded one, so a value nobody touched keeps its stored bytes
// through any number of saves, steps and unit changes; a displayed text is rounded to the
// parameter's format and would not.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "database/ParameterDefs.h"
#include "platform/CellTable.h"
#include "platform/Installable.h"
#include "records/RecordWindow.h"

namespace tembrel {

// One grid per template group; grid g shows group g, row r (from 1) its parameter first + r - 1.
inline constexpr int EntryGridCount = GroupCount;
// The calculated-values grid as the reports find it.
inline constexpr int CalculatedRows = 40, CalculatedCols = 8;
// Text windows carry 0 to 5; the entry screen is the kind after them.
inline constexpr int EntryScreenDocType = 6;

struct EntryScreenState {
    // Column 1 of each grid's parameter rows (row r at index r - 1), and the texts as loaded.
    std::array<std::vector<std::string>, EntryGridCount> Cells;
    std::array<std::vector<std::string>, EntryGridCount> LoadedCells;
    // The record the loaded texts belong to (0: none).
    int LoadedRecord = 0;
    std::string Comment;
    bool Representative = false;
    std::string Caption = "Sample";
    int Unit = 1;  // display unit, a unit code 1 .. 5
    bool Changed = false;
    CellTable Calculated;
};

EntryScreenState& EntryScreenData();
// Back to a screen that does not exist: empty cells for the open template, mg/l, nothing
// changed.
void ResetEntryScreen();

// What the core tells the entry screen's window.
class EntryScreenView {
public:
    virtual ~EntryScreenView() = default;
    // Cells, comment, box, caption and calculated values are all new; the window shows itself.
    virtual void Refresh() = 0;
    // The text of one value cell changed (grid g, row r from 1).
    virtual void CellChanged(int g, int r) = 0;
    // The display unit changed: the Unit menu's check, the unit headings, the toolbar's buttons.
    virtual void UnitChanged() = 0;
    // Quit: the window closes.
    virtual void CloseScreen() = 0;
};

class NoEntryScreenView final : public EntryScreenView {
public:
    void Refresh() override {}
    void CellChanged(int, int) override {}
    void UnitChanged() override {}
    void CloseScreen() override {}
};

using EntryScreenViewSlot = Installable<EntryScreenView, NoEntryScreenView>;
inline EntryScreenView& EntryScreenWindow() { return EntryScreenViewSlot::Get(); }

// The grid and row of a parameter code (false when no grid shows it).
bool EntryCellOf(int code, int& g, int& r);
// The parameter code of grid g, row r (0 when the row holds none).
int EntryCellCode(int g, int r);
// The number of parameter rows of grid g.
int EntryRows(int g);
// The text of the value cell of grid g, row r ("" outside the grids).
std::string_view EntryCellText(int g, int r);

// The display unit (1 .. 5) of the Unit menu; unit unchanged when none is set.
void GetInputUnit(int& unit);

// Loads record n into the screen and shows it; n not above 0 empties the value cells, the comment
// and the box. A record that cannot be read gives one message and an empty screen with no
// current record, so that nothing is written.
void EditRecord(int n);

// The user's edits. Each sets the changed flag.
void SetEntryCell(int g, int r, std::string_view text);
void SetEntryComment(std::string_view text);
void SetEntryRepresentative(bool on);
void SetEntryChanged();

// Writes the screen into the current record: header, comment and status, the water type, the
// changed value cells in the display unit (the untouched ones copied whole when the screen is
// saved into another record than it was loaded from), the water type again; then lists the record
// and rebuilds the list. False, after the message of the failing step, when the record could not
// be read or written: the changed flag then stays set.
bool SaveEntryScreen();

// The calculated-values grid filled for record n by the reports (emptied for none).
void FillCalculatedValues(int n);

// The window that MoveToRecord refreshes: the entry screen loads the record.
class EntryScreenRecordWindow final : public RecordWindow {
public:
    void ShowRecord(int n) override { EditRecord(n); }
};

}  // namespace tembrel
