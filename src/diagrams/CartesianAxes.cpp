#include "diagrams/CartesianAxes.h"

#include <exception>
#include <string>
#include <vector>

#include "base/ByteCodec.h"
#include "base/TextHelpers.h"
#include "diagrams/AxisTicks.h"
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

// A grid line at every labelled tick; on a logarithmic axis only at the decades after the origin.
bool gridAt(const AxisTick& t, const GraphAxis& axis) {
    if (t.kind == TickKind::Minor) return false;
    return axis.IsLog == 0 || t.offset > 0;
}

void grid(const Plot& p, const GraphAxis& x, const std::vector<AxisTick>& xs, const GraphAxis& y,
          const std::vector<AxisTick>& ys) {
    SetDrawStyle(p.device, p.graph, Dotted);
    for (const AxisTick& t : xs)
        if (gridAt(t, x)) line(p, p.left + t.offset, p.bottom, p.left + t.offset, p.top);
    for (const AxisTick& t : ys)
        if (gridAt(t, y)) line(p, p.left, p.bottom - t.offset, p.right, p.bottom - t.offset);
}

void frame(const Plot& p) {
    line(p, p.left, p.bottom, p.right, p.bottom);
    line(p, p.right, p.bottom, p.right, p.top);
    line(p, p.right, p.top, p.left, p.top);
    line(p, p.left, p.top, p.left, p.bottom);
}

}  // namespace

void Prepare_Scatter(std::string_view device, int graph) {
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
        const std::vector<AxisTick> xs = AxisTicks(x);
        const std::vector<AxisTick> ys = AxisTicks(y);
        xTicks(p, x, xs);
        yTicks(p, y, ys);
        PrintYTitle(device, graph, d.DrawRatio, d.YShift);
        PrintXTitle(device, graph, d.DrawRatio, d.YShift);
        if (state.ShowGrid != 0) grid(p, x, xs, y, ys);
        SetDefault(device, graph);
        frame(p);
        PrintPlotTitle(device, graph);
        if (state.ShowLegend != 0 && UpperCase(TrimBlanks(state.DiagramType)) != "MAP") PlotLegend(device, graph);
        SetDefault(device, graph);
    } catch (const std::exception& e) {
        ReportDrawingError("function", "Prepare_Scatter", e.what());
    }
}

}  // namespace tembrel
