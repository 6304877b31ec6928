#pragma once
// The samples of one graph: their labels, then per listed sample its symbol or glyph by the
// graph's symbol mode and diagram type, with the samples selected in the record list drawn again
// in red on the window.
#include <string_view>

#include "graph/GraphTables.h"

namespace tembrel {

// which: 0 one pass over every listed sample; 1 the selected samples only, highlighted (nothing
// at all while no identify mode is on); 2 every sample, then, while an identify mode is on, the
// selected ones highlighted; any other value draws the labels only. A graph of the selected
// samples only draws as 1. points is PlotPoints, TrianglePoints (Piper, Durov) or GlyphPoints
// (Schoeller). Leaves the device in its default state.
void PlotXY(std::string_view device, PerGraph<PlotPoint>& points, int graph, int& which);

// The symbol group of a record, or nullptr for a record or group that does not exist.
SymbolGroup* GroupOf(int record);

}  // namespace tembrel
