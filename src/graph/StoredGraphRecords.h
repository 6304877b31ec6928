#pragma once
// The fixed-length stored forms of the graph records, as the settings file and the graph files
// hold them: field after field, no padding, little-endian. Each stored record is a plain struct
// whose fields mirror the bytes, so a record read and written again gives the same bytes; the
// conversions to and from the live records are in GraphConversions.h.
//
// Read functions never read past the reader's buffer; a short buffer leaves the reader failed
// (check ByteReader::ok() after reading).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/ByteCodec.h"
#include "base/FixedText.h"

namespace tembrel {

struct StoredAxis {
    static constexpr std::size_t RecordSize = 100;
    float Origin = 0;
    float Bottom = 0;
    float Start = 0;  // Start and End come before Length and Scale on disk
    float End = 0;
    float Length = 0;
    float Scale = 0;
    std::int16_t MinorTicks = 0;
    float MajorStep = 0;
    std::int16_t LabelTicks = 0;
    std::int16_t IsLog = 0;
    FixedText<30> Title;
    FixedText<10> Format;
    FixedText<20> Parameter;
    std::int16_t TickUnit = 0;
    std::int16_t DateFormat = 0;
    std::int16_t ValueMode = 0;
    bool operator==(const StoredAxis&) const = default;
};

struct StoredFont {
    static constexpr std::size_t RecordSize = 33;
    FixedText<25> Name;
    float Size = 0;
    std::int16_t Bold = 0;
    std::int16_t Italic = 0;
    bool operator==(const StoredFont&) const = default;
};

struct StoredTitle {
    static constexpr std::size_t RecordSize = 38;
    FixedText<30> Text;
    std::int16_t Position = 0;
    std::int16_t Alignment = 0;
    float Shift = 0;
    bool operator==(const StoredTitle&) const = default;
};

using StoredGlyphList = std::array<std::int32_t, 11>;

// One graph, or one diagram default of the settings file: the state section (bytes 0 to 613),
// the X and Y axes, the ion set and the Schoeller parameter list. The two reserved areas are
// written as zero bytes and skipped when read.
struct StoredGraphState {
    static constexpr std::size_t RecordSize = 978;
    FixedText<15> DiagramType;
    std::int16_t ShowGrid = 0;
    std::int16_t ShowFrame = 0;
    std::int16_t ShowLegend = 0;
    float LegendGlyphSize = 0;
    std::int16_t LabelField = 0;
    std::int16_t UnitCode = 0;
    std::int32_t GlyphParamCount = 0;
    std::int16_t SelectedOnly = 0;
    std::int16_t ConnectLines = 0;
    std::int16_t ShowSymbols = 0;
    std::int16_t SymbolMode = 0;
    float GlyphSize = 0;
    StoredAxis GlyphAxis;
    FixedText<10> PropParameter;
    float PropStart = 0;
    float PropEnd = 0;
    float MaxSymbolSize = 0;
    float MinSymbolSize = 0;
    StoredGlyphList GlyphListA{};
    StoredGlyphList GlyphListB{};
    std::int32_t GlyphFillStyle = 0;
    std::int32_t GlyphFillColor = 0;
    std::int32_t GlyphSample = 0;
    StoredGlyphList GlyphParams{};
    FixedText<50> BaseMapFile;
    StoredFont LabelFont;
    StoredFont LegendFont;
    StoredFont AxisTitleFont;
    StoredFont TickLabelFont;
    StoredTitle Title;
    StoredFont TitleFont;
    StoredAxis XAxis;
    StoredAxis YAxis;
    std::array<std::int32_t, 4> ParamsA{};
    std::array<std::int32_t, 4> ParamsB{};
    std::array<float, 4> FactorsA{};
    std::array<float, 4> FactorsB{};
    FixedText<100> SchoellerList;
    bool operator==(const StoredGraphState&) const = default;
};

// The symbol-group record of the settings file and the graph files: the live group field for field.
struct StoredSymbolGroup {
    static constexpr std::size_t RecordSize = 42;
    FixedText<20> Legend;
    std::int16_t Symbol = 0;
    std::int32_t SymbolColor = 0;
    std::int16_t Fill = 0;
    float Size = 0;
    std::int16_t LineStyle = 0;
    std::int32_t LineColor = 0;
    std::int16_t LineWidth = 0;
    std::int16_t Visible = 0;
    bool operator==(const StoredSymbolGroup&) const = default;
};

// A line of a graph file: 44 bytes plus the characters of its name, which is stored with an
// Integer count between Width and XFrom.
struct StoredCurve {
    static constexpr std::size_t RecordSize = 44;  // without the name's characters
    std::int16_t Kind = 0;
    std::array<float, 6> Coefficients{};
    std::int16_t LineStyle = 0;
    std::int32_t Color = 0;
    std::int16_t Width = 0;
    std::string Name;
    float XFrom = 0;
    float XTo = 0;
    bool operator==(const StoredCurve&) const = default;
};

void Write(ByteWriter& out, const StoredAxis& axis);
void Write(ByteWriter& out, const StoredFont& font);
void Write(ByteWriter& out, const StoredTitle& title);
void Write(ByteWriter& out, const StoredGraphState& graph);
void Write(ByteWriter& out, const StoredSymbolGroup& group);
void Write(ByteWriter& out, const StoredCurve& curve);

void Read(ByteReader& in, StoredAxis& axis);
void Read(ByteReader& in, StoredFont& font);
void Read(ByteReader& in, StoredTitle& title);
void Read(ByteReader& in, StoredGraphState& graph);
void Read(ByteReader& in, StoredSymbolGroup& group);
void Read(ByteReader& in, StoredCurve& curve);

}  // namespace tembrel
