#include "diagrams/GlyphFillers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "database/RecordTable.h"
#include "diagrams/SampleValues.h"

namespace tembrel {
namespace {

// A glyph has at most ten sectors, spokes or rows, whatever a file says.
int GlyphCount(const GraphState& state) { return std::clamp<int>(state.GlyphParamCount, 0, GlyphListUpper); }

// The glyph's sample, or 0 (no values) when the record is outside the record table.
int GlyphRecord(const GraphState& state) {
    return Records().RecordTable.Contains(state.GlyphSample) ? state.GlyphSample : 0;
}

std::vector<int> ListCodes(const GlyphList& list, int n) {
    return std::vector<int>(list.begin() + 1, list.begin() + 1 + n);
}

// The largest value (sign kept) of the codes in unit over the selected records, or over every
// listed record when allListed; none when no record has any.
std::optional<float> LargestListedValue(const std::vector<int>& codes, int unit, bool allListed) {
    const RecordsState& records = Records();
    std::optional<float> largest;
    for (std::size_t i = 1; i < records.ListOrder.size(); ++i) {
        const int rec = records.ListOrder[i];
        if (!records.RecordTable.Contains(rec)) continue;
        if (!allListed && records.RecordTable[rec].ListState != list_state::Selected) continue;
        for (int code : codes)
            if (const auto v = SampleValue(rec, code, unit); v && (!largest || *v > *largest)) largest = v;
    }
    return largest;
}

constexpr float Auto = -999;

}  // namespace

void FillPieXY(int graph) {
    GraphTables& t = graphTables();
    if (!GraphInTables(t, graph)) return;
    const auto g = static_cast<std::size_t>(graph);
    GraphState& state = t.GraphStates[g];
    auto& row = t.GlyphPoints[g];
    const int n = GlyphCount(state);
    const int rec = GlyphRecord(state);
    float sum = 0;
    for (int i = 1; i <= n; ++i) {
        PlotPoint* p = RowEntry(row, i);
        if (!p) break;
        const auto v = SampleValue(rec, state.GlyphParams[static_cast<std::size_t>(i)], state.UnitCode);
        p->DataX = v ? std::fabs(*v) : 0;
        sum += p->DataX;
    }
    // Without a sum the sample has no sectors: only the disc shows, never an older sample's slices.
    for (int i = 1; i <= n; ++i)
        if (PlotPoint* p = RowEntry(row, i)) p->DevX = sum > 0 && std::isfinite(sum) ? p->DataX / sum * 360 : 0;
    const int inner = Parindex(std::string_view(state.PropParameter));
    if (PlotPoint* p = RowEntry(t.PlotPoints[g], 1)) {
        const auto v = SampleValue(rec, inner, unit_code::MgPerL);
        p->PropValue = v && *v > 0 ? *v : 0;
    }
    if (state.PropEnd == Auto && inner > 0)
        if (const auto largest = LargestListedValue({inner}, unit_code::MgPerL, state.SymbolMode == 4))
            state.PropEnd = *largest;
}

void FillRadialXY(int graph) {
    GraphTables& t = graphTables();
    if (!GraphInTables(t, graph)) return;
    const auto g = static_cast<std::size_t>(graph);
    GraphState& state = t.GraphStates[g];
    auto& row = t.GlyphPoints[g];
    const int n = GlyphCount(state);
    const int rec = GlyphRecord(state);
    for (int i = 1; i <= n; ++i) {
        PlotPoint* p = RowEntry(row, i);
        if (!p) break;
        const auto v = SampleValue(rec, state.GlyphParams[static_cast<std::size_t>(i)], state.UnitCode);
        p->DataX = v ? std::fabs(*v) : 0;
        p->DataY = static_cast<float>(std::cos((i - 1) * 6.2831854820251465 / n));
        p->Valid = -1;
    }
    if (state.GlyphAxis.End == Auto && n > 0)
        if (const auto largest = LargestListedValue(ListCodes(state.GlyphParams, n), state.UnitCode, state.SymbolMode == 5))
            state.GlyphAxis.End = *largest;
}

void FillStiffXY(int graph) {
    GraphTables& t = graphTables();
    if (!GraphInTables(t, graph)) return;
    const auto g = static_cast<std::size_t>(graph);
    GraphState& state = t.GraphStates[g];
    auto& row = t.GlyphPoints[g];
    const int n = GlyphCount(state);
    const int rec = GlyphRecord(state);
    for (int i = 1; i <= n; ++i) {
        const auto row_i = static_cast<std::size_t>(i);
        const float y = static_cast<float>(n - i + 1);
        if (PlotPoint* p = RowEntry(row, i)) {
            const auto v = SampleValue(rec, state.GlyphListA[row_i], unit_code::MeqPerL);
            p->DataX = v ? -std::fabs(*v) : 0;
            p->DataY = y;
            p->Valid = -1;
        }
        if (PlotPoint* p = RowEntry(row, n + i)) {
            const auto v = SampleValue(rec, state.GlyphListB[row_i], unit_code::MeqPerL);
            p->DataX = v ? std::fabs(*v) : 0;
            p->DataY = y;
            p->Valid = -1;
        }
    }
    if (state.GlyphAxis.End == Auto && n > 0) {
        std::vector<int> codes = ListCodes(state.GlyphListA, n);
        const std::vector<int> anions = ListCodes(state.GlyphListB, n);
        codes.insert(codes.end(), anions.begin(), anions.end());
        if (const auto largest = LargestListedValue(codes, state.UnitCode, state.SymbolMode == 6))
            state.GlyphAxis.End = *largest;
    }
}

}  // namespace tembrel
