#pragma once
// The time series: one parameter of every listed sample against its sampling day, the samples of
// each symbol group joined in date order.
#include <string_view>

#include "graph/GraphTables.h"

namespace tembrel {

// "Axes end < axes start. The plotted samples need at least two different sampling dates."
extern const char* const EmptyDateRangeText;

// The full redraw of a time series (TIME) on "SCREEN" or "PREVIEW": X Start and End at Auto from
// the smallest and largest valid day, unrounded; Y at Auto as the scatter's Y axis. A date range
// that is empty, or limits that are no finite number, refuse the graph: the warning above, titled
// with the product name and " ERROR", the slot freed, the window closed and graph set to 0; nothing
// more is drawn. Otherwise the scales, the X step at Auto (a stored step below 1 counts as Auto),
// the transform, the background, the symbols when ShowSymbols is on, the connecting lines and the
// curves. A failing step shows "Error in function Refresh_TimeSerie: " and the next step runs.
void Refresh_TimeSerie(std::string_view device, int& graph);

// For every visible symbol group, a line through its samples in DateOrder: only valid points inside
// both axes' ranges, entries of 0 or outside the list skipped; the group's LineStyle (5 draws
// nothing), its LineWidth (0 is stored as 1) and its LineColor. A failing step shows "Error in Sub
// PlotConnectingLines: " and the next group is drawn.
void PlotConnectingLines(std::string_view device, PerGraph<PlotPoint>& points, int graph);

}  // namespace tembrel
