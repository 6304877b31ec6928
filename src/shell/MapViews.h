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

}  // namespace tembrel
