#include "diagrams/StiffDiagram.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/NumberText.h"
#include "chemistry/Statistics.h"
#include "diagrams/GlyphDrawing.h"
#include "diagrams/SampleValues.h"
#include "graph/AxisTransforms.h"
#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/PlotLayout.h"
#include "graph/PlotTitles.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

constexpr float Auto = -999;

bool Finite(const PlotPoint& p) { return std::isfinite(p.DevX) && std::isfinite(p.DevY); }

// The value axis under the plot: ticks at the centre and every step to both sides, each labelled
// with its distance from the centre, the rightmost with the unit.
void ValueAxis(std::string_view device, int graph, const GraphAxis& box, float h, double x0) {
    const double y0 = Drawing().YShift - graphTables().YAxes[static_cast<std::size_t>(graph)].Bottom;
    const double tick = Drawing().MajorTickLength;
    const auto down = [&](double x) {
        LineProc(device, graph, static_cast<float>(x), static_cast<float>(y0), static_cast<float>(x),
                 static_cast<float>(y0 + tick), kBlack);
    };
    down(x0);
    LineProc(device, graph, box.Origin, static_cast<float>(y0), box.Origin + box.Length, static_cast<float>(y0), kBlack);
    if (!(box.MajorStep > 0) || !(box.Scale > 0)) return;
    const double steps = static_cast<double>(box.End) / box.MajorStep;
    const long long count = std::min<long long>(RoundHalfEven(steps), 1000);
    for (long long i = 1; i <= count; ++i) {
        const double value = i * static_cast<double>(box.MajorStep);
        const double dx = value / box.Scale;
        const std::string number = SignedNumberText(value);
        const double w = TextW(device, graph, number);
        for (const double x : {x0 + dx, x0 - dx}) {
            down(x);
            const bool rightmost = x > x0 && static_cast<double>(i) == steps;
            PrintProc(device, graph, rightmost ? number + " (meq/l)" : number, static_cast<float>(x - w / 2),
                      static_cast<float>(y0 + h / 2));
        }
    }
}

}  // namespace

void Prepare_Stiff(std::string_view device, int graph, const GraphAxis& box, const GraphState& state) {
    GraphTables& t = graphTables();
    if (!GraphInTables(t, graph)) return;
    const auto& row = t.GlyphPoints[static_cast<std::size_t>(graph)];
    const int n = GlyphCount(state);
    if (n == 0 || row.size() <= static_cast<std::size_t>(2 * n)) return;
    const auto entry = [&](int k) -> const PlotPoint& { return row[static_cast<std::size_t>(k)]; };
    const double x0 = box.Origin + box.Length / 2.0;
    GetRatio(device, graph, Drawing().DrawRatio);
    const double ratio = Drawing().DrawRatio;
    SetDrawStyle(device, graph, 0);
    // Cation rows down, anion rows back up, closed at the first cation.
    std::vector<PolyPoint> polygon;
    bool drawable = true;
    for (int k = 1; k <= n; ++k) drawable = drawable && Finite(entry(k)) && Finite(entry(n + k));
    if (drawable) {
        for (int k = 1; k <= n; ++k) polygon.push_back(Vertex(entry(k).DevX, entry(k).DevY));
        for (int k = 2 * n; k > n; --k) polygon.push_back(Vertex(entry(k).DevX, entry(k).DevY));
        polygon.push_back(polygon.front());
        SetFillStyle(device, graph, state.GlyphFillStyle);
        SetFillColor(device, graph, state.GlyphFillColor);
        PolygonProc(device, graph, polygon);
        SetFillStyle(device, graph, 1);
        LineProc(device, graph, static_cast<float>(x0), entry(1).DevY, static_cast<float>(x0), entry(n).DevY, kBlack);
    }
    const bool glyph = state.SymbolMode == 6;
    float h = 0;
    if (!glyph && state.LabelField != 0) {
        GraphFont tickFont = state.TickLabelFont;
        SetFont(device, graph, tickFont, static_cast<float>(ratio), h);
        ValueAxis(device, graph, box, h, x0);
    }
    if (state.DiagramType == "MAP") return;
    GraphFont legendFont = state.LegendFont;
    SetFont(device, graph, legendFont, static_cast<float>(ratio), h);
    const double f = TextW(device, graph, "0") * ratio;
    const double cross = Drawing().MinorTickLength * ratio;
    for (int i = 1; i <= n && drawable; ++i) {
        const double y = entry(i).DevY;
        if (!glyph)
            LineProc(device, graph, static_cast<float>(x0 - cross), static_cast<float>(y), static_cast<float>(x0 + cross),
                     static_cast<float>(y), kBlack);
        if (state.ShowLegend != 0) {
            const std::string cation = GlyphLabel(state.GlyphListA[static_cast<std::size_t>(i)]);
            const std::string anion = GlyphLabel(state.GlyphListB[static_cast<std::size_t>(i)]);
            PrintProc(device, graph, cation, static_cast<float>(box.Origin - f - TextW(device, graph, cation)),
                      static_cast<float>(y - h / 2));
            PrintProc(device, graph, anion, static_cast<float>(box.Origin + box.Length + f), static_cast<float>(y - h / 2));
        }
    }
    PrintPlotTitle(device, graph);
}

void Refresh_Stiff(std::string_view device, int graph) {
    const std::optional<GlyphGraph> graphParts = StartRedraw(graph);
    if (!graphParts) return;
    auto& [state, x, y] = *graphParts;
    const int n = GlyphCount(state);
    Drawing().YShift = GetYShift(device, graph);
    if (device == "SCREEN") ClearWindow(graph);
    if (x.End == Auto) {
        // No values at all round to 0, which becomes 10.
        const GlyphExtremes range = GlyphValueRange(graph, 2 * n).value_or(GlyphExtremes{0, 0});
        const float largest = range.largest, smallest = range.smallest;
        const float a = std::fabs(largest), b = std::fabs(smallest);
        const float m = std::max(a, b);
        x.End = NextToVal(m, m, std::min(a, b), 1, x.IsLog);
        if (x.End == 0) x.End = 10;
    }
    x.Start = -x.End;
    if (!(x.End - x.Start > 0)) {
        WarnAxesEndBeforeStart();
        return;
    }
    // A step from a file or dialog that is not above 0 counts as Auto.
    if (x.MajorStep == Auto || !(x.MajorStep > 0)) x.MajorStep = x.End / 2;
    if (device == "SCREEN") DimScreenAxis(graph);
    // The rows stand at 1 .. n; a row axis left at Auto runs from 0 to n + 1.
    if (y.Start == Auto || y.End == Auto || !(y.End > y.Start)) {
        y.Start = 0;
        y.End = static_cast<float>(n + 1);
    }
    x.Scale = (x.End - x.Start) / x.Length;
    y.Scale = (y.End - y.Start) / y.Length;
    TransformToScreenCoordinates(device, graph, graphTables().GlyphPoints);
    BusyPointer busy;
    Prepare_Stiff(device, graph, x, state);
}

}  // namespace tembrel
