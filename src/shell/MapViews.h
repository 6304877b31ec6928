#pragma once
// The stored map views (named extents of the Map diagram), kept in MapLimits.ini in the program
// folder and read once at start-up. The file: the number of views on its first line, then one
// line per view: the name in double quotes and the four limits, separated by tabs.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "diagrams/MapViewsLink.h"

namespace tembrel {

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
// A failure shows "Error in sub SaveMapFile: " and the description, leaves the old file as it
// was and gives false; the table keeps its change.
bool SaveMapFile();

// Why a name cannot be a view's name ("" when it can): the file keeps names between double
// quotes and tabs, so a double quote, a tab or any other control character would end the name
// early and make this view and every later one unreadable.
std::string MapViewNameProblem(std::string_view name);

// "Save View" of the map dialog. selected: the view selected in the list (1 .. n), 0 for none.
// A name other than the selected view's adds a view, after asking "Do you want to create a new
// map section ?" when a view is selected (Yes adds, No overwrites the selected view, Cancel does
// nothing); the selected view's own name overwrites it without a question; no selection and an
// empty name do nothing. The limits are the four boxes' texts (X start, X end, Y start, Y end),
// each read as its leading number, "Auto" as 0. A name that MapViewNameProblem refuses is
// refused with its reason. After a change the file is written; when it cannot be, the table is
// put back as the file holds it.
MapViewSave SaveMapView(const std::string& name, int selected, const std::array<std::string, 4>& limits);

// "Remove View": the selected view leaves the table (those behind it move up) and the file is
// written; when it cannot be, the view stays. False when nothing was removed.
bool RemoveMapView(int selected);

// The views above as the map dialog reaches them.
std::unique_ptr<MapViewsLink> MakeMapViewsLink();

}  // namespace tembrel
