#pragma once
// The background of the x-y diagrams (scatter, Langelier-Ludwig, geothermometer plot, histogram,
// map, time series): linear or logarithmic axes with their ticks and labels, the axis titles, the dotted grid,
// the frame, the graph title and the legend.
#include <string_view>

namespace tembrel {

// Where the widest Y tick label would stand left of the drawing surface's edge, moves the plot
// area right by as much and shortens both axes by as much (their scales with them), so that no
// label is cut. The redraws call it once the axes are complete and before the points are placed.
void LeaveRoomForYLabels(std::string_view device, int graph);

// Draws the background of the graph on the device from its axis records as they stand (the
// redraw has completed them). The X ticks hang below the X axis line, labels centred under them;
// the Y ticks stand left of the Y axis line, labels right-aligned beside them. A failing step
// shows "Error in function Prepare_Scatter: " and the description and ends the drawing.
void Prepare_Scatter(std::string_view device, int graph);

// The same with a date axis along X: ticks of the unscaled MajorTickLength and MinorTickLength
// below the axis line, each major tick day labelled in the axis's DateFormat, centred, its top a
// tenth of the window ratio below the major tick; dotted grid lines at the major tick days before
// X End, and on a logarithmic Y axis at each of the five ticks of every decade. A failing step
// shows "Error in function Prepare_TimeSerie: " and the description and ends the drawing.
void Prepare_TimeSerie(std::string_view device, int graph);

// The same with the Schoeller's columns along X: at column i of columnCount, (i - 1) / X Scale
// from the origin, a tick of MinorTickLength x R x R and the label of its parameter code (empty
// for a code the database does not know) in the axis title font; the Y title in that font 1 cm
// left of the origin and 1.8 text heights above the plot area; dotted grid lines at the columns
// but the last. A failing step shows "Error in function Prepare_Schoeller: " and ends the drawing.
void Prepare_Schoeller(std::string_view device, int graph, int columnCount);

}  // namespace tembrel
