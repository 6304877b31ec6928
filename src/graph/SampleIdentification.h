#pragma once
// What a click into a graph window means: the sample it identifies (its selection in the record
// list is toggled), the histogram class it falls in (every listed sample in the class is
// toggled), or, with the right button, which dialog it asks for. Positions are twips of the
// window's drawing area, y downwards, as the point tables hold them.

namespace tembrel {

// True when left <= x <= right and top <= y <= bottom.
bool InsideRect(float x, float y, float left, float bottom, float right, float top);

// The plot area of a graph when its drawing surface is yShift high (bottom below top).
struct PlotRectangle {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};
PlotRectangle PlotRect(int graph, float yShift);
bool InsideRect(float x, float y, const PlotRectangle& r);

// Inverts the selection of list line k (from 1) as a click on the line does, the list's click
// reaction included. Nothing for a line that does not exist.
void ToggleSelection(int k);

// What an identifying click did, for the info window.
struct Identification {
    int line = 0;    // the list line toggled; 0 when none
    int point = 0;   // its entry in the point table; 0 for a one-sample graph or a histogram
    int record = 0;  // the record of that line
    bool histogram = false;
    int hits = 0;  // histogram: the samples toggled, and the class clicked (both 0 outside every class)
    float from = 0;
    float to = 0;
    float classWidth = 0;
};

// A click with the identifying button at (x, y) on a window whose drawing area is innerHeight
// high. Nothing happens when the identify mode is None, the list is empty, the point is outside
// the plot area or a modifier key is held. Otherwise, by the graph's type:
// - scatter-like graphs: the nearest drawn point within 283.5 twips (of equal distances the later
//   entry);
// - Piper and Durov: the same over the triangle points, of which those at (0, 0) were never
//   drawn;
// - Schoeller: the sample of the nearest drawn vertex, however far;
// - pie, radial and Stiff: the graph's one sample;
// - histogram: every listed sample whose value lies in the class under the point, then the
//   histogram is redrawn with lines two pixels wide.
// Only what is drawn can be hit: entries not plotted, samples of a hidden symbol group, and on a
// graph of selected samples only the samples not selected, are passed over; while the graph's
// coordinates are stale, no point is hit.
Identification IdentifySample(int graph, float x, float y, float innerHeight, bool modifierHeld);

// What the right button asks for at (x, y), yShift being the drawing area's height.
enum class RightClick { Nothing, OptionDialog, SymbolsOrLines };
RightClick RightClickCommand(int graph, float x, float y, float yShift);

}  // namespace tembrel
