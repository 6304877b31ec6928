#pragma once
// Where the plot area of a graph lies on its window: a square of side 0.6 s, s/6 from the left
// edge of the window and s/5 above its bottom edge (s/4.5 when the title stands below the plot),
// s being the shorter side of the window's drawing area. Twips.

namespace tembrel {

// The shorter of the graph window's inner drawing width and height; 0 after a failure.
float GetShorterAxis(int graph);

// Writes Origin, Bottom and Length of both axes of the graph for its window.
void DimScreenAxis(int graph);

}  // namespace tembrel
