#pragma once
// The glyphs of one sample (the graph's GlyphSample): the sectors of a pie, the spokes of a
// radial diagram and the rows of a Stiff diagram, written into the graph's GlyphPoints. An
// Auto maximum (the pie's inner circle, the radial and Stiff value range) is found over the
// selected records, or over every listed record when the glyphs stand on a map, and stored back.
// Every index is checked against the tables: a glyph never writes past its row.
namespace tembrel {

// Sector i: DataX its absolute value in the graph's unit (0 when missing), DevX its angle in
// degrees (all 0 when the values sum to 0); the inner circle's value (mg/l) in PropValue of
// PlotPoints entry 1.
void FillPieXY(int graph);
// Spoke i: DataX its absolute value (0 when missing), DataY the cosine of its angle, Valid -1.
void FillRadialXY(int graph);
// Row i's cation in entry i (DataX minus its absolute value in meq/l), its anion in entry n + i
// (DataX the absolute value); DataY n - i + 1, Valid -1.
void FillStiffXY(int graph);

// Before a map draws a glyph of its symbol mode (4 pie, 5 radial, 6 Stiff) at every point: reads
// the glyph values of every listed sample at once, for the graph's filler to take until
// EndGlyphPass (diagrams/GlyphValues.h).
void StartMapGlyphs(int graph);

}  // namespace tembrel
