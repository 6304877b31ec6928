#include "records/RecordList.h"

#include <algorithm>

#include "base/NumberText.h"
#include "chemistry/ChemistryState.h"
#include "database/DatabaseState.h"
#include "database/ProgramMode.h"
#include "database/RecordBlocks.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "platform/UserInterface.h"
#include "records/ListBox.h"
#include "records/ListBoxView.h"
#include "records/ListGraphLink.h"
#include "records/ListMenuLink.h"
#include "records/ListSelection.h"
#include "records/RecordWindow.h"

namespace tembrel {
namespace {

// The record of the line after (step 1) or before (step -1) the current record's line.
int stepFrom(int current, int step) {
    const int lines = LineCount();
    const int p = LineOfRecord(current);
    if (p == 0) return RecordOfLine(step > 0 ? 1 : lines);
    if ((step > 0 && p == lines) || (step < 0 && p == 1)) return 0;
    return RecordOfLine(p + step);
}

}  // namespace

void FillRecListArr() {
    RecordTable& table = Records().RecordTable;
    const ListLayout layout = CurrentListLayout();
    // Lines in text order are sorted at the next rebuild; their keys are made here, line by line.
    ListSortOrder* keys = layout.indexFirst ? nullptr : &ListBox().Order;
    if (keys) keys->BeginLines(table.Count());
    int passed = 0;
    std::string error;
    const bool read = ForEachRecord(
        1, table.Count(),
        [&](int n, std::string_view record) {
            std::string& line = table.ListTextToChange(n);
            FormatListLine(layout, n, record, table[n].GroupNumber, line);
            if (keys) keys->AddLine(n, line);
            passed = n;
            return true;
        },
        &error);
    if (!read) {
        ShowError("procedure", "Sub FillRecListArr", error);
        return;
    }
    // A record that the file does not hold whole has no line.
    for (int n = passed + 1; n <= table.Count(); ++n) {
        table.ListTextToChange(n).clear();
        if (keys) keys->AddLine(n, {});
    }
    if (keys) keys->LinesDone();
}

void BuildRecListTitle() {
    ListBox().Title = ListTitle();
    ListBoxWindow().TitleChanged();
}

namespace {

// The lines of the list from the order of every record: ListOrder, the selection that the list
// states remember, and each listed record's ListPosition; the number of lines. The table is read
// and written in record order, as it lies in memory; only small arrays are visited in list order.
int layOutLines(const std::vector<int>& sorted, RecordTable& table, std::vector<int>& order,
                std::vector<char>& selected, ListBoxState::LayoutMemory& memory) {
    std::vector<std::int16_t>& states = memory.States;
    std::vector<int>& positions = memory.Lines;
    const int count = table.Count();
    states.resize(static_cast<std::size_t>(count) + 1);
    positions.resize(static_cast<std::size_t>(count) + 1);
    for (int n = 1; n <= count; ++n) states[static_cast<std::size_t>(n)] = table[n].ListState;
    order.assign(1, 0);
    selected.assign(1, 0);
    int lines = 0;
    for (int n : sorted) {
        const std::int16_t state = states[static_cast<std::size_t>(n)];
        if (state <= 0) continue;
        order.push_back(n);
        selected.push_back(state == list_state::Selected);
        positions[static_cast<std::size_t>(n)] = ++lines;
    }
    for (int n = 1; n <= count; ++n)
        if (states[static_cast<std::size_t>(n)] > 0) table[n].ListPosition = positions[static_cast<std::size_t>(n)];
    return lines;
}

}  // namespace

void BuildRecList() {
    int lines = 0;
    {
        GraphModeScope selecting("SELECTING");
        RecordsState& records = Records();
        ListBoxState& box = ListBox();
        const bool byRecordNumber = Settings().CurrentSettings.IndexColumnFirst != 0;
        lines = layOutLines(box.Order.Sorted(records.RecordTable, byRecordNumber), records.RecordTable,
                            records.ListOrder, box.Selected, box.Layout);
        box.FocusLine = 0;
        box.Caption = SignedNumberText(static_cast<double>(lines)) + " active records";
        ListBoxWindow().Rebuilt();
    }
    EnableListEmpty(lines > 0);
}

bool DataChangedWithoutRedraw() {
    BuildRecList();
    ListGraphLink& graphs = ListGraphs();
    const int lines = LineCount();
    if (lines == 0) graphs.CloseOneSampleGraphs();
    graphs.ResizePointTables(lines);
    if (graphs.NoOfScreens() == 0) return false;
    graphs.AllDatadirty();
    graphs.AllScreensDirty();
    return true;
}

void DataChangedProc() {
    if (DataChangedWithoutRedraw()) ListGraphs().RefreshAllWindows();
}

void ClearRecordList() {
    Records().ListOrder.assign(1, 0);
    ResetListBox();
    ListBox().Caption.clear();
    ListBoxWindow().TitleChanged();
    ListBoxWindow().Rebuilt();
    EnableListEmpty(false);
}

void SetRecListItem(int n) {
    if (int p = LineOfRecord(n)) ListBoxWindow().LinesChanged(p, p);
}

void UpdateRecListEntry(int n) {
    RecordTable& table = Records().RecordTable;
    if (!table.Contains(n)) return;
    BuildRecListString(n, table.ListTextToChange(n));
    SetRecListItem(n);
}

void AddSymbolToRecordListEntry(int p) {
    RecordTable& table = Records().RecordTable;
    const int r = RecordOfLine(p);
    if (!table.Contains(r)) return;
    SetLineGroup(table.ListTextToChange(r), table[r].GroupNumber);
    ListBoxWindow().LinesChanged(p, p);
}

void UpdateRecListForSymbol() {
    RecordTable& table = Records().RecordTable;
    const int lines = LineCount();
    for (int p = 1; p <= lines; ++p) {
        const int r = RecordOfLine(p);
        if (LineSelected(p) && table.Contains(r)) SetLineGroup(table.ListTextToChange(r), table[r].GroupNumber);
    }
    if (lines > 0) ListBoxWindow().LinesChanged(1, lines);
}

bool IsRecListColumn(int code) {
    for (const RecListColumn& c : Database().RecListColumns) {
        if (c.Code == 0) break;
        if (c.Code == code) return true;
    }
    return false;
}

void EnableListEmpty(bool hasEntries) { ListMenus().EnableListEmpty(hasEntries, Chemistry().Thermometers.Count() > 0); }

void MoveToRecord(int action, RecordWindow& window) {
    const int lines = LineCount();
    if (lines == 0) return;
    int& current = Database().CurrentRecord;
    int next = 0;
    switch (action) {
    case move_to::First: next = RecordOfLine(1); break;
    case move_to::Previous: next = stepFrom(current, -1); break;
    case move_to::Next: next = stepFrom(current, 1); break;
    case move_to::Last: next = RecordOfLine(lines); break;
    default: return;
    }
    if (next == 0) return;
    current = next;
    window.ShowRecord(current);
}

std::vector<int> SelectedRecords() {
    int count = 0;
    CountSelected(count, 0);
    std::vector<int> records;
    records.reserve(static_cast<std::size_t>(count));
    for (int p = 1; p <= LineCount(); ++p)
        if (LineSelected(p)) records.push_back(RecordOfLine(p));
    return records;
}

}  // namespace tembrel
