#pragma once
// Reports > "List of headers": the lines of the record list as a listing.
#include <string>

namespace tembrel {

// " Database: " and the open database's path, an empty line, then every line of the record
// list top to bottom as it is shown; each line ended by CR LF.
std::string HeaderListing();

// Writes the listing into the report scratch file and shows it in a new listing window
// ("Print Records..."). A failure shows "Error in sub PrintHeaders: " and its description, and
// no window is opened.
void PrintHeaders(const std::string& scratchPath);

}  // namespace tembrel
