#pragma once
// The values a histogram counts: one per line of the record list.

namespace tembrel {

// Fills HistogramValues, entries 1 .. L, with the value of the graph's X axis parameter of each
// listed sample in the graph's unit, or -999 when it has none (missing, or not above -990).
void FillHistogramValues(int graph);

}  // namespace tembrel
