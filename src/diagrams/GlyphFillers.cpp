#include "diagrams/GlyphFillers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "database/RecordTable.h"
#include "records/ListedRecords.h"
#include "diagrams/SampleValues.h"

namespace tembrel {
namespace {

// A glyph has at most ten sectors, spokes or rows, whatever a file says.
int GlyphCount(const GraphState& state) { return std::clamp<int>(state.GlyphParamCount, 0, GlyphListUpper); }

// The glyph's sample, or 0 (no values) when the record is outside the record table.
int GlyphRecord(const GraphState& state) {
    return Records().RecordTable.Contains(state.GlyphSample) ? state.GlyphSample : 0;
}

std::vector<ValueSource> Sources(const GlyphList& list, int n, int unit) {
    std::vector<ValueSource> sources;
    for (int i = 1; i <= n; ++i) sources.emplace_back(list[static_cast<std::size_t>(i)], unit);
    return sources;
}

// The largest value (sign kept) of the sources over the selected records, or over every listed
// record when allListed; none when no record has any. A map reads every record once, in blocks;
// the few selected samples of a one-sample window are read one by one.
std::optional<float> LargestListedValue(const std::vector<ValueSource>& sources, bool allListed) {
    const RecordsState& records = Records();
    std::optional<float> largest;
    const auto take = [&](const RecordView& r) {
        for (const ValueSource& s : sources)
            if (const auto v = SampleValue(s, r); v && (!largest || *v > *largest)) largest = v;
    };
    if (allListed) {
        ListedRecords listed(records.ListOrder, static_cast<int>(records.ListOrder.size()) - 1);
        listed.ForEach([&](int, const RecordView& r) {
            if (records.RecordTable.Contains(r.Number())) take(r);
        });
        return largest;
    }
    const RecordLayout layout = RecordLayout::OfOpenDatabase();
    for (std::size_t i = 1; i < records.ListOrder.size(); ++i) {
        const int rec = records.ListOrder[i];
        if (records.RecordTable.Contains(rec) && records.RecordTable[rec].ListState == list_state::Selected)
            take(RecordRead(rec, layout).View());
    }
    return largest;
}

// What each filler starts from: the graph's state, its glyph row, how many entries the glyph has,
// and its sample read once (a view without bytes, every value missing, for no sample). The layout
// is declared before the read, which must not outlive it.
struct GlyphSample {
    GlyphSample(GraphTables& t, int graph)
        : state(t.GraphStates[static_cast<std::size_t>(graph)]),
          row(t.GlyphPoints[static_cast<std::size_t>(graph)]),
          n(GlyphCount(state)),
          read(GlyphRecord(state), layout) {}
    const RecordView& View() const { return read.View(); }

    GraphState& state;
    std::vector<PlotPoint>& row;
    const int n;
    const RecordLayout layout = RecordLayout::OfOpenDatabase();
    const RecordRead read;
};

constexpr float Auto = -999;

}  // namespace

void FillPieXY(int graph) {
    GraphTables& t = graphTables();
    if (!GraphInTables(t, graph)) return;
    GlyphSample glyph(t, graph);
    auto [state, row, n] = std::tie(glyph.state, glyph.row, glyph.n);
    const RecordView& sample = glyph.View();
    float sum = 0;
    for (int i = 1; i <= n; ++i) {
        PlotPoint* p = RowEntry(row, i);
        if (!p) break;
        const auto v = SampleValue(ValueSource(state.GlyphParams[static_cast<std::size_t>(i)], state.UnitCode), sample);
        p->DataX = v ? std::fabs(*v) : 0;
        sum += p->DataX;
    }
    // Without a sum the sample has no sectors: only the disc shows, never an older sample's slices.
    for (int i = 1; i <= n; ++i)
        if (PlotPoint* p = RowEntry(row, i)) p->DevX = sum > 0 && std::isfinite(sum) ? p->DataX / sum * 360 : 0;
    const ValueSource inner(Parindex(std::string_view(state.PropParameter)), unit_code::MgPerL);
    if (PlotPoint* p = RowEntry(t.PlotPoints[static_cast<std::size_t>(graph)], 1)) {
        const auto v = SampleValue(inner, sample);
        p->PropValue = v && *v > 0 ? *v : 0;
    }
    if (state.PropEnd == Auto && inner.Code() > 0)
        if (const auto largest = LargestListedValue({inner}, state.SymbolMode == 4)) state.PropEnd = *largest;
}

void FillRadialXY(int graph) {
    GraphTables& t = graphTables();
    if (!GraphInTables(t, graph)) return;
    GlyphSample glyph(t, graph);
    auto [state, row, n] = std::tie(glyph.state, glyph.row, glyph.n);
    const std::vector<ValueSource> spokes = Sources(state.GlyphParams, n, state.UnitCode);
    for (int i = 1; i <= n; ++i) {
        PlotPoint* p = RowEntry(row, i);
        if (!p) break;
        const auto v = SampleValue(spokes[static_cast<std::size_t>(i - 1)], glyph.View());
        p->DataX = v ? std::fabs(*v) : 0;
        p->DataY = static_cast<float>(std::cos((i - 1) * 6.2831854820251465 / n));
        p->Valid = -1;
    }
    if (state.GlyphAxis.End == Auto && n > 0)
        if (const auto largest = LargestListedValue(spokes, state.SymbolMode == 5))
            state.GlyphAxis.End = *largest;
}

void FillStiffXY(int graph) {
    GraphTables& t = graphTables();
    if (!GraphInTables(t, graph)) return;
    GlyphSample glyph(t, graph);
    auto [state, row, n] = std::tie(glyph.state, glyph.row, glyph.n);
    for (int i = 1; i <= n; ++i) {
        const auto row_i = static_cast<std::size_t>(i);
        const float y = static_cast<float>(n - i + 1);
        if (PlotPoint* p = RowEntry(row, i)) {
            const auto v = SampleValue(ValueSource(state.GlyphListA[row_i], unit_code::MeqPerL), glyph.View());
            p->DataX = v ? -std::fabs(*v) : 0;
            p->DataY = y;
            p->Valid = -1;
        }
        if (PlotPoint* p = RowEntry(row, n + i)) {
            const auto v = SampleValue(ValueSource(state.GlyphListB[row_i], unit_code::MeqPerL), glyph.View());
            p->DataX = v ? std::fabs(*v) : 0;
            p->DataY = y;
            p->Valid = -1;
        }
    }
    if (state.GlyphAxis.End == Auto && n > 0) {
        // The maximum is taken in the graph's unit, which the map dialog sets to meq/l.
        std::vector<ValueSource> ions = Sources(state.GlyphListA, n, state.UnitCode);
        const std::vector<ValueSource> anions = Sources(state.GlyphListB, n, state.UnitCode);
        ions.insert(ions.end(), anions.begin(), anions.end());
        if (const auto largest = LargestListedValue(ions, state.SymbolMode == 6))
            state.GlyphAxis.End = *largest;
    }
}

}  // namespace tembrel
