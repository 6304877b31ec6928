#pragma once
// The legend right of a graph window's plot area, by the graph's symbol mode: the symbol groups
// (with line samples and, for proportional symbols, a size scale), the grey-shade key, the
// water-type key, and the key glyphs of pie, radial and Stiff symbols and of the pie diagram.
#include <string_view>

namespace tembrel {

// Draws on "SCREEN"; the page draws its own legends, so "PREVIEW" draws nothing. Ends with
// SetDefault. The glyph keys leave the legend font at a whole number of points and the pie key
// equal slices in the graph's glyph points.
void PlotLegend(std::string_view device, int graph);

}  // namespace tembrel
