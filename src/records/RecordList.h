#pragma once
// The record list: what the rest of the program uses of it. RecordTable and ListOrder
// (database/RecordTable.h) hold each record's list state, list text, symbol group and line; the
// list box (ListBox.h) holds the live selection. After any change of records, list states or
// symbol groups, callers run DataChangedProc and nothing else.
//
// List states: -999 deleted, 0 not listed, 1 listed, 2 listed and selected. State 2 is the
// remembered selection: a rebuild selects exactly the lines of records in state 2, so a
// selection made in the window and not yet copied (CountSelected, UpdateSelection) is lost.
#include <string>
#include <vector>

#include "records/ListLineText.h"

namespace tembrel {

class RecordWindow;

// Sets every record's list text from the file, deleted records included.
void FillRecListArr();
// Builds the column title (RecListTitle).
void BuildRecListTitle();
// Refills the list from the record table: the records in states 1 and 2 in list order, those in
// state 2 selected; then the caption (" 12 active records") and the menus that need lines.
void BuildRecList();
// BuildRecList, then closes the one-sample graphs when the list is empty, fits the graphs' point
// tables to the list and, when graph windows are open, recomputes and redraws them all.
void DataChangedProc();
// DataChangedProc but the redraw, for a command that redraws the graphs itself afterwards; true
// when graph windows are open.
bool DataChangedWithoutRedraw();
// Empties the list when the database closes: no lines, an empty caption.
void ClearRecordList();

// The list text of record n is shown again on its line (nothing when it is not listed).
void SetRecListItem(int n);
// Builds record n's list text anew from the file and shows it.
void UpdateRecListEntry(int n);
// Writes the group of the record of line p into its list text.
void AddSymbolToRecordListEntry(int p);
// AddSymbolToRecordListEntry for every selected line.
void UpdateRecListForSymbol();
// Whether code is one of the record-list columns.
bool IsRecListColumn(int code);
// Enables or disables the menu items that need listed records.
void EnableListEmpty(bool hasEntries);

// Actions of MoveToRecord.
namespace move_to {
inline constexpr int First = 0, Previous = 1, Next = 2, Last = 3;
}
// Moves CurrentRecord through the list and has the window show it. Previous on the first line
// and Next on the last change nothing; from a record that is not listed, Next goes to the first
// line and Previous to the last.
void MoveToRecord(int action, RecordWindow& window);

// The records of the selected lines, in list order, after CountSelected has remembered them.
std::vector<int> SelectedRecords();

}  // namespace tembrel
