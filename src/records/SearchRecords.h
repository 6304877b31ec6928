#pragma once
// Running a search query over the open database: the criterion lines change the list states of
// the record table, and the record list and the graphs are brought up to date.
//
// Clearing first, the first criterion picks among the records listed when the query starts;
// adding, it picks among every record and keeps what is selected now. Each further AND line
// narrows the selection (also among the records an OR line of the same query brought in, which
// go back to the state they had when they fail it); each OR line adds the records it matches,
// listed or not. Deleted records never change. "Representative samples only" then keeps only
// samples marked representative.
#include <string>
#include <string_view>
#include <vector>

#include "records/SearchQuery.h"

namespace tembrel {

struct SearchOptions {
    bool clearFirst = true;          // "Clear current selection before query"; else "Add hits ..."
    int unit = 0;                    // the unit code chosen in "Units"; 0, none chosen, is mg/l
    bool representativeOnly = false; // "Select representative samples only"
};

// For each line of the query, whether record n matches it (index n from 1; entry 0 unused).
// A record that is deleted, or whose header the file does not hold whole, matches nothing.
std::vector<std::vector<char>> MatchQueryLines(const std::vector<QueryLine>& lines, int unit);

// The OK of the search dialog. Writes the upper-cased query to the scratch file (which keeps the
// last query); when a line is bad, shows "Error in query line ..." and changes nothing, giving
// false. Otherwise sets the states, rebuilds the record list when the listed records changed or
// else selects the lines of the selected records, redraws the graphs, and gives true.
bool RunQuery(std::string_view criteria, const SearchOptions& options, const std::string& scratchPath);

}  // namespace tembrel
