#pragma once
// The Piper diagram: each sample in a cation triangle, an anion triangle and the diamond between
// them where the projections of its two triangle points meet. The data space is fixed, x 0 to 210
// and y 0 to 187, one unit a percent along a triangle side; the points come from FillXYData in
// TrianglePoints and are not computed again here.
#include <string_view>

namespace tembrel {

// Redraws a Piper graph on "SCREEN" (cleared and laid out from the window) or "PREVIEW" (in the
// origin, bottom and length the page layout set). A failing step is passed over without a
// message; without a usable plot area nothing is drawn.
void Refresh_Piper(std::string_view device, int graph);
// The background: outlines, tick labels (with the X axis's LabelTicks), ion labels, the dotted
// grid (with ShowGrid), the title and the legend (with ShowLegend). Stops at its first failure
// with "Error in function Prepare_Piper: ...".
void Prepare_Piper(std::string_view device, int graph);

}  // namespace tembrel
