#include "diagrams/CartesianAxes.h"

#include <exception>
#include <string>
#include <vector>

#include "base/ByteCodec.h"
#include "base/TextHelpers.h"
#include "diagrams/AxisTicks.h"
#include "diagrams/DateTicks.h"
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
    double left, right;   // X Origin and X Origin + X Length
    double yAxis;         // the Y axis line: Y Origin
    double bottom, top;   // the X axis line (YShift - Bottom) and Y Length above it
    double ratio;         // DrawRatio
    double textHeight;    // of the tick-label font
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

void xTicks(const Plot& p, const GraphAxis& x, const std::vector<AxisTick>& ticks) {
    const double gap = p.textHeight / 10 * p.ratio;
    const double majorLength = Drawing().MajorTickLength * p.ratio;
    for (const AxisTick& t : ticks) {
        const double at = p.left + t.offset;
        const double length = tickLength(t, p.ratio);
        line(p, at, p.bottom, at, p.bottom + length);
        if (t.kind == TickKind::Minor) continue;
        const std::string label = TickLabel(t.value, x.Format);
        const double w = TextW(p.device, p.graph, label);
        const double top = t.kind == TickKind::Closing ? p.bottom + majorLength + 0.1 * p.ratio : p.bottom + length + gap;
        text(p, label, at - w / 2, top);
    }
}

// The date axis: ticks of the unscaled tick lengths, the labels a tenth of the window ratio below
// the major tick.
void dateTicks(const Plot& p, const GraphAxis& x, const std::vector<AxisTick>& ticks) {
    const DrawingContext& d = Drawing();
    for (const AxisTick& t : ticks) {
        const double at = p.left + t.offset;
        const bool major = t.kind != TickKind::Minor;
        line(p, at, p.bottom, at, p.bottom + (major ? d.MajorTickLength : d.MinorTickLength));
        if (!major) continue;
        const std::string label = DateTickLabel(t.value, x.DateFormat);
        text(p, label, at - TextW(p.device, p.graph, label) / 2, p.bottom + d.MajorTickLength + 0.1 * p.ratio);
    }
}

void yTicks(const Plot& p, const GraphAxis& y, const std::vector<AxisTick>& ticks) {
    const double gap = p.textHeight / 10 * p.ratio;
    const double majorLength = Drawing().MajorTickLength * p.ratio;
    const double space = TextW(p.device, p.graph, "0") / 3 * p.ratio;
    // Logarithmic labels sit a tenth of a line lower than linear ones.
    const double drop = y.IsLog != 0 ? gap : 0;
    for (const AxisTick& t : ticks) {
        const double at = p.bottom - t.offset;
        const double length = tickLength(t, p.ratio);
        line(p, p.yAxis, at, p.yAxis - length, at);
        if (t.kind == TickKind::Minor) continue;
        const std::string label = TickLabel(t.value, y.Format);
        const double w = TextW(p.device, p.graph, label);
        const double reach = t.kind == TickKind::Closing ? majorLength : length;
        text(p, label, p.yAxis - reach - w - space, at - p.textHeight / 2 + drop);
    }
}

// Which ticks carry a grid line. Value axes: every labelled tick, on a logarithmic axis only the
// decades after the origin. Date axes: every major tick day before the end. The time series' value
// axis: every tick of every decade on a logarithmic axis.
enum class GridRule { Value, Date, EveryDecadeTick };

bool gridAt(const AxisTick& t, const GraphAxis& axis, GridRule rule) {
    switch (rule) {
    case GridRule::Date: return t.kind == TickKind::Major && t.value < axis.End;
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

// The background with a value axis or a date axis along X; a failing step shows "Error in function
// <procedure>: " and the description and ends the drawing.
void drawBackground(std::string_view device, int graph, std::string_view procedure, bool dates) {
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
        const Plot p{device, graph, x.Origin, static_cast<double>(x.Origin) + x.Length, y.Origin, bottom, bottom - y.Length,
                     d.DrawRatio, h};
        const std::vector<AxisTick> xs = dates ? DateTicks(x) : AxisTicks(x);
        const std::vector<AxisTick> ys = AxisTicks(y);
        if (dates) dateTicks(p, x, xs);
        else xTicks(p, x, xs);
        yTicks(p, y, ys);
        PrintYTitle(device, graph, d.DrawRatio, d.YShift);
        PrintXTitle(device, graph, d.DrawRatio, d.YShift);
        const Grid rules = dates ? Grid{GridRule::Date, GridRule::EveryDecadeTick} : Grid{GridRule::Value, GridRule::Value};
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

void Prepare_Scatter(std::string_view device, int graph) { drawBackground(device, graph, "Prepare_Scatter", false); }

void Prepare_TimeSerie(std::string_view device, int graph) { drawBackground(device, graph, "Prepare_TimeSerie", true); }

}  // namespace tembrel
