#include "graph/StoredGraphRecords.h"

#include <concepts>
#include <type_traits>

namespace tembrel {
namespace {

// A record type, const or not: the field lists below serve writing and reading alike.
template <typename R, typename Record>
concept Is = std::same_as<std::remove_const_t<R>, Record>;

// Bytes that are written as zeros and skipped when read.
struct Reserved {
    std::size_t bytes;
};

// Each record's fields are listed once, in file order, and visited by a writer or a reader, so
// the two directions cannot drift apart.
struct Out {
    ByteWriter& out;
    void operator()(std::int16_t v) { out.Integer(v); }
    void operator()(std::int32_t v) { out.Long(v); }
    void operator()(float v) { out.Single(v); }
    void operator()(const std::string& counted) { out.Counted(counted); }
    void operator()(Reserved r) { out.Raw(std::string(r.bytes, '\0')); }
    template <std::size_t N>
    void operator()(const FixedText<N>& text) {
        text.Write(out);
    }
    template <typename T, std::size_t N>
    void operator()(const std::array<T, N>& values) {
        for (const T& v : values) (*this)(v);
    }
};

struct In {
    ByteReader& in;
    void operator()(std::int16_t& v) { v = in.Integer(); }
    void operator()(std::int32_t& v) { v = in.Long(); }
    void operator()(float& v) { v = in.Single(); }
    void operator()(std::string& counted) { counted = in.Counted(); }
    void operator()(Reserved r) { in.Skip(r.bytes); }
    template <std::size_t N>
    void operator()(FixedText<N>& text) {
        text.Read(in);
    }
    template <typename T, std::size_t N>
    void operator()(std::array<T, N>& values) {
        for (T& v : values) (*this)(v);
    }
};

template <typename IO, typename R>
requires Is<R, StoredAxis>
void fields(IO& io, R& a) {
    io(a.Origin);
    io(a.Bottom);
    io(a.Start);
    io(a.End);
    io(a.Length);
    io(a.Scale);
    io(a.MinorTicks);
    io(a.MajorStep);
    io(a.LabelTicks);
    io(a.IsLog);
    io(a.Title);
    io(a.Format);
    io(a.Parameter);
    io(a.TickUnit);
    io(a.DateFormat);
    io(a.ValueMode);
}

template <typename IO, typename R>
requires Is<R, StoredFont>
void fields(IO& io, R& f) {
    io(f.Name);
    io(f.Size);
    io(f.Bold);
    io(f.Italic);
}

template <typename IO, typename R>
requires Is<R, StoredTitle>
void fields(IO& io, R& t) {
    io(t.Text);
    io(t.Position);
    io(t.Alignment);
    io(t.Shift);
}

template <typename IO, typename R>
requires Is<R, StoredGraphState>
void fields(IO& io, R& g) {
    io(g.DiagramType);
    io(g.ShowGrid);
    io(g.ShowFrame);
    io(g.ShowLegend);
    io(g.LegendGlyphSize);
    io(g.LabelField);
    io(g.UnitCode);
    io(g.GlyphParamCount);
    io(g.SelectedOnly);
    io(g.ConnectLines);
    io(g.ShowSymbols);
    io(g.SymbolMode);
    io(g.GlyphSize);
    fields(io, g.GlyphAxis);
    io(g.PropParameter);
    io(g.PropStart);
    io(g.PropEnd);
    io(g.MaxSymbolSize);
    io(g.MinSymbolSize);
    io(g.GlyphListA);
    io(g.GlyphListB);
    io(g.GlyphFillStyle);
    io(g.GlyphFillColor);
    io(g.GlyphSample);
    io(g.GlyphParams);
    io(Reserved{44});
    io(g.BaseMapFile);
    io(Reserved{2});
    fields(io, g.LabelFont);
    fields(io, g.LegendFont);
    fields(io, g.AxisTitleFont);
    fields(io, g.TickLabelFont);
    fields(io, g.Title);
    fields(io, g.TitleFont);
    fields(io, g.XAxis);
    fields(io, g.YAxis);
    io(g.ParamsA);
    io(g.ParamsB);
    io(g.FactorsA);
    io(g.FactorsB);
    io(g.SchoellerList);
}

template <typename IO, typename R>
requires Is<R, StoredSymbolGroup>
void fields(IO& io, R& s) {
    io(s.Legend);
    io(s.Symbol);
    io(s.SymbolColor);
    io(s.Fill);
    io(s.Size);
    io(s.LineStyle);
    io(s.LineColor);
    io(s.LineWidth);
    io(s.Visible);
}

template <typename IO, typename R>
requires Is<R, StoredCurve>
void fields(IO& io, R& c) {
    io(c.Kind);
    io(c.Coefficients);
    io(c.LineStyle);
    io(c.Color);
    io(c.Width);
    io(c.Name);
    io(c.XFrom);
    io(c.XTo);
}

}  // namespace

#define TEMBREL_STORED_RECORD_IO(Type)                \
    void Write(ByteWriter& out, const Type& record) { \
        Out io{out};                                  \
        fields(io, record);                           \
    }                                                 \
    void Read(ByteReader& in, Type& record) {         \
        In io{in};                                    \
        fields(io, record);                           \
    }

TEMBREL_STORED_RECORD_IO(StoredAxis)
TEMBREL_STORED_RECORD_IO(StoredFont)
TEMBREL_STORED_RECORD_IO(StoredTitle)
TEMBREL_STORED_RECORD_IO(StoredGraphState)
TEMBREL_STORED_RECORD_IO(StoredSymbolGroup)
TEMBREL_STORED_RECORD_IO(StoredCurve)

#undef TEMBREL_STORED_RECORD_IO

}  // namespace tembrel
