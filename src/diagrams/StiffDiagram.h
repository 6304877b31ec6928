#pragma once
// The Stiff diagram of one sample: a polygon over rows of ion pairs, each row's cation left of a
// vertical centre line and its anion right of it, at distances that grow with their
// concentrations. It is the one-sample Stiff diagram and the Stiff glyph at the points of a map.
// The row values come from FillStiffXY.
#include <string_view>

#include "graph/GraphTables.h"

namespace tembrel {

// The full redraw of a "STIFF" graph. The value range runs from -End to End; an Auto End is the
// largest absolute value rounded up (10 when there is none), an Auto or unusable step End / 2.
void Refresh_Stiff(std::string_view device, int graph);

// One Stiff polygon through the device points of the graph's glyph entries, in the box (Origin:
// left edge, Length: width, End: the value at either edge, Scale: values per twip, MajorStep),
// with its centre line and, by the state, the value axis, cross ticks, ion labels and title.
// Map glyphs (symbol mode 6, type "MAP") show the polygon and the centre line only.
void Prepare_Stiff(std::string_view device, int graph, const GraphAxis& box, const GraphState& state);

}  // namespace tembrel
