#pragma once
// The graph data window's cells: the plotted values of one graph, group by group, as the point
// tables hold them after the graph was computed. Row 0 holds headings; cells count from 0.
#include <string>

namespace tembrel {

class SheetGrid;

// Fills grid with the data of graph, emptied first (a smaller graph leaves nothing of a larger
// one). By the type keyword:
// - point form (SCATTER, LL, TERNARY, THERMOMETER1-3, MAP), triangle form (PIPER, DUROV: three
//   rows per sample) and time form (TIME, in date order): a block of columns per visible symbol
//   group, X and Y, then the label and the proportional value when the graph shows them;
// - SCHOELLER: a row per parameter, a column per listed sample;
// - HISTOGRAM, PIE, RADIAL, STIFF: one table of classes or parameters.
// A failure shows its description with the title "ERROR" and leaves what was written.
void ShowGraphData(int graph, SheetGrid& grid);

// The text of a number as the grid shows it: the general form of a Single (7 digits), "." as the
// point and a zero before it.
std::string GraphDataNumber(float value);

// The block of cells a selection stands for, whichever corner it was started from, as the
// clipboard takes it: cells joined by tabs, each row ending in a carriage return and line feed.
class GridCells;
std::string CopiedBlock(const GridCells& grid, int row, int col, int rowSel, int colSel);

}  // namespace tembrel
