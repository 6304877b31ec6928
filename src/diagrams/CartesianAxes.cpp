#include "diagrams/CartesianAxes.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "base/ByteCodec.h"
#include "base/TextHelpers.h"
#include "diagrams/AxisTicks.h"
#include "diagrams/DateTicks.h"
#include "diagrams/GlyphDrawing.h"
#include "diagrams/TickLabelSpacing.h"
#include "graph/Checked.h"
#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphTables.h"
#include "graph/LegendDrawing.h"
#include "graph/PlotTitles.h"

namespace tembrel {
namespace {

constexpr Colour Black = 0;
constexpr int Dotted = 2;

// The plot area on the device and the sizes the tick drawing works with.
struct Plot {
    std::string_view device;
    int graph;
    double left, right;  // X Origin and X Origin + X Length
    double yAxis;        // the Y axis line: Y Origin
    double bottom, top;  // the X axis line (YShift - Bottom) and Y Length above it
    double ratio;        // DrawRatio
    double textHeight;   // of the tick-label font
};

void line(const Plot& p, double x1, double y1, double x2, double y2) {
    LineProc(p.device, p.graph, ToSingle(x1), ToSingle(y1), ToSingle(x2), ToSingle(y2), Black);
}

void text(const Plot& p, const std::string& s, double x, double y) {
    PrintProc(p.device, p.graph, s, ToSingle(x), ToSingle(y));
}

// The drawn length of a tick: the closing tick of a logarithmic axis is not scaled to the window.
double tickLength(const AxisTick& t, double ratio) {
    const DrawingContext& d = Drawing();
    switch (t.kind) {
    case TickKind::Major: return d.MajorTickLength * ratio;
    case TickKind::Minor: return d.MinorTickLength * ratio;
    case TickKind::Closing: return d.MajorTickLength;
    }
    return 0;
}

// A label as it would be drawn: its text, its top-left corner and its width.
struct Label {
    std::string text;
    double left, top, width;
};

// Draws the ticks and the labels that do not run into their neighbours (TickLabelSpacing.h), in
// tick order; labels holds one entry per labelled tick, in the same order. Gives the labels
// drawn.
std::vector<Label> ticksAndLabels(const Plot& p, const std::vector<AxisTick>& ticks, const std::vector<Label>& labels,
                                  bool alongX, const std::function<void(const AxisTick&)>& tickLine) {
    std::vector<LabelSpan> spans;
    for (const Label& l : labels)
        spans.push_back(alongX ? LabelSpan{l.left, l.left + l.width} : LabelSpan{l.top, l.top + p.textHeight});
    const std::vector<bool> shown = ShownTickLabels(spans);
    std::vector<Label> drawn;
    std::size_t k = 0;
    for (const AxisTick& t : ticks) {
        tickLine(t);
        if (t.kind == TickKind::Minor) continue;
        const Label& l = labels[k];
        if (shown[k++]) {
            text(p, l.text, l.left, l.top);
            drawn.push_back(l);
        }
    }
    return drawn;
}

// The lowest edge of the X labels drawn; the axis line when there is none.
double lowestEdge(const Plot& p, const std::vector<Label>& drawn) {
    double edge = p.bottom;
    for (const Label& l : drawn) edge = std::max(edge, l.top + p.textHeight);
    return edge;
}

// Gives the lowest edge of the labels drawn.
double xTicks(const Plot& p, const GraphAxis& x, const std::vector<AxisTick>& ticks) {
    const double gap = p.textHeight / 10 * p.ratio;
    const double majorLength = Drawing().MajorTickLength * p.ratio;
    std::vector<Label> labels;
    for (const AxisTick& t : ticks) {
        if (t.kind == TickKind::Minor) continue;
        const double at = p.left + t.offset;
        std::string label = TickLabel(t.value, x.Format);
        const double w = TextW(p.device, p.graph, label);
        const double top = t.kind == TickKind::Closing ? p.bottom + majorLength + 0.1 * p.ratio
                                                       : p.bottom + tickLength(t, p.ratio) + gap;
        labels.push_back({std::move(label), at - w / 2, top, w});
    }
    return lowestEdge(p, ticksAndLabels(p, ticks, labels, true, [&p](const AxisTick& t) {
                          const double at = p.left + t.offset;
                          line(p, at, p.bottom, at, p.bottom + tickLength(t, p.ratio));
                      }));
}

// The date axis: ticks of the unscaled tick lengths, the labels a tenth of the window ratio below
// the major tick. Gives the lowest edge of the labels drawn.
double dateTicks(const Plot& p, const GraphAxis& x, const std::vector<AxisTick>& ticks) {
    const DrawingContext& d = Drawing();
    std::vector<Label> labels;
    for (const AxisTick& t : ticks) {
        if (t.kind == TickKind::Minor) continue;
        std::string label = DateTickLabel(t.value, x.DateFormat);
        const double w = TextW(p.device, p.graph, label);
        labels.push_back(
            {std::move(label), p.left + t.offset - w / 2, p.bottom + d.MajorTickLength + 0.1 * p.ratio, w});
    }
    return lowestEdge(p, ticksAndLabels(p, ticks, labels, true, [&p, &d](const AxisTick& t) {
                          const double at = p.left + t.offset;
                          const double length = t.kind != TickKind::Minor ? d.MajorTickLength : d.MinorTickLength;
                          line(p, at, p.bottom, at, p.bottom + length);
                      }));
}

// The distance from the Y axis line to the left end of a Y label: the tick, then a third of a
// "0".
double yLabelReach(const Plot& p, const AxisTick& t) {
    const double majorLength = Drawing().MajorTickLength * p.ratio;
    const double space = TextW(p.device, p.graph, "0") / 3 * p.ratio;
    return (t.kind == TickKind::Closing ? majorLength : tickLength(t, p.ratio)) + space;
}

std::vector<Label> yLabels(const Plot& p, const GraphAxis& y, const std::vector<AxisTick>& ticks) {
    // Logarithmic labels sit a tenth of a line lower than linear ones.
    const double drop = y.IsLog != 0 ? p.textHeight / 10 * p.ratio : 0;
    std::vector<Label> labels;
    for (const AxisTick& t : ticks) {
        if (t.kind == TickKind::Minor) continue;
        std::string label = TickLabel(t.value, y.Format);
        const double w = TextW(p.device, p.graph, label);
        labels.push_back(
            {std::move(label), p.yAxis - yLabelReach(p, t) - w, p.bottom - t.offset - p.textHeight / 2 + drop, w});
    }
    return labels;
}

// Gives the top edge of the highest label drawn; the top of the axis when there is none.
double yTicks(const Plot& p, const GraphAxis& y, const std::vector<AxisTick>& ticks) {
    const std::vector<Label> drawn = ticksAndLabels(p, ticks, yLabels(p, y, ticks), false, [&p](const AxisTick& t) {
        const double at = p.bottom - t.offset;
        line(p, p.yAxis, at, p.yAxis - tickLength(t, p.ratio), at);
    });
    double edge = p.top;
    for (const Label& l : drawn) edge = std::min(edge, l.top);
    return edge;
}

// Which ticks carry a grid line. Value axes: every labelled tick, on a logarithmic axis only the
// decades after the origin. Date axes: every major tick day before the end. The time series' value
// axis: every tick of every decade on a logarithmic axis.
// The Schoeller's columns: each but the last.
enum class GridRule { Value, Date, EveryDecadeTick, Column };

bool gridAt(const AxisTick& t, const GraphAxis& axis, GridRule rule) {
    switch (rule) {
    case GridRule::Date: return t.kind == TickKind::Major && t.value < axis.End;
    case GridRule::Column: return t.value < std::round(axis.End);
    case GridRule::EveryDecadeTick:
        if (axis.IsLog != 0) return t.kind != TickKind::Closing;
        break;
    case GridRule::Value: break;
    }
    if (t.kind == TickKind::Minor) return false;
    return axis.IsLog == 0 || t.offset > 0;
}

struct Grid {
    GridRule x, y;
};

void grid(const Plot& p, const GraphAxis& x, const std::vector<AxisTick>& xs, const GraphAxis& y,
          const std::vector<AxisTick>& ys, Grid rules) {
    SetDrawStyle(p.device, p.graph, Dotted);
    for (const AxisTick& t : xs)
        if (gridAt(t, x, rules.x)) line(p, p.left + t.offset, p.bottom, p.left + t.offset, p.top);
    for (const AxisTick& t : ys)
        if (gridAt(t, y, rules.y)) line(p, p.left, p.bottom - t.offset, p.right, p.bottom - t.offset);
}

void frame(const Plot& p) {
    line(p, p.left, p.bottom, p.right, p.bottom);
    line(p, p.right, p.bottom, p.right, p.top);
    line(p, p.right, p.top, p.left, p.top);
    line(p, p.left, p.top, p.left, p.bottom);
}

// The Schoeller's columns: a tick of MinorTickLength x R x R at each, its parameter's label in the
// axis title font centred under it.
void columnTicks(Plot& p, GraphState& state, const std::vector<AxisTick>& ticks) {
    const std::vector<std::int32_t>& codes = At(graphTables().SchoellerElements, p.graph);
    float h = 0;
    SetFont(p.device, p.graph, state.AxisTitleFont, ToSingle(p.ratio), h);
    const double length = Drawing().MinorTickLength * p.ratio * p.ratio;
    for (const AxisTick& t : ticks) {
        const double at = p.left + t.offset;
        line(p, at, p.bottom, at, p.bottom + length);
        const auto k = static_cast<std::size_t>(t.value);
        const std::string label = k < codes.size() ? GlyphLabel(codes[k]) : std::string();
        text(p, label, at - TextW(p.device, p.graph, label) / 2, p.bottom + length + h / 10 * p.ratio);
    }
    SetFont(p.device, p.graph, state.TickLabelFont, ToSingle(p.ratio), h);
    p.textHeight = h;
}

// Column i of c at (i - 1) / Scale from the origin; the first needs no scale.
std::vector<AxisTick> columns(const GraphAxis& x, int count) {
    std::vector<AxisTick> ticks;
    for (int i = 1; i <= count; ++i)
        ticks.push_back({i == 1 ? 0.0 : Divide(i - 1, x.Scale), TickKind::Major, static_cast<double>(i)});
    return ticks;
}

// The Schoeller's Y title in the axis title font, 1 cm left of the origin and 1.8 text heights
// above the plot area.
void schoellerYTitle(const Plot& p, GraphState& state, const GraphAxis& y) {
    float h = 0;
    SetFont(p.device, p.graph, state.AxisTitleFont, ToSingle(p.ratio), h);
    text(p, y.Title, p.left - 567, p.top - 1.8 * h);
}

enum class XKind { Value, Date, Columns };

// The background with a value axis, a date axis or the Schoeller's columns along X; a failing
// step shows "Error in function <procedure>: " and the description and ends the drawing.
void drawBackground(std::string_view device, int graph, std::string_view procedure, XKind kind, int count = 0) {
    try {
        GraphTables& t = graphTables();
        GraphState& state = At(t.GraphStates, graph);
        const GraphAxis& x = At(t.XAxes, graph);
        const GraphAxis& y = At(t.YAxes, graph);
        DrawingContext& d = Drawing();
        GetRatio(device, graph, d.DrawRatio);
        SetDefault(device, graph);
        float h = 0;
        SetFont(device, graph, state.TickLabelFont, d.DrawRatio, h);
        const double bottom = static_cast<double>(d.YShift) - x.Bottom;
        Plot p{device,   graph,  x.Origin,          static_cast<double>(x.Origin) + x.Length,
               y.Origin, bottom, bottom - y.Length, d.DrawRatio,
               h};
        const std::vector<AxisTick> xs = kind == XKind::Date      ? DateTicks(x)
                                         : kind == XKind::Columns ? columns(x, count)
                                                                  : AxisTicks(x);
        const std::vector<AxisTick> ys = AxisTicks(y);
        double xLabelsEnd = p.bottom;
        if (kind == XKind::Date) xLabelsEnd = dateTicks(p, x, xs);
        else if (kind == XKind::Columns) columnTicks(p, state, xs);
        else xLabelsEnd = xTicks(p, x, xs);
        const double yLabelsTop = yTicks(p, y, ys);
        if (kind == XKind::Columns) {
            schoellerYTitle(p, state, y);
        } else {
            PrintYTitle(device, graph, d.DrawRatio, d.YShift, ToSingle(yLabelsTop));
            PrintXTitle(device, graph, d.DrawRatio, d.YShift, ToSingle(xLabelsEnd));
        }
        const Grid rules = kind == XKind::Date      ? Grid{GridRule::Date, GridRule::EveryDecadeTick}
                           : kind == XKind::Columns ? Grid{GridRule::Column, GridRule::Value}
                                                    : Grid{GridRule::Value, GridRule::Value};
        if (state.ShowGrid != 0) grid(p, x, xs, y, ys, rules);
        SetDefault(device, graph);
        frame(p);
        PrintPlotTitle(device, graph);
        if (state.ShowLegend != 0 && UpperCase(TrimBlanks(state.DiagramType)) != "MAP") PlotLegend(device, graph);
        SetDefault(device, graph);
    } catch (const std::exception& e) {
        ReportDrawingError("function", procedure, e.what());
    }
}

}  // namespace

void LeaveRoomForYLabels(std::string_view device, int graph) {
    GraphTables& t = graphTables();
    GraphAxis& x = At(t.XAxes, graph);
    GraphAxis& y = At(t.YAxes, graph);
    DrawingContext& d = Drawing();
    GetRatio(device, graph, d.DrawRatio);
    float h = 0;
    SetFont(device, graph, At(t.GraphStates, graph).TickLabelFont, d.DrawRatio, h);
    const double bottom = static_cast<double>(d.YShift) - x.Bottom;
    const Plot p{device,   graph,  x.Origin,          static_cast<double>(x.Origin) + x.Length,
                 y.Origin, bottom, bottom - y.Length, d.DrawRatio,
                 h};
    double leftmost = y.Origin;
    for (const Label& l : yLabels(p, y, AxisTicks(y))) leftmost = std::min(leftmost, l.left);
    SetDefault(device, graph);
    const double room = -leftmost;
    const double length = static_cast<double>(y.Length) - room;
    if (room <= 0 || length <= 0) return;
    for (GraphAxis* a : {&x, &y}) {
        a->Scale = ToSingle(a->Scale * (a->Length / length));
        a->Origin = ToSingle(a->Origin + room);
        a->Length = ToSingle(length);
    }
}

void Prepare_Scatter(std::string_view device, int graph) {
    drawBackground(device, graph, "Prepare_Scatter", XKind::Value);
}

void Prepare_TimeSerie(std::string_view device, int graph) {
    drawBackground(device, graph, "Prepare_TimeSerie", XKind::Date);
}

void Prepare_Schoeller(std::string_view device, int graph, int columnCount) {
    drawBackground(device, graph, "Prepare_Schoeller", XKind::Columns, columnCount);
}

}  // namespace tembrel
