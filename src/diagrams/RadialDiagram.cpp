#include "diagrams/RadialDiagram.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/NumberFormat.h"
#include "base/NumberText.h"
#include "chemistry/Statistics.h"
#include "database/UnitFactor.h"
#include "diagrams/AxisTicks.h"
#include "diagrams/GlyphDrawing.h"
#include "diagrams/SampleValues.h"
#include "graph/AxisRange.h"
#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/PlotLayout.h"
#include "graph/PlotTitles.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

constexpr double TwoPi = 6.2831854820251465;
constexpr float Auto = -999;

// Twips of radius per value: by decades on a logarithmic axis.
double ScaleOf(const GraphAxis& axis, double radius) {
    return axis.IsLog ? (log10(axis.End) - log10(axis.Start)) / radius : (axis.End - axis.Start) / radius;
}

// The distance of a value from the centre in values of the scale; a value below the start lies
// at the centre, never on the opposite spoke.
double FromCentre(double value, const GraphAxis& box) {
    if (!(value > box.Start)) return 0;
    return std::max(0.0, box.IsLog ? log10(value) - log10(box.Start) : value - box.Start);
}

struct Box {
    double cx, cy, half;
};

void SpokeLabels(std::string_view device, int graph, const GraphState& state, const Box& c, int n) {
    GraphFont font = state.LegendFont;
    float h = 0;
    SetFont(device, graph, font, Drawing().DrawRatio, h);
    const double wA = TextW(device, graph, "A");
    for (int i = 1; i <= n; ++i) {
        const double theta = (i - 1) * TwoPi / n, cs = std::cos(theta), sn = std::sin(theta);
        const double x = c.cx + c.half * cs, y = c.cy - c.half * sn;
        const std::string label = GlyphLabel(state.GlyphParams[static_cast<std::size_t>(i)]);
        const double u = TextW(device, graph, label);
        double left = x - u - wA, top = y - h;
        if (cs >= 0 && sn >= 0) left = x + wA, top = y - h;
        else if (cs >= 0 && sn <= 0) left = x + wA, top = y + h / 2.0;
        else if (cs <= 0 && sn <= 0) left = x - u - wA, top = y;
        PrintProc(device, graph, label, static_cast<float>(left), static_cast<float>(top));
    }
}

// The ticks, labels and grid circles of the radius along the horizontal spoke to the right.
void RadiusScale(std::string_view device, int graph, const GraphAxis& box, const GraphState& state, const Box& c) {
    GraphFont font = state.TickLabelFont;
    float h = 0;
    SetFont(device, graph, font, Drawing().DrawRatio, h);
    const std::string format = box.Format.empty() ? "00e+0" : box.Format;
    const double tick = Drawing().MajorTickLength * Drawing().DrawRatio;
    const std::string unit =
        state.UnitCode >= 1 && state.UnitCode < static_cast<int>(UnitNames.size()) ? UnitNames[static_cast<std::size_t>(state.UnitCode)] : "";
    double spacing = 0, steps = 0;
    if (box.IsLog) {
        steps = log10(box.End / box.Start);
        spacing = c.half / steps;
    } else if (box.MajorStep > 0) {
        steps = (box.End - box.Start) / box.MajorStep;
        spacing = c.half / steps;
    }
    if (!(spacing > 0) || !std::isfinite(spacing)) return;
    const long long last = box.IsLog ? RoundHalfEven(steps) : static_cast<long long>(c.half / spacing) + 1;
    for (long long i = 0; i <= last && i <= 1000; ++i) {
        const double x = c.cx + i * spacing;
        if (x > c.cx + c.half + 2) break;
        const double value = box.IsLog ? std::pow(10.0, i + log10(box.Start)) : box.Start + i * box.MajorStep;
        std::string label = box.IsLog ? LogTickLabel(value, format) : FormatNumber(value, format);
        const bool atEnd = box.IsLog ? std::fabs(i - steps) < 0.00000001 : i == steps;
        if (atEnd && !unit.empty()) label += " " + unit;
        LineProc(device, graph, static_cast<float>(x), static_cast<float>(c.cy), static_cast<float>(x),
                 static_cast<float>(c.cy + tick), kBlack);
        const double w = TextW(device, graph, label);
        PrintProc(device, graph, label, static_cast<float>(x - w / 2), static_cast<float>(c.cy + tick + 0.1 * Drawing().DrawRatio));
        if (state.ShowGrid != 0) {
            SetDrawStyle(device, graph, 2);
            SetForeColor(device, graph, GridGrey);
            SetFillStyle(device, graph, 1);
            CircleProc(device, graph, static_cast<float>(c.cx), static_cast<float>(c.cy), static_cast<float>(i * spacing));
            SetForeColor(device, graph, kBlack);
            SetDrawStyle(device, graph, 0);
        }
    }
}

}  // namespace

void Prepare_Radial(std::string_view device, int graph, const GraphAxis& box, const GraphState& state) {
    GraphTables& t = graphTables();
    if (!GraphInTables(t, graph)) return;
    const auto& row = t.GlyphPoints[static_cast<std::size_t>(graph)];
    const double length = box.Length;
    const Box c{box.Origin + length / 2, Drawing().YShift - box.Bottom - length / 2, length / 2};
    GetRatio(device, graph, Drawing().DrawRatio);
    SetDrawStyle(device, graph, 0);
    double scale = box.Scale;
    if (scale == 0) scale = ScaleOf(state.GlyphAxis, c.half);
    if (!(scale > 0) || !std::isfinite(scale) || !std::isfinite(c.cx) || !std::isfinite(c.cy)) return;
    const int n = std::min<int>(GlyphCount(state), static_cast<int>(row.size()) - 1);
    if (n >= 1) {
        std::vector<PolyPoint> polygon;
        for (int i = 1; i <= n; ++i) {
            const double theta = (i - 1) * TwoPi / n;
            const double d = FromCentre(row[static_cast<std::size_t>(i)].DataX, box) / scale;
            polygon.push_back(Vertex(c.cx + std::cos(theta) * d, c.cy - std::sin(theta) * d));
        }
        polygon.push_back(polygon.front());
        SetFillStyle(device, graph, state.GlyphFillStyle);
        SetFillColor(device, graph, state.GlyphFillColor);
        PolygonProc(device, graph, polygon);
        SetFillStyle(device, graph, 0);
        SetDefault(device, graph);
    }
    const auto spoke = [&](double cs, double sn) {
        LineProc(device, graph, static_cast<float>(c.cx), static_cast<float>(c.cy), static_cast<float>(c.cx + c.half * cs),
                 static_cast<float>(c.cy - c.half * sn), kBlack);
    };
    spoke(1, 0);
    for (int i = 1; i <= n; ++i) spoke(std::cos((i - 1) * TwoPi / n), std::sin((i - 1) * TwoPi / n));
    const bool map = state.DiagramType.find("MAP") != std::string::npos;
    if (state.ShowLegend != 0 && !map) SpokeLabels(device, graph, state, c, n);
    if (!map) RadiusScale(device, graph, box, state, c);
    // A map's title is the map's to print, not every glyph's.
    if (!map) PrintPlotTitle(device, graph);
    SetDefault(device, graph);
}

void Refresh_Radial(std::string_view device, int graph) {
    const std::optional<GlyphGraph> graphParts = StartRedraw(graph);
    if (!graphParts) return;
    auto& [state, x, y] = *graphParts;
    if (state.CoordsStale != 0) {
        // Points_MaxMin's "no data" when no spoke has a value.
        const GlyphExtremes range = GlyphValueRange(graph, GlyphCount(state)).value_or(GlyphExtremes{-1000000, 1000000});
        const float largest = range.largest, smallest = range.smallest;
        if (x.End == Auto) x.End = NextToVal(largest, largest, smallest, 1, x.IsLog);
        if (x.Start == Auto) x.Start = NextToVal(smallest, largest, smallest, -1, x.IsLog);
        if (x.IsLog && x.Start <= 0) x.Start = 0.001f;
        y.End = x.End;
        y.Start = x.Start;
        if (x.MajorStep == Auto) x.MajorStep = (x.End - x.Start) / 2;
    }
    // An empty or reversed range has no radius to draw on.
    if (!(x.End - x.Start > 0) || (x.IsLog && !(x.Start > 0))) {
        WarnAxesEndBeforeStart();
        return;
    }
    if (device == "SCREEN") DimScreenAxis(graph);
    if (x.Format == "Auto") x.Format = AutoFormat(x.End, x.Start, x.MajorStep, 1);
    x.Scale = static_cast<float>(ScaleOf(x, x.Length / 2.0));
    y.Scale = static_cast<float>(ScaleOf(y, y.Length / 2.0));
    Drawing().YShift = GetYShift(device, graph);
    if (device == "SCREEN") {
        ClearWindow(graph);
        x.Bottom = Drawing().YShift / 2 - x.Length / 2;
        y.Bottom = x.Bottom;
    }
    BusyPointer busy;
    Prepare_Radial(device, graph, x, state);
}

}  // namespace tembrel
