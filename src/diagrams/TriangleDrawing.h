#pragma once
// What the triangle diagrams (Piper, Durov, ternary) share: the steps of their redraws and
// backgrounds, the mapping of a fixed data space onto the plot area, the tables of tick labels and
// ion labels they write, and their dotted grids.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "diagrams/RedrawSteps.h"
#include "graph/DrawingContext.h"
#include "graph/GraphRecords.h"

namespace tembrel {

// The scale of an axis that shows range data units over length twips. A length not above 0 (a
// box without size, a window not laid out yet) and a result that is 0 or not finite fail, so no
// infinite coordinate is ever drawn.
float AxisScale(double range, float length);
// The axis's scale, when it is one that can be divided by; fails otherwise.
double UsableScale(const GraphAxis& axis);

// Writes the fixed axes of a Piper or Durov graph (0 to the end, major step 20, one minor tick)
// and, from the lengths laid out, their scales.
void SetFixedAxes(int graph, float xEnd, float yEnd);
void SetFixedScales(int graph, float xEnd, float yEnd);

// The device point of a data point of a graph whose axes start at 0:
// x = X Origin + x / X Scale, y = YShift - Y Bottom - y / Y Scale.
struct DataToDevice {
    double origin = 0, base = 0, xScale = 1, yScale = 1;
    static DataToDevice Of(int graph);
    float X(double x) const;
    float Y(double y) const;
};

// Where a text's top-left corner lies from its anchor: each coordinate adds multiples of the
// text's width w, a text height h and two lengths a and b that each figure names for itself.
struct Offset {
    float w = 0, h = 0, a = 0, b = 0;
};
struct Placement {
    Offset x, y;
};
struct TextSizes {
    float w = 0, h = 0, a = 0, b = 0;
};
float Apply(const Offset& o, const TextSizes& s);

// Tick label i (2, 4, 6, 8) of one side: its anchor (x0 + i dx, y0 + i dy) and the number
// t0 + i dt it shows.
struct TickRow {
    float x0, dx, y0, dy;
    float t0, dt;
    Placement at;
};
// Writes the labels of every row at i = 2, 4, 6, 8 in the current font; toDevice maps an anchor,
// format writes the number, sizes.w is the width of "00".
void DrawTickLabels(std::string_view device, int graph, std::span<const TickRow> rows,
                    const std::function<void(float&, float&)>& toDevice,
                    const std::function<std::string(float)>& format, const TextSizes& sizes);

// An ion (cation, anion) or corner label and its anchor.
struct IonRow {
    bool anion;
    int ion;  // 1 to 3
    float x, y;
    Placement at;
};
// The label of an ion: the label of its code ("" for a code the database does not know) and,
// for a finite factor above 0 other than 1, "*" and the factor (a factor of 0.5 gives "*.5").
std::string IonLabel(int code, float factor);
// Writes the labels of the rows in the current font, anchors mapped by toDevice; sizes.w is taken
// from each label's own width.
void DrawIonLabels(std::string_view device, int graph, const IonSet& ions, std::span<const IonRow> rows,
                   const std::function<void(float&, float&)>& toDevice, TextSizes sizes);

// A grid or outline segment between two points.
struct Segment {
    float x1, y1, x2, y2;
};
// Black lines between device points.
void DrawSegments(std::string_view device, int graph, std::span<const Segment> segments);
// Segments between data points as segments between their device points.
std::vector<Segment> OnDevice(std::span<const Segment> segments, const DataToDevice& at);

// The end of a Piper or Durov background: the title, solid lines again, and the legend with
// ShowLegend.
void DrawTitleAndLegend(std::string_view device, int graph);

// The redraw of a diagram of fixed axes (Piper, Durov) with its points in TrianglePoints:
// RedrawEnabled, YShift, on "SCREEN" the window cleared and laid out; the fixed axes and their
// scales, the proportional range, the transform, then the background and the points. Nothing is
// drawn when the scales cannot be set.
void RefreshFixedAxesDiagram(std::string_view device, int graph, RedrawSteps& step, float xEnd, float yEnd,
                             void (*prepare)(std::string_view, int));

}  // namespace tembrel
