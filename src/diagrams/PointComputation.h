#pragma once
// The data-space positions of the listed samples in one graph, by its type keyword: the point
// tables the diagrams' redraws later transform and draw. Nothing is drawn and no message shown:
// a sample whose values cannot give a position is marked invalid (or keeps its old entry), so a
// bad code, a missing value or a broken factor never stops the other samples.
namespace tembrel {

// Fills the graph's entries of PlotPoints, TrianglePoints, GlyphPoints and DateOrder for every
// list position; PIE, RADIAL and STIFF graphs compute their glyph. A graph id outside the
// tables, HISTOGRAM and an unknown keyword compute nothing.
void FillXYData(int graph);

}  // namespace tembrel
