#pragma once
// The redraw of the x-y diagrams: scatter (SCATTER), Langelier-Ludwig (LL) and the
// geothermometer plot of log K against 1000/T (THERMOMETER1).
#include <string_view>

namespace tembrel {

// Redraws the graph on "SCREEN" (clearing its window and laying the plot out on it) or
// "PREVIEW" (where the page layout placed the axes): completes the Auto axis values from the
// points and writes them into the axis records, fills an Auto proportional range, then draws the
// background, the points (the selected ones again in red) and the graph's lines. A failing step
// shows "Error in function Refresh_Scatter: " and the description, and the next step runs.
void Refresh_Scatter(std::string_view device, int graph);

// The Langelier-Ludwig option dialog's redraw: writes the fixed axes (0 to 50 both ways, a
// labelled tick every 10 with one minor tick between, no decimals) and draws as Refresh_Scatter
// does, leaving CoordsStale to the transform. Failures show "Error in sub Refresh_LL: ".
void Refresh_LL(std::string_view device, int graph);

// Writes the fixed Langelier-Ludwig axes into the graph's axis records; their Scale needs a
// Length (throws "Division by zero" without one, the other values written).
void SetLangelierLudwigAxes(int graph);

}  // namespace tembrel
