#pragma once
// The map graph (MAP): the listed samples at their map coordinates (the parameters X and Y), on
// axes of one scale, over a base map drawn from a DXF drawing.
#include <string_view>

namespace tembrel {

// The lengths of both axes of a map on a window of the given drawing area: the ratio r of the map
// (x range over y range) kept, each axis at most as long as the window's plot layout allows
// (0.6 of the shorter side, and in the longer direction as much more as the window gives, keeping
// the layout's margins), the longer of the two as long as that allows.
struct MapAxisLengths {
    float x = 0;
    float y = 0;
};
MapAxisLengths MapScreenLengths(float width, float height, double ratio);

// The redraw of a map graph on "SCREEN" or "PREVIEW": Auto limits from the valid points (linear,
// rounded outwards) written into the axes; a range of 0 or less on either axis shows "Axes end <
// axes start" (titled with the product name and " ERROR") and draws nothing more; steps at Auto a
// fifth of the range; the proportional range; on "SCREEN" the axis lengths of MapScreenLengths
// (on "PREVIEW" the page's); one scale for both axes; the axes and frame (ShowFrame) or only the
// title; the legend; the base map when its drawing is found; the samples by the symbol mode on
// top. A failing step shows "Error in function Refresh_Map: " and the next step runs.
void Refresh_Map(std::string_view device, int graph);

}  // namespace tembrel
