#pragma once
// The base map of a map graph: a DXF drawing turned by the conversion library into a map file
// (".map", the drawing records) and an extents file (".ext", its box) beside it, and drawn under
// the samples.
//
// The parsed map is kept per map file with the file's size and time, so a redraw with unchanged
// files reads no file; a conversion that failed is not tried again until the drawing's size or
// time changes; and each base-map message shows once per graph for the same files, not at every
// redraw of a window being resized.
#include <cstdint>
#include <string>
#include <string_view>

#include "diagrams/DxfConverter.h"

namespace tembrel {

// The drawing a stored base-map path names: an absolute path as it stands; a relative one in the
// open database's folder first, then in the program folder. "" when there is no such file (an
// empty path, a drive-letter path from an old graph file, a file that is gone). The working
// folder plays no part. A folder of that name counts as found, so that the conversion refuses it
// with its message.
std::string FindBaseMapDrawing(std::string_view stored);

// The map and extents files beside a drawing: its path without its extension, and ".map" or
// ".ext".
struct BaseMapFiles {
    std::string drawing;
    std::string map;
    std::string extents;
};
BaseMapFiles BaseMapFilesOf(std::string_view drawing);

// Makes the map and extents files of a drawing current: the library converts the drawing when
// either file is missing or the drawing is newer than either; otherwise Converted without a call.
// A drawing whose conversion failed gives the same failure, without a call, until its size or
// time changes. Also used when the map dialog takes a base map.
DxfConversionResult UpdateBaseMapFiles(const std::string& drawing);

// Reads the extents file at path (minimum x, maximum x, minimum y, maximum y, one a line) into the
// four outputs; a missing file leaves them as they were and gives false. A file that does not
// hold four numbers shows "Error in Sub GetExtension: " with what is wrong, leaves the outputs
// and gives false. Otherwise true when the box is usable: four finite numbers, each minimum below
// its maximum, and not the box the converter writes for a drawing without anything drawn.
bool GetExtension(const std::string& path, float& xStart, float& xEnd, float& yStart, float& yEnd);

// What the user is told when a drawing cannot be converted.
inline constexpr const char* NotConvertedText = "dxf file could not be converted";

// The warning on a drawing whose map holds nothing the program can draw: which entities are drawn
// and how to save the drawing so that they are.
void ShowEmptyMapWarning(std::string_view drawing);

// The drawing colour of a map record's colour number: 1 to 9 from the program's table (9 is red
// as 1 is), any other number used as the colour value itself.
std::int32_t MapColour(std::int32_t number);

// Draws the base map of the drawing at path under the graph: its map file's records by kind, each
// through the graph's transform, drawn whole when its deciding point (a line's first end, a
// centre, a solid's first corner, a text's or point's place) lies inside the plot area; arcs are
// open, texts Arial 6 only when their height reaches 2 points at the map's scale, a point is a
// pixel. Converts the drawing first when its files are missing or older. A conversion that fails
// shows "dxf file could not be converted"; a library that cannot be loaded shows "Error in Sub
// DrawMap: " with the reason first; a map without records shows what the map can draw; a damaged
// map file has the records before the damage drawn and shows where reading stopped. Each message
// once per graph for the same files.
void DrawMap(std::string_view device, int graph, const std::string& path);

// Forgets the parsed maps, the failed conversions and the messages shown (a database opening).
void ResetBaseMaps();

}  // namespace tembrel
