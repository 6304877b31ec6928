#pragma once
// What a cell of the entry screen keeps when the user leaves it: a date or time in the system's
// text, a value with its "<" or ">" in the parameter's display format, any other header text as
// typed. A text that is not a date, a time or a number leaves the cell empty, with a warning or
// a beep, and is never stored as a number.
#include <string>
#include <string_view>

namespace tembrel {

// The text that cell (grid g, row r) keeps for the typed text.
std::string FormatCellEntry(int g, int r, std::string_view text);

}  // namespace tembrel
