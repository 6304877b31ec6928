#pragma once
// What the pie, radial and Stiff drawings share: the glyph's row count, a parameter's label
// without a message for a code the database does not know, whole-twip vertices, and the warning
// of a range that cannot be drawn.
#include <optional>
#include <string>

#include "graph/DisplayList.h"
#include "graph/GraphTables.h"

namespace tembrel {

// What a full redraw of a one-sample glyph diagram works on: the graph's state and axes.
struct GlyphGraph {
    GraphState& state;
    GraphAxis& x;
    GraphAxis& y;
};
// The graph's state and axes with its redraw enabled; none for a graph outside the tables.
std::optional<GlyphGraph> StartRedraw(int graph);

// The largest and smallest DataX of the graph's valid glyph entries 1 .. count whose value lies
// above -990; none when there is no such entry.
struct GlyphExtremes {
    float largest, smallest;
};
std::optional<GlyphExtremes> GlyphValueRange(int graph, int count);

// A glyph has at most ten sectors, spokes or rows, whatever a file says.
int GlyphCount(const GraphState& state);

// The label of a parameter code (GetElLabel); empty for a code the open database does not know,
// without the message GetElLabel would show at every redraw.
std::string GlyphLabel(int code);

// A vertex rounded to whole twips, halves to the even neighbour.
PolyPoint Vertex(double x, double y);

// Where a pie sector's label of width w and height h starts, beside its point (px, py) on the
// rim at the sector's middle angle m (radians, 0 .. 2 pi): turned away from the pie by the
// quadrant, one "A" (wA) clear of the rim.
struct LabelCorner {
    double x, y;
};
LabelCorner PieLabelCorner(double m, double px, double py, double w, double h, double wA);

// Empties the graph window's picture.
void ClearWindow(int graph);

// "Axes end < axes start" as a warning titled with the product name and " ERROR".
void WarnAxesEndBeforeStart();

// The drawing's grey of grid circles: red, green and blue 100.
inline constexpr Colour GridGrey = 100 + 100 * 256 + 100 * 65536;

}  // namespace tembrel
