#pragma once
// The ternary diagram: one triangle of three corner parameters, each with a factor (the first
// triple of the graph's ion set). It also draws the geothermometer triangles THERMOMETER2 (the
// K-Mg-Na triangle with its equilibrium line) and THERMOMETER3. The axes are the stored ones
// (0 to 100, step 10, as the option dialogs write them); the triangle is drawn from the axis
// lengths, so its points fall on it only for axes of 0 to 100. The points come from FillXYData
// in PlotPoints.
#include <string_view>

namespace tembrel {

// Redraws a ternary graph on "SCREEN" (cleared and laid out) or "PREVIEW" (in the plot area the
// page layout set). Each failing step shows "Error in function Refresh_Ternary: ..." and the next
// runs; axes whose scale or step cannot be divided by leave the points and curves undrawn.
void Refresh_Ternary(std::string_view device, int graph);
// The background: the outline, tick labels (with the X axis's LabelTicks), corner labels, the
// dotted grid (with ShowGrid -1), the legend (with ShowLegend) and the title; ends with
// SetDefault. Stops at its first failure with "Error in function Prepare_Ternary: ...".
void Prepare_Ternary(std::string_view device, int graph);

}  // namespace tembrel
