#pragma once
// Where a graph's legend lies on its window, so that a click on it can be told from a click on
// the plot.

namespace tembrel {

// The legend's rectangle in twips of the graph window, measured in the legend font on the
// screen: from 0.8 cm right of the plot area (less half a symbol of group 1) to the width of a
// long legend line beyond, from one text height above the top of the plot down 1.4 text heights
// per visible symbol group (and the size key of proportional symbols). The screen's drawing
// state goes back to its defaults.
void getLegendArea(int graph, float& left, float& bottom, float& right, float& top);

}  // namespace tembrel
