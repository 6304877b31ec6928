#include "diagrams/PieDiagram.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "base/NumberFormat.h"
#include "diagrams/GlyphDrawing.h"
#include "diagrams/SampleValues.h"
#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/LegendDrawing.h"
#include "graph/PlotLayout.h"
#include "graph/PlotTitles.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

constexpr int LabelNames = 1, LabelValues = 2, LabelShares = 3;

// A sector's angle in degrees; 0 for one that is not a number.
float Sweep(const PlotPoint& p) { return std::isfinite(p.DevX) ? p.DevX : 0; }

std::string LabelText(int field, const GraphState& state, const PlotPoint& p, int i, float sum) {
    switch (field) {
    case LabelNames: return GlyphLabel(state.GlyphParams[static_cast<std::size_t>(i)]);
    case LabelValues: return FormatNumber(p.DataX, "#####0.0#");
    case LabelShares: return FormatNumber(sum > 0 ? p.DataX / sum * 100.0 : 0.0, "0") + " %";
    default: return {};
    }
}

// The labels of the sectors, each by its middle angle K beside the point (cx + cos K x half the
// X length, cy - sin K x half the Y length), turned away from the pie by its quadrant.
void Labels(std::string_view device, int graph, float cx, float cy, int field, int n) {
    GraphTables& t = graphTables();
    const auto g = static_cast<std::size_t>(graph);
    GraphState& state = t.GraphStates[g];
    const auto& row = t.GlyphPoints[g];
    float h = 0;
    SetFont(device, graph, state.LabelFont, Drawing().DrawRatio, h);
    const float wA = TextW(device, graph, "A");
    float sum = 0;
    for (int i = 1; i <= n; ++i) sum += row[static_cast<std::size_t>(i)].DataX;
    const double halfX = t.XAxes[g].Length / 2.0, halfY = t.YAxes[g].Length / 2.0;
    double start = 0;
    for (int i = 1; i <= n; ++i) {
        const PlotPoint& p = row[static_cast<std::size_t>(i)];
        const double sweep = Sweep(p) * std::numbers::pi / 180;
        const double k = start + sweep / 2;
        start += sweep;
        const std::string text = LabelText(field, state, p, i, sum);
        const double u = TextW(device, graph, text);
        const double x = cx + std::cos(k) * halfX, y = cy - std::sin(k) * halfY;
        const LabelCorner at = PieLabelCorner(k, x, y, u, h, wA);
        PrintProc(device, graph, text, static_cast<float>(at.x), static_cast<float>(at.y));
    }
}

}  // namespace

void Prepare_Pie(float x, float y, float r, int, std::string_view device, int graph, int, int labelField,
                 int titleFlag) {
    GraphTables& t = graphTables();
    if (!GraphInTables(t, graph) || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(r)) return;
    const auto g = static_cast<std::size_t>(graph);
    GraphState& state = t.GraphStates[g];
    const auto& row = t.GlyphPoints[g];
    const int n = std::min<int>(GlyphCount(state), static_cast<int>(row.size()) - 1);
    GetRatio(device, graph, Drawing().DrawRatio);
    SetFillColor(device, graph, kWhite);
    SetFillStyle(device, graph, 0);
    CircleProc(device, graph, x, y, r);
    float a = 0.000001f;
    for (int i = 1; i <= n; ++i) {
        float b = a + Sweep(row[static_cast<std::size_t>(i)]);
        a = std::min(a, 360.0f);
        b = std::min(b, 360.0f);
        SetFillStyle(device, graph, state.GlyphListA[static_cast<std::size_t>(i)]);
        SetFillColor(device, graph, state.GlyphListB[static_cast<std::size_t>(i)]);
        if (b - a > 0.01f) ArcProc(device, graph, x, y, a, b, r);
        a = b;
    }
    if (labelField > 0) Labels(device, graph, x, y, labelField, n);
    SetForeColor(device, graph, kBlack);
    if (!state.PropParameter.empty()) {
        SetFillColor(device, graph, kWhite);
        SetFillStyle(device, graph, 0);
        const float inner = t.PlotPoints[g].size() > 1 ? t.PlotPoints[g][1].PropValue : 0;
        if (state.PropEnd > 0 && std::isfinite(inner))
            CircleProc(device, graph, x, y, std::min(r * 0.5f * inner / state.PropEnd, r * 0.5f));
    }
    if (titleFlag != 0) PrintPlotTitle(device, graph);
    if (state.SymbolMode != 4 && state.ShowLegend != 0) PlotLegend(device, graph);
}

void Refresh_Pie(std::string_view device, int graph) {
    const std::optional<GlyphGraph> graphParts = StartRedraw(graph);
    if (!graphParts) return;
    auto& [state, x, y] = *graphParts;
    Drawing().YShift = GetYShift(device, graph);
    if (device == "SCREEN") {
        DimScreenAxis(graph);
        ClearWindow(graph);
        // Centred vertically on the window.
        x.Bottom = Drawing().YShift / 2 - x.Length / 2;
        y.Bottom = x.Bottom;
    }
    BusyPointer busy;
    GetRatio(device, graph, Drawing().DrawRatio);
    SetDrawStyle(device, graph, 0);
    const float r = std::min(x.Length, y.Length) / 2;
    const float cx = x.Origin + x.Length / 2, cy = Drawing().YShift - y.Bottom - y.Length / 2;
    Prepare_Pie(cx, cy, r, state.GlyphSample, device, graph, state.ShowLegend, state.LabelField,
                state.Title.Text.empty() ? 0 : -1);
    SetFillStyle(device, graph, 1);
}

}  // namespace tembrel
