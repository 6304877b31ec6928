#pragma once
// The Schoeller diagram: one column per parameter of the graph's Schoeller list, each sample a
// polyline through its values, on a linear or logarithmic value axis.
#include <string_view>

#include "graph/GraphTables.h"

namespace tembrel {

// The columns joined and labelled: X End rounded, held within 0 and SchoellerParamCount.
int SchoellerColumns(int graph);

// The full redraw (SCHOELLER) on "SCREEN" or "PREVIEW": the Y axis at Auto from the glyph points
// (decade exponents on a logarithmic axis, labelled "0.#####"), the scales, the transform, the
// background, the lines (which 2), and the symbols when ShowSymbols is on. A failing step shows
// "Error in function Refresh_Schoeller: " and the next step runs.
void Refresh_Schoeller(std::string_view device, int graph);

// The polylines. which 0: every sample in its group's style; 1: the selected ones only (nothing
// while no identify mode is on), in red width 2 on "SCREEN" unless the graph shows the selected
// samples only; 2: a pass of 0 and then, with an identify mode on, a pass of 1 (or 0 again
// without one); a graph of the selected samples only takes one pass of 1 (0 without an identify
// mode). With which 0 and an identify mode on, the selected samples are left to the red pass.
// Neighbouring columns are joined when both are valid and both device y values are above 0. A
// group's LineWidth of 0 is stored as 1. A failing step shows "Error in function DrawSchLines: ".
void DrawSchLines(std::string_view device, int graph, PerGraph<PlotPoint>& points, int which);

}  // namespace tembrel
