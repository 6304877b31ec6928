#pragma once
// The radial (star) diagram of one sample: a filled polygon with a vertex on each spoke at a
// distance from the centre that grows with the parameter's value, linearly or by decades. It is
// the one-sample radial diagram and the radial glyph at the points of a map. The spoke values
// come from FillRadialXY.
#include <string_view>

#include "graph/GraphTables.h"

namespace tembrel {

// The full redraw of a "RADIAL" graph. A range that is empty or reversed is not drawn: the
// warning "Axes end < axes start" shows once and the redraw stops.
void Refresh_Radial(std::string_view device, int graph);

// One radial polygon in the square box (Origin: left edge, Bottom: its lower edge's distance from
// the surface's bottom, Length: side, Start and End: the values at the centre and at the rim,
// Scale: values per twip of radius, 0 to take it from the graph's glyph axis). The state gives
// the spokes and what is shown: spoke labels (ShowLegend) and the radius scale only when the
// type keyword does not contain "MAP".
void Prepare_Radial(std::string_view device, int graph, const GraphAxis& box, const GraphState& state);

}  // namespace tembrel
