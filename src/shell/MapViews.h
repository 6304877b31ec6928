#pragma once
// The stored map views (named extents of the Map diagram), kept in MapLimits.ini in the program
// folder and read once at start-up. The file: the number of views on its first line, then one
// line per view: the name in double quotes and the four limits, separated by tabs.
#include <string>
#include <string_view>
#include <vector>

namespace tembrel {

struct MapView {
    std::string Name;
    float XStart = 0, XEnd = 0, YStart = 0, YEnd = 0;
    bool operator==(const MapView&) const = default;
};

struct MapViewsParse {
    // Entry 0 is never used; views 1 .. n follow in the file's order.
    std::vector<MapView> views{1};
    std::string error;  // empty when the whole file was read
};

// Reads the views of MapLimits.ini. The count is not trusted: a file that ends early, or holds
// an item that is no number where a limit belongs, gives the views read before that point.
MapViewsParse ParseMapViews(std::string_view bytes);

// The views of the file at path; a missing or unreadable file gives none.
std::vector<MapView> ReadMapViews(const std::string& path);

// The file's bytes for views 1 .. n of the table (entry 0 is not written), CR LF line ends: the
// count with a leading blank, then per view its name trimmed in double quotes and its four limits
// in signed-number text, separated by tabs. The format has no escape, so a double quote, tab, CR
// or LF in a name is written as a blank.
std::string MapViewsText(const std::vector<MapView>& views);

// Writes the program's views (ShellState's MapViews) to MapLimitsPath, replacing the file whole.
// A failure shows "Error in sub SaveMapFile: " and the description and leaves the old file as it
// was; the table keeps its change.
void SaveMapFile();

}  // namespace tembrel
