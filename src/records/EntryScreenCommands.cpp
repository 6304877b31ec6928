#include "records/EntryScreenCommands.h"

#include <array>
#include <string>

#include "base/ByteCodec.h"
#include "base/LocaleSettings.h"
#include "base/NumberFormat.h"
#include "base/NumberText.h"
#include "chemistry/WaterChemistry.h"
#include "database/ChemistryHooks.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/ProgramMode.h"
#include "database/RecordTable.h"
#include "database/UnitFactor.h"
#include "platform/UserInterface.h"
#include "records/EntryScreen.h"
#include "records/EntryScreenReports.h"
#include "records/ListBox.h"
#include "records/ListBoxView.h"
#include "records/ListSelection.h"
#include "records/RecordList.h"

namespace tembrel {
namespace {

constexpr std::array<const char*, 6> MissingIons = {"Na", "Ca", "Mg", "Cl", "SO4", "HCO3"};

int& current() { return Database().CurrentRecord; }

void moveTo(int action) {
    EntryScreenRecordWindow window;
    MoveToRecord(action, window);
}

// Next, Previous, First, Last: a changed record is saved first; a failed save stays put.
void step(int action) {
    if (EntryScreenData().Changed && current() >= 1 && !SaveEntryScreen()) return;
    moveTo(action);
}

void newRecord() {
    DatabaseState& db = Database();
    Emptyheader(db.CurrentHeader);
    int n = 0;
    if (!NewRecord(db.CurrentHeader, n)) return;
    current() = n;
    EditRecord(n);
    EnableListEmpty(true);
    SetEntryCell(0, 1, "");
}

void duplicateRecord() {
    const int from = current();
    if (from < 1) return;
    SampleHeader header;
    if (!GetHeader(from, header)) {
        ShowError("sub", "mnu_Record_Click", "record " + PlainNumberText(static_cast<long long>(from)) + " cannot be read");
        return;
    }
    std::array<std::pair<int, float>, 3> place{};
    int k = 0;
    for (const char* name : {"X", "Y", "Z"}) {
        const int code = WellKnownCode(name);
        place[static_cast<std::size_t>(k++)] = {code, code > 0 ? Element(from, code) : MissingValue};
    }
    SampleHeader fresh;
    int n = 0;
    RecordWriteBatch batch;  // the copy's writes reach the disk together
    if (!NewRecord(fresh, n)) return;
    header.DBINDEX = static_cast<std::int16_t>(n);
    header.Status = DeletedStatus;
    if (!SaveHeader(n, header)) return;
    for (auto [code, value] : place) {
        if (code <= 0 || value <= -998) continue;
        ValueSlot slot{0, value};
        if (!SaveElement(n, code, unit::MgPerL, slot)) return;
    }
    if (!batch.Finish("sub", "mnu_Record_Click")) return;
    current() = n;
    if (EntryScreenData().Changed && !SaveEntryScreen()) return;
    EditRecord(n);
}

bool saveRecord() {
    if (current() < 1) return true;
    if (!SaveEntryScreen()) return false;
    FillCalculatedValues(current());
    EntryScreenWindow().Refresh();
    return true;
}

void deleteRecord() {
    if (current() < 1) {
        moveTo(move_to::Last);
        return;
    }
    if (Message("Permanently Delete Record from Database ?", mb::YesNo | mb::Exclamation | mb::DefaultButton2) != vbYes)
        return;
    const int n = current();
    SampleHeader header;
    if (!GetHeader(n, header)) {
        ShowError("sub", "mnu_Record_Click", "record " + PlainNumberText(static_cast<long long>(n)) + " cannot be read");
        return;
    }
    header.Status = DeletedStatus;
    if (!SaveHeader(n, header)) return;
    const int position = LineOfRecord(n);
    RecordTable& table = Records().RecordTable;
    if (table.Contains(n)) table[n].ListState = list_state::Deleted;
    DataChangedProc();
    const int lines = LineCount();
    if (lines == 0) {
        current() = 0;
        EditRecord(0);
        return;
    }
    current() = RecordOfLine(position >= 1 && position <= lines ? position : lines);
    EditRecord(current());
}

void printRecord() {
    if (current() >= 1 && PrintAvailable()) EntryScreenReports().PrintRecord(current());
}

void quit() {
    if (EntryScreenData().Changed && current() >= 1) {
        const int answer = Message("Save changes to record ?", mb::YesNoCancel | mb::Information);
        if (answer == vbCancel) return;
        if (answer == vbYes && !saveRecord()) return;
    }
    EntryScreenWindow().CloseScreen();
}

// The changed record is saved when the user wants it; false when the command is to stop.
bool askToSave() {
    if (!EntryScreenData().Changed) return true;
    const int answer = Message("Save changes to record ?", mb::YesNoCancel | mb::Information);
    if (answer == vbCancel) return false;
    return answer != vbYes || saveRecord();
}

// The shortest decimal text with the system's decimal separator and a zero before it ("0,5").
std::string SystemNumberText(float value) {
    std::string text = TrimBlanks(SignedNumberText(value));
    const std::size_t point = text.find('.');
    if (point != std::string::npos) {
        text[point] = CurrentLocale().decimalSeparator;
        if (point == 0 || text[point - 1] == '-') text.insert(point, "0");
    }
    return text;
}

// Writes a computed value into its cell, for the next save to store.
void showComputed(int code, const std::string& text) {
    int g = 0, r = 0;
    if (!EntryCellOf(code, g, r)) return;
    const bool changed = EntryScreenData().Changed;
    SetEntryCell(g, r, text);
    EntryScreenData().Changed = changed;
}

}  // namespace

void mnu_Record_Click(int index) {
    using namespace record_command;
    switch (index) {
    case New: newRecord(); break;
    case Duplicate: duplicateRecord(); break;
    case Save: saveRecord(); break;
    case Delete: deleteRecord(); break;
    case Next: step(move_to::Next); break;
    case Previous: step(move_to::Previous); break;
    case Last: step(move_to::Last); break;
    case First: step(move_to::First); break;
    case Print: printRecord(); break;
    case Quit: quit(); break;
    default: break;
    }
    GraphMode().clear();
}

void mnu_unit_Click(int u) {
    if (u < 1 || u > 5 || !askToSave()) return;
    EntryScreenData().Unit = u;
    EntryScreenWindow().UnitChanged();
    EditRecord(current());
}

void mnu_missing_Click(int item) {
    if (item < 1 || item > static_cast<int>(MissingIons.size()) || !FindMissingAvailable() || current() < 1) return;
    if (!saveRecord()) return;
    const char* name = MissingIons[static_cast<std::size_t>(item - 1)];
    const int code = WellKnownCode(name);
    constexpr float unset = -1e30f;
    float value = unset;
    FillMissing(code, current(), EntryScreenData().Unit, value);
    if (value == unset || value <= -998) return;
    if (value < 0) {
        ui().Beep();
        Message(std::string("Negative value calculated for missing ") + Database().Parameters[static_cast<std::size_t>(code)].Name,
                mb::Exclamation);
        value = 0;
    }
    showComputed(code, SystemNumberText(value));
}

void CalculateTDS() {
    if (!TdsAvailable() || current() < 1 || !saveRecord()) return;
    const float tds = CalcTDS(current());
    showComputed(WellKnownCode("TDS"), tds > -998 ? FormatSingle(tds, "0.0") : std::string());
}

bool FindMissingAvailable() {
    for (const char* name : MissingIons)
        if (WellKnownCode(name) <= 0) return false;
    return true;
}

bool TdsAvailable() { return Database().IsValueCode(WellKnownCode("TDS")); }

bool PrintAvailable() { return EntryScreenReports().CanPrintRecord(); }

void EntryScreenActivated() { GraphMode() = "EDIT"; }

void EntryScreenDeactivated() {
    if (GraphMode() == "EDIT") GraphMode().clear();
}

void EntryScreenClosed() {
    if (const int p = LineOfRecord(current()); p > 0) {
        SelectLines(p, p, true);
        SetFocusLine(p);
        ListBoxWindow().SelectionChanged();
    }
    GraphMode().clear();
}

}  // namespace tembrel
