#pragma once
// The histogram (HISTOGRAM): the listed samples' values of one parameter counted in classes of
// equal width, one bar per class, on the x-y diagrams' axes.
#include <string_view>
#include <vector>

#include "graph/GraphTables.h"

namespace tembrel {

// Redraws the histogram on "SCREEN" or "PREVIEW". Nothing when the Y axis names no parameter.
// Reads the values again (HistogramValues), completes the Auto X axis from them and the Auto
// Y axis from the classes (from 0; an End below the highest class becomes Auto), counts each
// present value in the class [lower, upper) it lies in (a value on a boundary in the upper class;
// boundaries compared as the Singles the values are), in percent of every present value when the
// Y axis's ValueMode is 2, then draws the axes and the bars. A failing step shows
// "Error in function Refresh_Histo: " and the description, and the next step runs.
void Refresh_Histo(std::string_view device, int graph);

// The bars of the graph's classes; on "SCREEN" filled boxes in GlyphFillColor and, two pixels
// wide, a red down-pointing triangle on the X axis at the value of every selected sample whose
// value is present and lies in [X Start, X End); on "PREVIEW" each bar as three black lines
// (left, right, top) and no marks. A failing step shows "Error in Sub PlotHistoBars: " and ends.
void PlotHistoBars(std::string_view device, PerGraph<PlotPoint>& classes, int graph, std::vector<double>& values);

}  // namespace tembrel
