#pragma once
// The rules of the spreadsheet settings dialog's column list, kept apart from the window so that
// they are tried without a screen. Rows are the column names, row 1 first (index 0).
#include <string>
#include <vector>

namespace tembrel {

// The name Save writes: ".rpt" appended unless the upper-cased name already holds ".RPT".
std::string SheetSettingsFileName(std::string name);

// Removes the rows whose name is blank after trimming, but always keeps one row.
void RemoveBlankColumns(std::vector<std::string>& names);

// Removes rows first..last (0-based, clipped to the list), never the last remaining row.
void RemoveColumns(std::vector<std::string>& names, int first, int last);

// Swaps row with its neighbour below (down) or above; the row the selection moves to, or row
// itself when there is no neighbour.
int MoveColumn(std::vector<std::string>& names, int row, bool down);

}  // namespace tembrel
