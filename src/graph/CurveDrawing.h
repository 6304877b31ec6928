#pragma once
// The user, regression and equilibrium lines of a graph, drawn over its plot area.
#include <string_view>

namespace tembrel {

// Draws the graph's curve slots from 1 up to the first free one (Kind 0): straight lines
// (Kind 1, clipped to the plot; the drawn range is kept in XFrom and XTo), polynomials sampled in
// 100 steps of the X axis (Kind 2; 3 to 10 go through the same sampling with the last y), and the
// K-Mg-Na full-equilibrium line of the triangle diagram (Kind 11). Ends with SetDefault.
void PlotCurves(std::string_view device, int graph);

}  // namespace tembrel
