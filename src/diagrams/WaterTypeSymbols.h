#pragma once
// The water-type symbols of a sample: a shape for its leading cation and one for its leading
// anion, read from the stored water type and drawn over each other at the sample's point.
#include <string_view>

namespace tembrel {

// Draws the symbols of list position i of the graph when its point is valid, lies within the
// axes and its record's header reads. Circle (1) when Na comes before Ca in the water type,
// square (2) otherwise; then triangle (8) at half size when Cl comes first of the anions,
// diamond (7) for SO4, diagonal cross (5) for HCO3 (at 0.8 of the size after Na); no anion symbol
// when none is first alone. The size is symbol group 1's for every sample.
void PlotWaterType(std::string_view device, int position, int graph);

}  // namespace tembrel
