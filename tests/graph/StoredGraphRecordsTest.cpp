#include "graph/StoredGraphRecords.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <string>
#include <vector>

#include "GraphSamples.h"
#include "graph/GraphConversions.h"

namespace tembrel {
namespace {

using namespace testing;

// Values whose every byte is non-zero, so a field's bytes can be found in a record of zeros.
constexpr std::int16_t IntegerMark = 0x0101;
constexpr std::int32_t LongMark = 0x01010101;
const float SingleMark = std::bit_cast<float>(0x3F3F3F3F);

template <typename Record>
struct FieldCase {
    const char* field;
    std::size_t offset;
    std::size_t width;
    std::function<void(Record&)> set;  // none: bytes that stay zero (reserved, a count)
};

// Sets one field of a record of zeros and checks that exactly its bytes changed.
template <typename Record>
void ExpectOffsets(const std::vector<FieldCase<Record>>& cases, std::size_t size) {
    std::size_t covered = 0;
    for (const auto& c : cases) {
        covered += c.width;
        if (!c.set) continue;
        Record r;
        c.set(r);
        const std::string bytes = Bytes(r);
        ASSERT_EQ(bytes.size(), size) << c.field;
        for (std::size_t i = 0; i < size; ++i) {
            const bool inside = i >= c.offset && i < c.offset + c.width;
            EXPECT_EQ(bytes[i] != '\0', inside) << c.field << " byte " << i;
        }
    }
    EXPECT_EQ(covered, size) << "the cases cover every byte but the reserved ones";
}

void MarkAxis(StoredAxis& a) {
    a.Origin = a.Bottom = a.Start = a.End = a.Length = a.Scale = a.MajorStep = SingleMark;
    a.MinorTicks = a.LabelTicks = a.IsLog = a.TickUnit = a.DateFormat = a.ValueMode = IntegerMark;
    a.Title.Set(std::string(30, 'T'));
    a.Format.Set(std::string(10, 'F'));
    a.Parameter.Set(std::string(20, 'P'));
}

void MarkFont(StoredFont& f) {
    f.Name.Set(std::string(25, 'N'));
    f.Size = SingleMark;
    f.Bold = f.Italic = IntegerMark;
}

template <typename T, std::size_t N>
void MarkAll(std::array<T, N>& values, T mark) {
    values.fill(mark);
}

TEST(StoredGraphRecords, AxisFieldsSitAtTheirOffsets) {
    using A = StoredAxis;
    ExpectOffsets<A>({{"Origin", 0, 4, [](A& a) { a.Origin = SingleMark; }},
                      {"Bottom", 4, 4, [](A& a) { a.Bottom = SingleMark; }},
                      {"Start", 8, 4, [](A& a) { a.Start = SingleMark; }},
                      {"End", 12, 4, [](A& a) { a.End = SingleMark; }},
                      {"Length", 16, 4, [](A& a) { a.Length = SingleMark; }},
                      {"Scale", 20, 4, [](A& a) { a.Scale = SingleMark; }},
                      {"MinorTicks", 24, 2, [](A& a) { a.MinorTicks = IntegerMark; }},
                      {"MajorStep", 26, 4, [](A& a) { a.MajorStep = SingleMark; }},
                      {"LabelTicks", 30, 2, [](A& a) { a.LabelTicks = IntegerMark; }},
                      {"IsLog", 32, 2, [](A& a) { a.IsLog = IntegerMark; }},
                      {"Title", 34, 30, [](A& a) { a.Title.Set("x"); }},
                      {"Format", 64, 10, [](A& a) { a.Format.Set("x"); }},
                      {"Parameter", 74, 20, [](A& a) { a.Parameter.Set("x"); }},
                      {"TickUnit", 94, 2, [](A& a) { a.TickUnit = IntegerMark; }},
                      {"DateFormat", 96, 2, [](A& a) { a.DateFormat = IntegerMark; }},
                      {"ValueMode", 98, 2, [](A& a) { a.ValueMode = IntegerMark; }}},
                     StoredAxis::RecordSize);
}

TEST(StoredGraphRecords, FontTitleAndSymbolGroupFieldsSitAtTheirOffsets) {
    using F = StoredFont;
    ExpectOffsets<F>({{"Name", 0, 25, [](F& f) { f.Name.Set("x"); }},
                      {"Size", 25, 4, [](F& f) { f.Size = SingleMark; }},
                      {"Bold", 29, 2, [](F& f) { f.Bold = IntegerMark; }},
                      {"Italic", 31, 2, [](F& f) { f.Italic = IntegerMark; }}},
                     StoredFont::RecordSize);
    using T = StoredTitle;
    ExpectOffsets<T>({{"Text", 0, 30, [](T& t) { t.Text.Set("x"); }},
                      {"Position", 30, 2, [](T& t) { t.Position = IntegerMark; }},
                      {"Alignment", 32, 2, [](T& t) { t.Alignment = IntegerMark; }},
                      {"Shift", 34, 4, [](T& t) { t.Shift = SingleMark; }}},
                     StoredTitle::RecordSize);
    using S = StoredSymbolGroup;
    ExpectOffsets<S>({{"Legend", 0, 20, [](S& s) { s.Legend.Set("x"); }},
                      {"Symbol", 20, 2, [](S& s) { s.Symbol = IntegerMark; }},
                      {"SymbolColor", 22, 4, [](S& s) { s.SymbolColor = LongMark; }},
                      {"Fill", 26, 2, [](S& s) { s.Fill = IntegerMark; }},
                      {"Size", 28, 4, [](S& s) { s.Size = SingleMark; }},
                      {"LineStyle", 32, 2, [](S& s) { s.LineStyle = IntegerMark; }},
                      {"LineColor", 34, 4, [](S& s) { s.LineColor = LongMark; }},
                      {"LineWidth", 38, 2, [](S& s) { s.LineWidth = IntegerMark; }},
                      {"Visible", 40, 2, [](S& s) { s.Visible = IntegerMark; }}},
                     StoredSymbolGroup::RecordSize);
}

TEST(StoredGraphRecords, GraphStateFieldsSitAtTheirOffsets) {
    using G = StoredGraphState;
    ExpectOffsets<G>({{"DiagramType", 0, 15, [](G& g) { g.DiagramType.Set("x"); }},
                      {"ShowGrid", 15, 2, [](G& g) { g.ShowGrid = IntegerMark; }},
                      {"ShowFrame", 17, 2, [](G& g) { g.ShowFrame = IntegerMark; }},
                      {"ShowLegend", 19, 2, [](G& g) { g.ShowLegend = IntegerMark; }},
                      {"LegendGlyphSize", 21, 4, [](G& g) { g.LegendGlyphSize = SingleMark; }},
                      {"LabelField", 25, 2, [](G& g) { g.LabelField = IntegerMark; }},
                      {"UnitCode", 27, 2, [](G& g) { g.UnitCode = IntegerMark; }},
                      {"GlyphParamCount", 29, 4, [](G& g) { g.GlyphParamCount = LongMark; }},
                      {"SelectedOnly", 33, 2, [](G& g) { g.SelectedOnly = IntegerMark; }},
                      {"ConnectLines", 35, 2, [](G& g) { g.ConnectLines = IntegerMark; }},
                      {"ShowSymbols", 37, 2, [](G& g) { g.ShowSymbols = IntegerMark; }},
                      {"SymbolMode", 39, 2, [](G& g) { g.SymbolMode = IntegerMark; }},
                      {"GlyphSize", 41, 4, [](G& g) { g.GlyphSize = SingleMark; }},
                      {"GlyphAxis", 45, 100, [](G& g) { MarkAxis(g.GlyphAxis); }},
                      {"PropParameter", 145, 10, [](G& g) { g.PropParameter.Set("x"); }},
                      {"PropStart", 155, 4, [](G& g) { g.PropStart = SingleMark; }},
                      {"PropEnd", 159, 4, [](G& g) { g.PropEnd = SingleMark; }},
                      {"MaxSymbolSize", 163, 4, [](G& g) { g.MaxSymbolSize = SingleMark; }},
                      {"MinSymbolSize", 167, 4, [](G& g) { g.MinSymbolSize = SingleMark; }},
                      {"GlyphListA", 171, 44, [](G& g) { MarkAll(g.GlyphListA, LongMark); }},
                      {"GlyphListB", 215, 44, [](G& g) { MarkAll(g.GlyphListB, LongMark); }},
                      {"GlyphFillStyle", 259, 4, [](G& g) { g.GlyphFillStyle = LongMark; }},
                      {"GlyphFillColor", 263, 4, [](G& g) { g.GlyphFillColor = LongMark; }},
                      {"GlyphSample", 267, 4, [](G& g) { g.GlyphSample = LongMark; }},
                      {"GlyphParams", 271, 44, [](G& g) { MarkAll(g.GlyphParams, LongMark); }},
                      {"reserved", 315, 44, nullptr},
                      {"BaseMapFile", 359, 50, [](G& g) { g.BaseMapFile.Set("x"); }},
                      {"reserved", 409, 2, nullptr},
                      {"LabelFont", 411, 33, [](G& g) { MarkFont(g.LabelFont); }},
                      {"LegendFont", 444, 33, [](G& g) { MarkFont(g.LegendFont); }},
                      {"AxisTitleFont", 477, 33, [](G& g) { MarkFont(g.AxisTitleFont); }},
                      {"TickLabelFont", 510, 33, [](G& g) { MarkFont(g.TickLabelFont); }},
                      {"Title", 543, 38,
                       [](G& g) {
                           g.Title.Text.Set("x");
                           g.Title.Position = g.Title.Alignment = IntegerMark;
                           g.Title.Shift = SingleMark;
                       }},
                      {"TitleFont", 581, 33, [](G& g) { MarkFont(g.TitleFont); }},
                      {"XAxis", 614, 100, [](G& g) { MarkAxis(g.XAxis); }},
                      {"YAxis", 714, 100, [](G& g) { MarkAxis(g.YAxis); }},
                      {"ParamsA", 814, 16, [](G& g) { MarkAll(g.ParamsA, LongMark); }},
                      {"ParamsB", 830, 16, [](G& g) { MarkAll(g.ParamsB, LongMark); }},
                      {"FactorsA", 846, 16, [](G& g) { MarkAll(g.FactorsA, SingleMark); }},
                      {"FactorsB", 862, 16, [](G& g) { MarkAll(g.FactorsB, SingleMark); }},
                      {"SchoellerList", 878, 100, [](G& g) { g.SchoellerList.Set("x"); }}},
                     StoredGraphState::RecordSize);
}

TEST(StoredGraphRecords, CurveCarriesItsNameBetweenWidthAndXFrom) {
    using C = StoredCurve;
    // A record of zeros with an empty name: 44 bytes.
    ExpectOffsets<C>({{"Kind", 0, 2, [](C& c) { c.Kind = IntegerMark; }},
                      {"Coefficients", 2, 24, [](C& c) { MarkAll(c.Coefficients, SingleMark); }},
                      {"LineStyle", 26, 2, [](C& c) { c.LineStyle = IntegerMark; }},
                      {"Color", 28, 4, [](C& c) { c.Color = LongMark; }},
                      {"Width", 32, 2, [](C& c) { c.Width = IntegerMark; }},
                      {"name count", 34, 2, nullptr},
                      {"XFrom", 36, 4, [](C& c) { c.XFrom = SingleMark; }},
                      {"XTo", 40, 4, [](C& c) { c.XTo = SingleMark; }}},
                     StoredCurve::RecordSize);
    StoredCurve named;
    named.Name = "Line 12";
    named.XFrom = 2.5f;
    named.XTo = -999;
    const std::string bytes = Bytes(named);
    ASSERT_EQ(bytes.size(), StoredCurve::RecordSize + 7);
    EXPECT_EQ(GetInteger(bytes, 34), 7);
    EXPECT_EQ(bytes.substr(36, 7), "Line 12");
    EXPECT_EQ(GetSingle(bytes, 43), 2.5f);
    EXPECT_EQ(GetSingle(bytes, 47), -999.0f);
}

TEST(StoredGraphRecords, ReservedBytesAreWrittenAsZerosAndIgnoredWhenRead) {
    StoredGraphState g;
    GraphState live = SampleState(1);
    Assign_Graphstate(live, g, AssignDirection::Store);
    std::string bytes = Bytes(g);
    EXPECT_EQ(bytes.substr(315, 44), std::string(44, '\0'));
    EXPECT_EQ(bytes.substr(409, 2), std::string(2, '\0'));
    bytes.replace(315, 44, std::string(44, '\x7F'));
    bytes.replace(409, 2, "\x7F\x7F");
    StoredGraphState back;
    ByteReader in(bytes);
    Read(in, back);
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(back, g);
}

TEST(StoredGraphRecords, EveryRecordReadsBackFromItsBytesUnchanged) {
    // Stored records are compared field for field, texts as raw bytes (NULs of unset fields too).
    StoredGraphState g;
    g.DiagramType.Set("PIPER");
    g.GlyphListA[0] = 7;  // entry 0 is stored as it stands in the record
    g.ParamsB = {1, 2, 3, 4};
    MarkAxis(g.YAxis);
    StoredCurve c = StoreCurve(SampleCurve(2));
    StoredSymbolGroup s;
    s.Legend.Set("Springs");
    s.Size = 0.35f;
    auto roundTrip = [](const auto& record) {
        std::remove_cvref_t<decltype(record)> back;
        std::string bytes = Bytes(record);
        ByteReader in(bytes);
        Read(in, back);
        EXPECT_TRUE(in.ok());
        EXPECT_EQ(in.remaining(), 0u);
        EXPECT_EQ(back, record);
        EXPECT_EQ(Bytes(back), bytes);
    };
    roundTrip(g);
    roundTrip(c);
    roundTrip(s);
}

TEST(StoredGraphRecords, ACutRecordLeavesTheReaderFailed) {
    const std::string bytes = Bytes(StoredGraphState{});
    for (std::size_t cut : {0u, 1u, 614u, 977u}) {
        StoredGraphState g;
        ByteReader in(std::string_view(bytes).substr(0, cut));
        Read(in, g);
        EXPECT_FALSE(in.ok()) << cut;
    }
    StoredCurve c;
    c.Name = "Line 1";
    std::string curve = Bytes(c);
    PutInteger(curve, 34, -3);  // a negative name length
    ByteReader in(curve);
    Read(in, c);
    EXPECT_FALSE(in.ok());
}

}  // namespace
}  // namespace tembrel
