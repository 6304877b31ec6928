#pragma once
// The record list box as the core holds it: which lines are selected (the live selection), the
// line with the focus, the window's caption and the column title. The lines themselves are the
// list texts of the records that ListOrder names (database/RecordTable.h); the window only shows
// what is here, so every command works and is tested without a screen.
#include <cstdint>
#include <string>
#include <vector>

#include "records/ListSortOrder.h"

namespace tembrel {

inline constexpr const char* UnbuiltListCaption = "Recordlist...";

struct ListBoxState {
    // One flag per line, from line 1; entry 0 belongs to no line. The same length as ListOrder.
    std::vector<char> Selected = std::vector<char>(1, 0);
    // The line with the focus (the list box's current line), from 1; 0 when none has it.
    int FocusLine = 0;
    std::string Caption = UnbuiltListCaption;
    // RecListTitle, the column title above the list.
    std::string Title;
    // The order of every record, kept until a list text changes.
    ListSortOrder Order;
    // Room a rebuild of the lines (BuildRecList) reuses: every record's list state and line, by
    // record number. Kept, as the order's memory is, when the list is emptied.
    struct LayoutMemory {
        std::vector<std::int16_t> States;
        std::vector<int> Lines;
    } Layout;
    // Room a search (RunQuery) reuses: the hits of each query line by record number, and every
    // record's list state before the search and whether it was listed then.
    struct QueryMemory {
        std::vector<std::vector<char>> Matches;
        std::vector<std::int16_t> Before;
        std::vector<char> WasListed;
    } Query;
};

ListBoxState& ListBox();
// Empties the list box: no lines, no title, and the caption of a list never built. The memory of
// the order and the layout stays for the next list, so that opening a database pays for no fresh
// pages.
void ResetListBox();

// The number of lines L.
int LineCount();
bool LineSelected(int p);
// The record of line p, or 0 when there is no such line.
int RecordOfLine(int p);
// The line of record n, or 0 when it is not listed.
int LineOfRecord(int n);
// Gives the record of line p the list state.
void SetLineState(int p, std::int16_t state);

}  // namespace tembrel
