#pragma once
// The background of the x-y diagrams (scatter, Langelier-Ludwig, geothermometer plot, histogram,
// map): linear or logarithmic axes with their ticks and labels, the axis titles, the dotted grid,
// the frame, the graph title and the legend.
#include <string_view>

namespace tembrel {

// Draws the background of the graph on the device from its axis records as they stand (the
// redraw has completed them). The X ticks hang below the X axis line, labels centred under them;
// the Y ticks stand left of the Y axis line, labels right-aligned beside them. A failing step
// shows "Error in function Prepare_Scatter: " and the description and ends the drawing.
void Prepare_Scatter(std::string_view device, int graph);

}  // namespace tembrel
