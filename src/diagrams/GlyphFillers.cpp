#include "diagrams/GlyphFillers.h"

#include <cmath>
#include <tuple>
#include <vector>

#include "database/RecordTable.h"
#include "diagrams/GlyphDrawing.h"
#include "diagrams/GlyphValues.h"
#include "diagrams/SampleValues.h"

namespace tembrel {
namespace {

constexpr float Auto = -999;

// The glyph's sample, or 0 (no values) when the record is outside the record table.
int GlyphRecord(const GraphState& state) {
    return Records().RecordTable.Contains(state.GlyphSample) ? state.GlyphSample : 0;
}

// What each filler starts from: the graph's state, its glyph row, how many entries the glyph has,
// and the values of its sources for its sample (GlyphValues.h gives their order).
struct GlyphSample {
    GlyphSample(GraphTables& t, int graph, GlyphKind kind)
        : state(t.GraphStates[static_cast<std::size_t>(graph)]),
          row(t.GlyphPoints[static_cast<std::size_t>(graph)]),
          n(GlyphCount(state)),
          values(SampleValues(graph, kind, state, GlyphRecord(state))) {}
    // Value k (from 0) as an absolute value, 0 when missing.
    float Absolute(int k) const {
        const auto v = values[k];
        return v ? std::fabs(*v) : 0;
    }

    GraphState& state;
    std::vector<PlotPoint>& row;
    const int n;
    const GlyphValueSet values;
};

}  // namespace

void FillPieXY(int graph) {
    GraphTables& t = graphTables();
    if (!GraphInTables(t, graph)) return;
    const GlyphSample glyph(t, graph, GlyphKind::Pie);
    auto [state, row, n] = std::tie(glyph.state, glyph.row, glyph.n);
    float sum = 0;
    for (int i = 1; i <= n; ++i) {
        PlotPoint* p = RowEntry(row, i);
        if (!p) break;
        p->DataX = glyph.Absolute(i - 1);
        sum += p->DataX;
    }
    // Without a sum the sample has no sectors: only the disc shows, never an older sample's slices.
    for (int i = 1; i <= n; ++i)
        if (PlotPoint* p = RowEntry(row, i)) p->DevX = sum > 0 && std::isfinite(sum) ? p->DataX / sum * 360 : 0;
    if (PlotPoint* p = RowEntry(t.PlotPoints[static_cast<std::size_t>(graph)], 1)) {
        const auto inner = glyph.values[n];
        p->PropValue = inner && *inner > 0 ? *inner : 0;
    }
    if (state.PropEnd == Auto)
        if (const auto largest = LargestValue(graph, GlyphKind::Pie, state, state.SymbolMode == 4)) state.PropEnd = *largest;
}

void FillRadialXY(int graph) {
    GraphTables& t = graphTables();
    if (!GraphInTables(t, graph)) return;
    const GlyphSample glyph(t, graph, GlyphKind::Radial);
    auto [state, row, n] = std::tie(glyph.state, glyph.row, glyph.n);
    for (int i = 1; i <= n; ++i) {
        PlotPoint* p = RowEntry(row, i);
        if (!p) break;
        p->DataX = glyph.Absolute(i - 1);
        p->DataY = static_cast<float>(std::cos((i - 1) * 6.2831854820251465 / n));
        p->Valid = -1;
    }
    if (state.GlyphAxis.End == Auto)
        if (const auto largest = LargestValue(graph, GlyphKind::Radial, state, state.SymbolMode == 5))
            state.GlyphAxis.End = *largest;
}

void FillStiffXY(int graph) {
    GraphTables& t = graphTables();
    if (!GraphInTables(t, graph)) return;
    const GlyphSample glyph(t, graph, GlyphKind::Stiff);
    auto [state, row, n] = std::tie(glyph.state, glyph.row, glyph.n);
    for (int i = 1; i <= n; ++i) {
        const float y = static_cast<float>(n - i + 1);
        if (PlotPoint* p = RowEntry(row, i)) {
            const auto v = glyph.values[i - 1];
            p->DataX = v ? -std::fabs(*v) : 0;
            p->DataY = y;
            p->Valid = -1;
        }
        if (PlotPoint* p = RowEntry(row, n + i)) {
            p->DataX = glyph.Absolute(n + i - 1);
            p->DataY = y;
            p->Valid = -1;
        }
    }
    if (state.GlyphAxis.End == Auto)
        if (const auto largest = LargestValue(graph, GlyphKind::Stiff, state, state.SymbolMode == 6))
            state.GlyphAxis.End = *largest;
}

void StartMapGlyphs(int graph) {
    GraphTables& t = graphTables();
    if (!GraphInTables(t, graph)) return;
    switch (t.GraphStates[static_cast<std::size_t>(graph)].SymbolMode) {
    case 4: return StartGlyphPass(graph, GlyphKind::Pie);
    case 5: return StartGlyphPass(graph, GlyphKind::Radial);
    case 6: return StartGlyphPass(graph, GlyphKind::Stiff);
    default: return;
    }
}

}  // namespace tembrel
