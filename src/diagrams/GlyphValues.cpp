#include "diagrams/GlyphValues.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "database/RecordTable.h"
#include "diagrams/GlyphDrawing.h"
#include "records/ListedRecords.h"

namespace tembrel {
namespace {

constexpr float Auto = -999;

std::vector<ValueSource> Sources(const GlyphList& list, int n, int unit) {
    std::vector<ValueSource> sources;
    for (int i = 1; i <= n; ++i) sources.emplace_back(list[static_cast<std::size_t>(i)], unit);
    return sources;
}

void Append(std::vector<ValueSource>& to, const std::vector<ValueSource>& more) { to.insert(to.end(), more.begin(), more.end()); }

// Takes a value into the largest so far.
void TakeAll(std::optional<float>& largest, const std::vector<ValueSource>& sources, const RecordView& r) {
    for (const ValueSource& s : sources)
        if (const auto v = SampleValue(s, r); v && (!largest || *v > *largest)) largest = v;
}

void ValuesOf(const std::vector<ValueSource>& sources, const RecordView& r, float* to) {
    for (const ValueSource& s : sources) *to++ = s.Of(r);
}

// What a glyph's sources are made from: equal settings give equal sources.
struct SourceSettings {
    GlyphKind kind = GlyphKind::Pie;
    int count = 0, unit = 0;
    GlyphList params{}, cations{}, anions{};
    std::string inner;

    SourceSettings() = default;
    SourceSettings(GlyphKind k, const GraphState& s)
        : kind(k), count(s.GlyphParamCount), unit(s.UnitCode), params(s.GlyphParams), cations(s.GlyphListA),
          anions(s.GlyphListB), inner(s.PropParameter) {}
    // Compared field by field, so that a glyph's request copies nothing.
    bool Match(GlyphKind k, const GraphState& s) const {
        return k == kind && s.GlyphParamCount == count && s.UnitCode == unit && s.GlyphParams == params &&
               s.GlyphListA == cations && s.GlyphListB == anions && s.PropParameter == inner;
    }
};

// The values of every listed sample of one graph, by record, and the largest for its Auto
// maximum. The memory is kept from one pass to the next, so that a redraw faults in none.
struct GlyphPass {
    int graph = 0;  // 0: no pass
    SourceSettings settings;
    std::size_t width = 0;            // values per record
    std::vector<float> values;        // record r's from r * width, as the sources give them
    std::vector<unsigned char> read;  // by record: whether its values are there
    std::optional<float> largest;

    bool Serves(int g, GlyphKind kind, const GraphState& state) const {
        return graph != 0 && g == graph && settings.Match(kind, state);
    }
    bool Holds(int record) const {
        return record >= 0 && static_cast<std::size_t>(record) < read.size() && read[static_cast<std::size_t>(record)] != 0;
    }
};

GlyphPass& Pass() {
    static GlyphPass pass;
    return pass;
}

}  // namespace

GlyphSources SourcesOf(GlyphKind kind, const GraphState& state) {
    const int n = GlyphCount(state);
    GlyphSources s;
    switch (kind) {
    case GlyphKind::Pie: {
        s.values = Sources(state.GlyphParams, n, state.UnitCode);
        const ValueSource inner(Parindex(std::string_view(state.PropParameter)), unit_code::MgPerL);
        s.values.push_back(inner);
        if (state.PropEnd == Auto && inner.Code() > 0) s.largest = {inner};
        break;
    }
    case GlyphKind::Radial:
        s.values = Sources(state.GlyphParams, n, state.UnitCode);
        if (state.GlyphAxis.End == Auto && n > 0) s.largest = s.values;
        break;
    case GlyphKind::Stiff:
        s.values = Sources(state.GlyphListA, n, unit_code::MeqPerL);
        Append(s.values, Sources(state.GlyphListB, n, unit_code::MeqPerL));
        if (state.GlyphAxis.End == Auto && n > 0) {
            s.largest = Sources(state.GlyphListA, n, state.UnitCode);
            Append(s.largest, Sources(state.GlyphListB, n, state.UnitCode));
        }
        break;
    }
    return s;
}

GlyphValueSet SampleValues(int graph, GlyphKind kind, const GraphState& state, int record) {
    GlyphValueSet set;
    const GlyphPass& pass = Pass();
    if (pass.Serves(graph, kind, state) && pass.Holds(record)) {
        std::copy_n(pass.values.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(record) * pass.width),
                    pass.width, set.raw.begin());
        return set;
    }
    const RecordLayout layout = RecordLayout::OfOpenDatabase();
    const RecordRead read(Records().RecordTable.Contains(record) ? record : 0, layout);
    ValuesOf(SourcesOf(kind, state).values, read.View(), set.raw.data());
    return set;
}

// A map reads every record once, in blocks; the few selected samples of a one-sample window are
// read one by one.
std::optional<float> LargestValue(int graph, GlyphKind kind, const GraphState& state, bool allListed) {
    const GlyphPass& pass = Pass();
    // A maximum Auto now was Auto when the pass began (a fill only ever sets it from Auto), so the
    // pass found it.
    if (allListed && pass.Serves(graph, kind, state)) return pass.largest;
    const std::vector<ValueSource> sources = SourcesOf(kind, state).largest;
    if (sources.empty()) return std::nullopt;
    const RecordsState& records = Records();
    std::optional<float> largest;
    if (allListed) {
        ListedRecords listed(records.ListOrder, static_cast<int>(records.ListOrder.size()) - 1);
        listed.ForEach([&](int, const RecordView& r) {
            if (records.RecordTable.Contains(r.Number())) TakeAll(largest, sources, r);
        });
        return largest;
    }
    const RecordLayout layout = RecordLayout::OfOpenDatabase();
    for (std::size_t i = 1; i < records.ListOrder.size(); ++i) {
        const int rec = records.ListOrder[i];
        if (records.RecordTable.Contains(rec) && records.RecordTable[rec].ListState == list_state::Selected)
            TakeAll(largest, sources, RecordRead(rec, layout).View());
    }
    return largest;
}

void StartGlyphPass(int graph, GlyphKind kind) {
    const GraphTables& t = graphTables();
    if (!GraphInTables(t, graph)) return;
    const GraphState& state = t.GraphStates[static_cast<std::size_t>(graph)];
    const GlyphSources sources = SourcesOf(kind, state);
    const RecordsState& records = Records();
    GlyphPass& pass = Pass();
    pass.graph = graph;
    pass.settings = SourceSettings(kind, state);
    pass.width = sources.values.size();
    pass.largest.reset();
    const auto count = static_cast<std::size_t>(std::max(records.RecordTable.Count(), 0)) + 1;
    pass.values.resize(count * pass.width);
    pass.read.assign(count, 0);
    ListedRecords listed(records.ListOrder, static_cast<int>(records.ListOrder.size()) - 1);
    listed.ForEach([&](int, const RecordView& r) {
        const int record = r.Number();
        if (!records.RecordTable.Contains(record)) return;
        TakeAll(pass.largest, sources.largest, r);
        // A record the file does not hold whole is read when asked, as outside a pass.
        auto& done = pass.read[static_cast<std::size_t>(record)];
        if (done || r.Bytes().empty()) return;
        ValuesOf(sources.values, r, pass.values.data() + static_cast<std::size_t>(record) * pass.width);
        done = 1;
    });
}

void EndGlyphPass() { Pass().graph = 0; }

}  // namespace tembrel
