#include "graph/StoredGraphRecords.h"

namespace tembrel {
namespace {

constexpr std::size_t ReservedAfterGlyphParams = 44;
constexpr std::size_t ReservedAfterBaseMap = 2;

template <std::size_t N>
void WriteLongs(ByteWriter& out, const std::array<std::int32_t, N>& values) {
    for (std::int32_t v : values) out.Long(v);
}

template <std::size_t N>
void WriteSingles(ByteWriter& out, const std::array<float, N>& values) {
    for (float v : values) out.Single(v);
}

template <std::size_t N>
void ReadLongs(ByteReader& in, std::array<std::int32_t, N>& values) {
    for (std::int32_t& v : values) v = in.Long();
}

template <std::size_t N>
void ReadSingles(ByteReader& in, std::array<float, N>& values) {
    for (float& v : values) v = in.Single();
}

void WriteZeros(ByteWriter& out, std::size_t n) { out.Raw(std::string(n, '\0')); }

}  // namespace

void Write(ByteWriter& out, const StoredAxis& a) {
    out.Single(a.Origin);
    out.Single(a.Bottom);
    out.Single(a.Start);
    out.Single(a.End);
    out.Single(a.Length);
    out.Single(a.Scale);
    out.Integer(a.MinorTicks);
    out.Single(a.MajorStep);
    out.Integer(a.LabelTicks);
    out.Integer(a.IsLog);
    a.Title.Write(out);
    a.Format.Write(out);
    a.Parameter.Write(out);
    out.Integer(a.TickUnit);
    out.Integer(a.DateFormat);
    out.Integer(a.ValueMode);
}

void Read(ByteReader& in, StoredAxis& a) {
    a.Origin = in.Single();
    a.Bottom = in.Single();
    a.Start = in.Single();
    a.End = in.Single();
    a.Length = in.Single();
    a.Scale = in.Single();
    a.MinorTicks = in.Integer();
    a.MajorStep = in.Single();
    a.LabelTicks = in.Integer();
    a.IsLog = in.Integer();
    a.Title.Read(in);
    a.Format.Read(in);
    a.Parameter.Read(in);
    a.TickUnit = in.Integer();
    a.DateFormat = in.Integer();
    a.ValueMode = in.Integer();
}

void Write(ByteWriter& out, const StoredFont& f) {
    f.Name.Write(out);
    out.Single(f.Size);
    out.Integer(f.Bold);
    out.Integer(f.Italic);
}

void Read(ByteReader& in, StoredFont& f) {
    f.Name.Read(in);
    f.Size = in.Single();
    f.Bold = in.Integer();
    f.Italic = in.Integer();
}

void Write(ByteWriter& out, const StoredTitle& t) {
    t.Text.Write(out);
    out.Integer(t.Position);
    out.Integer(t.Alignment);
    out.Single(t.Shift);
}

void Read(ByteReader& in, StoredTitle& t) {
    t.Text.Read(in);
    t.Position = in.Integer();
    t.Alignment = in.Integer();
    t.Shift = in.Single();
}

void Write(ByteWriter& out, const StoredGraphState& g) {
    g.DiagramType.Write(out);
    out.Integer(g.ShowGrid);
    out.Integer(g.ShowFrame);
    out.Integer(g.ShowLegend);
    out.Single(g.LegendGlyphSize);
    out.Integer(g.LabelField);
    out.Integer(g.UnitCode);
    out.Long(g.GlyphParamCount);
    out.Integer(g.SelectedOnly);
    out.Integer(g.ConnectLines);
    out.Integer(g.ShowSymbols);
    out.Integer(g.SymbolMode);
    out.Single(g.GlyphSize);
    Write(out, g.GlyphAxis);
    g.PropParameter.Write(out);
    out.Single(g.PropStart);
    out.Single(g.PropEnd);
    out.Single(g.MaxSymbolSize);
    out.Single(g.MinSymbolSize);
    WriteLongs(out, g.GlyphListA);
    WriteLongs(out, g.GlyphListB);
    out.Long(g.GlyphFillStyle);
    out.Long(g.GlyphFillColor);
    out.Long(g.GlyphSample);
    WriteLongs(out, g.GlyphParams);
    WriteZeros(out, ReservedAfterGlyphParams);
    g.BaseMapFile.Write(out);
    WriteZeros(out, ReservedAfterBaseMap);
    Write(out, g.LabelFont);
    Write(out, g.LegendFont);
    Write(out, g.AxisTitleFont);
    Write(out, g.TickLabelFont);
    Write(out, g.Title);
    Write(out, g.TitleFont);
    Write(out, g.XAxis);
    Write(out, g.YAxis);
    WriteLongs(out, g.ParamsA);
    WriteLongs(out, g.ParamsB);
    WriteSingles(out, g.FactorsA);
    WriteSingles(out, g.FactorsB);
    g.SchoellerList.Write(out);
}

void Read(ByteReader& in, StoredGraphState& g) {
    g.DiagramType.Read(in);
    g.ShowGrid = in.Integer();
    g.ShowFrame = in.Integer();
    g.ShowLegend = in.Integer();
    g.LegendGlyphSize = in.Single();
    g.LabelField = in.Integer();
    g.UnitCode = in.Integer();
    g.GlyphParamCount = in.Long();
    g.SelectedOnly = in.Integer();
    g.ConnectLines = in.Integer();
    g.ShowSymbols = in.Integer();
    g.SymbolMode = in.Integer();
    g.GlyphSize = in.Single();
    Read(in, g.GlyphAxis);
    g.PropParameter.Read(in);
    g.PropStart = in.Single();
    g.PropEnd = in.Single();
    g.MaxSymbolSize = in.Single();
    g.MinSymbolSize = in.Single();
    ReadLongs(in, g.GlyphListA);
    ReadLongs(in, g.GlyphListB);
    g.GlyphFillStyle = in.Long();
    g.GlyphFillColor = in.Long();
    g.GlyphSample = in.Long();
    ReadLongs(in, g.GlyphParams);
    in.Skip(ReservedAfterGlyphParams);
    g.BaseMapFile.Read(in);
    in.Skip(ReservedAfterBaseMap);
    Read(in, g.LabelFont);
    Read(in, g.LegendFont);
    Read(in, g.AxisTitleFont);
    Read(in, g.TickLabelFont);
    Read(in, g.Title);
    Read(in, g.TitleFont);
    Read(in, g.XAxis);
    Read(in, g.YAxis);
    ReadLongs(in, g.ParamsA);
    ReadLongs(in, g.ParamsB);
    ReadSingles(in, g.FactorsA);
    ReadSingles(in, g.FactorsB);
    g.SchoellerList.Read(in);
}

void Write(ByteWriter& out, const StoredSymbolGroup& s) {
    s.Legend.Write(out);
    out.Integer(s.Symbol);
    out.Long(s.SymbolColor);
    out.Integer(s.Fill);
    out.Single(s.Size);
    out.Integer(s.LineStyle);
    out.Long(s.LineColor);
    out.Integer(s.LineWidth);
    out.Integer(s.Visible);
}

void Read(ByteReader& in, StoredSymbolGroup& s) {
    s.Legend.Read(in);
    s.Symbol = in.Integer();
    s.SymbolColor = in.Long();
    s.Fill = in.Integer();
    s.Size = in.Single();
    s.LineStyle = in.Integer();
    s.LineColor = in.Long();
    s.LineWidth = in.Integer();
    s.Visible = in.Integer();
}

void Write(ByteWriter& out, const StoredCurve& c) {
    out.Integer(c.Kind);
    WriteSingles(out, c.Coefficients);
    out.Integer(c.LineStyle);
    out.Long(c.Color);
    out.Integer(c.Width);
    out.Counted(c.Name);
    out.Single(c.XFrom);
    out.Single(c.XTo);
}

void Read(ByteReader& in, StoredCurve& c) {
    c.Kind = in.Integer();
    ReadSingles(in, c.Coefficients);
    c.LineStyle = in.Integer();
    c.Color = in.Long();
    c.Width = in.Integer();
    c.Name = in.Counted();
    c.XFrom = in.Single();
    c.XTo = in.Single();
}

}  // namespace tembrel
