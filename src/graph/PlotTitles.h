#pragma once
// The axis titles and the diagram title of a graph, placed around its plot area.
#include <limits>
#include <string_view>

namespace tembrel {

// The X axis title in the axis-title font (its size times ratio on the screen), centred under
// the plot, its top a gap below the X axis line: 1.5 text heights on "PREVIEW", 1.2 elsewhere.
// surfaceHeight is not read: YShift is. The title's top is no higher than labelsEnd, the device y
// of the lower edge of the X tick labels, so that a large tick font does not run into it.
void PrintXTitle(std::string_view device, int graph, float ratio, float surfaceHeight, float labelsEnd = 0);
// The Y axis title, written horizontally above the top of the Y axis, starting 1.5 text heights
// left of it, a gap above it: 1.8 text heights on "PREVIEW", 1.5 elsewhere. Its lower edge is no
// lower than labelsTop, the device y of the upper edge of the highest Y tick label.
void PrintYTitle(std::string_view device, int graph, float ratio, float surfaceHeight,
                 float labelsTop = std::numeric_limits<float>::max());
// The diagram title in its font: at the left end, the right end or the middle of the X axis by
// its alignment (any other alignment: at x 0), below the X axis line by its shift (position 1)
// or above the plot area by its shift. Nothing when the title is empty.
void PrintPlotTitle(std::string_view device, int graph);

}  // namespace tembrel
