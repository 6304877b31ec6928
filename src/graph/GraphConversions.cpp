#include "graph/GraphConversions.h"

#include <algorithm>

#include "base/ByteCodec.h"
#include "base/StoredPath.h"

namespace tembrel {
namespace {

constexpr bool storing(AssignDirection d) { return d == AssignDirection::Store; }

template <typename T>
void pass(T& live, T& stored, AssignDirection d) {
    if (storing(d)) stored = live;
    else live = stored;
}

// A trimmed text: keywords, names and formats.
template <std::size_t N>
void passText(std::string& live, FixedText<N>& stored, AssignDirection d) {
    if (storing(d)) stored.Set(live);
    else live = TrimBlanks(CutAtNul(stored.bytes()));
}

// Entries 1 .. last of a list; entry 0 stays as it is on both sides.
template <typename T, std::size_t N, std::size_t M>
void passEntries(std::array<T, N>& live, std::array<T, M>& stored, std::size_t last, AssignDirection d) {
    for (std::size_t i = 1; i <= last; ++i) pass(live[i], stored[i], d);
}

void passFont(GraphFont& live, StoredFont& stored, AssignDirection d) {
    passText(live.Name, stored.Name, d);
    pass(live.Size, stored.Size, d);
    pass(live.Bold, stored.Bold, d);
    pass(live.Italic, stored.Italic, d);
}

void passTitle(GraphTitle& live, StoredTitle& stored, AssignDirection d) {
    passText(live.Text, stored.Text, d);
    pass(live.Position, stored.Position, d);
    pass(live.Alignment, stored.Alignment, d);
    pass(live.Shift, stored.Shift, d);
}

// A path as this platform uses it: no trailing blanks (the stored field is blank-padded, and a
// trailing blank is part of a name here), "/" as the separator, the file system's bytes. A path
// the field cannot hold is stored blank; the file writers refuse such a path before they get here.
void passBaseMap(std::string& live, FixedText<50>& stored, AssignDirection d) {
    if (storing(d)) StorePath(stored, live);
    else live = PathFromStoredText(TrimRightBlanks(CutAtNul(stored.bytes())));
}

// The legend is stored as the dialogs pad it and comes back untrimmed.
void passGroup(SymbolGroup& g, StoredSymbolGroup& s, AssignDirection d) {
    if (storing(d)) s.Legend.Set(g.Legend);
    else g.Legend = CutAtNul(s.Legend.bytes());
    pass(g.Symbol, s.Symbol, d);
    pass(g.SymbolColor, s.SymbolColor, d);
    pass(g.Fill, s.Fill, d);
    pass(g.Size, s.Size, d);
    pass(g.LineStyle, s.LineStyle, d);
    pass(g.LineColor, s.LineColor, d);
    pass(g.LineWidth, s.LineWidth, d);
    pass(g.Visible, s.Visible, d);
}

}  // namespace

void Assign_Axes(GraphAxis& a, StoredAxis& s, AssignDirection d) {
    pass(a.Origin, s.Origin, d);
    pass(a.Bottom, s.Bottom, d);
    pass(a.Start, s.Start, d);
    pass(a.End, s.End, d);
    pass(a.Length, s.Length, d);
    pass(a.Scale, s.Scale, d);
    pass(a.MinorTicks, s.MinorTicks, d);
    pass(a.MajorStep, s.MajorStep, d);
    pass(a.LabelTicks, s.LabelTicks, d);
    pass(a.IsLog, s.IsLog, d);
    passText(a.Title, s.Title, d);
    passText(a.Format, s.Format, d);
    passText(a.Parameter, s.Parameter, d);
    pass(a.TickUnit, s.TickUnit, d);
    pass(a.DateFormat, s.DateFormat, d);
    pass(a.ValueMode, s.ValueMode, d);
}

void Assign_Graphstate(GraphState& g, StoredGraphState& s, AssignDirection d) {
    passText(g.DiagramType, s.DiagramType, d);
    pass(g.ShowGrid, s.ShowGrid, d);
    pass(g.ShowFrame, s.ShowFrame, d);
    pass(g.ShowLegend, s.ShowLegend, d);
    pass(g.LegendGlyphSize, s.LegendGlyphSize, d);
    pass(g.LabelField, s.LabelField, d);
    pass(g.UnitCode, s.UnitCode, d);
    pass(g.GlyphParamCount, s.GlyphParamCount, d);
    pass(g.SelectedOnly, s.SelectedOnly, d);
    pass(g.ConnectLines, s.ConnectLines, d);
    pass(g.ShowSymbols, s.ShowSymbols, d);
    pass(g.SymbolMode, s.SymbolMode, d);
    pass(g.GlyphSize, s.GlyphSize, d);
    Assign_Axes(g.GlyphAxis, s.GlyphAxis, d);
    passText(g.PropParameter, s.PropParameter, d);
    pass(g.PropStart, s.PropStart, d);
    pass(g.PropEnd, s.PropEnd, d);
    pass(g.MaxSymbolSize, s.MaxSymbolSize, d);
    pass(g.MinSymbolSize, s.MinSymbolSize, d);
    pass(g.GlyphFillStyle, s.GlyphFillStyle, d);
    pass(g.GlyphFillColor, s.GlyphFillColor, d);
    pass(g.GlyphSample, s.GlyphSample, d);
    passEntries(g.GlyphListA, s.GlyphListA, GlyphListUpper, d);
    passEntries(g.GlyphListB, s.GlyphListB, GlyphListUpper, d);
    passEntries(g.GlyphParams, s.GlyphParams, GlyphListUpper, d);
    passBaseMap(g.BaseMapFile, s.BaseMapFile, d);
    passFont(g.LabelFont, s.LabelFont, d);
    passFont(g.LegendFont, s.LegendFont, d);
    passFont(g.AxisTitleFont, s.AxisTitleFont, d);
    passFont(g.TickLabelFont, s.TickLabelFont, d);
    passTitle(g.Title, s.Title, d);
    passFont(g.TitleFont, s.TitleFont, d);
    // The count bounds every loop over the glyph lists; a file must not push it past them.
    if (!storing(d)) g.GlyphParamCount = std::clamp(g.GlyphParamCount, 0, GlyphListUpper);
}

void Assign_Ternary(IonSet& ions, StoredGraphState& s, AssignDirection d) {
    constexpr std::size_t corners = 3;
    passEntries(ions.ParamsA, s.ParamsA, corners, d);
    passEntries(ions.ParamsB, s.ParamsB, corners, d);
    passEntries(ions.FactorsA, s.FactorsA, corners, d);
    passEntries(ions.FactorsB, s.FactorsB, corners, d);
}

void Assign_frmSchoellerParams(StoredGraphState& s, std::string& text, AssignDirection d) {
    if (storing(d)) s.SchoellerList.Set(text);
    else text = CutAtNul(s.SchoellerList.bytes());
}

StoredSymbolGroup StoreSymbolGroup(const SymbolGroup& group) {
    SymbolGroup live = group;
    StoredSymbolGroup stored;
    passGroup(live, stored, AssignDirection::Store);
    return stored;
}

SymbolGroup RestoreSymbolGroup(const StoredSymbolGroup& group) {
    SymbolGroup live;
    StoredSymbolGroup stored = group;
    passGroup(live, stored, AssignDirection::Restore);
    return live;
}

StoredCurve StoreCurve(const Curve& c) {
    return {c.Kind, c.Coefficients, c.LineStyle, c.Color, c.Width, c.Name, c.XFrom, c.XTo};
}

Curve RestoreCurve(const StoredCurve& s) {
    return {s.Kind, s.Coefficients, s.LineStyle, s.Color, s.Width, s.Name, s.XFrom, s.XTo};
}

}  // namespace tembrel
