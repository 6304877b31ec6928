#pragma once
// Symbols whose size or grey shade follows a parameter: the Auto ends of the range taken from the
// data, and the size and shade of one value.
#include <vector>

#include "graph/DisplayList.h"
#include "graph/GraphRecords.h"

namespace tembrel {

inline constexpr float AutoEnd = -999;

// Fills the Auto ends (-999) of the graph's PropStart and PropEnd from the smallest and largest
// PropValue of the plotted entries with a value (above -990). With no such entry the Auto ends
// stay Auto. A failure shows "Error in sub SetPropPar: ..." and leaves what was set.
void SetPropPar(int graph, const std::vector<PlotPoint>& points);

// The symbol size in cm: value / PropEnd x MaxSymbolSize held between MinSymbolSize and
// MaxSymbolSize; MinSymbolSize when PropEnd is not above 0.
float ProportionalSize(const GraphState& state, float value);
// The size for placing a label: the same without the lower bound (0 when PropEnd is not above 0).
float ProportionalLabelSize(const GraphState& state, float value);
// The grey of a value, dark for high values: white at PropStart, black at PropEnd and beyond;
// black for every value when the range is empty or reversed.
Colour GreyShade(const GraphState& state, float value);

}  // namespace tembrel
