#pragma once
// The Durov diagram: each sample in a cation triangle left of a square, an anion triangle on top
// of it, and in the square, where its point takes its x from the anion point and its y from the
// cation point. Fixed data space, x and y 0 to 186.6; the points come from FillXYData in
// TrianglePoints.
#include <string_view>

namespace tembrel {

// Redraws a Durov graph on "SCREEN" (cleared and laid out) or "PREVIEW" (in the plot area the
// page layout set). Each failing step shows "Error in function Refresh_Durov: ..." and the next
// runs; without a usable plot area nothing is drawn.
void Refresh_Durov(std::string_view device, int graph);
// The background: the square and the triangles, tick labels (with the X axis's LabelTicks), ion
// labels, the dotted grid (with ShowGrid), the title and the legend (with ShowLegend). Stops at
// its first failure with "Error in function Prepare_Durov: ...".
void Prepare_Durov(std::string_view device, int graph);

}  // namespace tembrel
