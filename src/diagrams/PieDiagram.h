#pragma once
// The pie of one sample: a white disc divided into a sector per parameter, with optional labels
// and a white inner circle sized by a further parameter. The same pie serves the one-sample pie
// diagram, the pies at the points of a map and the legend's pie key. The sectors come from
// FillPieXY.
#include <string_view>

namespace tembrel {

// The full redraw of a "PIE" graph: on the window the pie is centred in its plot square.
void Refresh_Pie(std::string_view device, int graph);

// One pie at (x, y) with radius r (twips). labelField: 0 or below none, 1 the parameters' names,
// 2 the values, 3 the shares; titleFlag not 0 prints the graph's title. The sample and the
// legend flag are not read: the pie is the one FillPieXY computed last.
void Prepare_Pie(float x, float y, float r, int sample, std::string_view device, int graph, int legendFlag,
                 int labelField, int titleFlag);

}  // namespace tembrel
