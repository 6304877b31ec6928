#pragma once
// The values a glyph filler takes: those of its sample, and the largest for an Auto maximum.
//
// A map draws a glyph at every point, and each glyph's filler asks for its own sample. During a
// glyph pass every listed sample's values are read at once, in blocks, and each glyph takes its
// sample's from memory (the Auto maximum too, found once); outside a pass the sample is read when
// asked. Either way the values are those of the same bytes through the same sources.
#include <array>
#include <optional>
#include <vector>

#include "chemistry/ValueSource.h"
#include "diagrams/SampleValues.h"
#include "graph/GraphTables.h"

namespace tembrel {

enum class GlyphKind { Pie, Radial, Stiff };

struct GlyphSources {
    std::vector<ValueSource> values;   // the glyph's own, in the order its filler takes them
    std::vector<ValueSource> largest;  // those of its Auto maximum; empty when none is Auto
};

// The sources of a glyph of the graph's state (n its GlyphParamCount within 0 .. 10):
// - pie: sectors 1 .. n in the graph's unit, then the inner circle's parameter in mg/l; the
//   maximum, of the inner circle's parameter, when PropEnd is Auto;
// - radial: spokes 1 .. n in the graph's unit; the maximum, of the spokes, when the glyph axis's
//   End is Auto;
// - Stiff: cations 1 .. n, then anions 1 .. n, in meq/l; the maximum, of both in the graph's
//   unit (which the map dialog sets to meq/l), when the glyph axis's End is Auto.
GlyphSources SourcesOf(GlyphKind kind, const GraphState& state);

// The values of a glyph's sources for one sample, as Fillvalue gives them.
struct GlyphValueSet {
    std::array<float, 2 * GlyphListUpper + 1> raw{};
    // Value k (from 0); none where missing or not a finite number.
    std::optional<float> operator[](int k) const { return PresentValue(raw[static_cast<std::size_t>(k)]); }
};

// The values of the glyph's sources for a record (a sample outside the record table has none).
GlyphValueSet SampleValues(int graph, GlyphKind kind, const GraphState& state, int record);

// The largest value (sign kept) of the glyph's maximum sources over the selected records, or over
// every listed record when allListed; none when no record has any, or no maximum is Auto.
std::optional<float> LargestValue(int graph, GlyphKind kind, const GraphState& state, bool allListed);

// Starts the glyph pass of a graph: reads the sources of its glyphs of the kind for every listed
// sample. The pass serves only requests of that graph and kind whose state gives the same
// sources, until EndGlyphPass.
void StartGlyphPass(int graph, GlyphKind kind);
void EndGlyphPass();

}  // namespace tembrel
