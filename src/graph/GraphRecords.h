#pragma once
// The live records of an open graph: its state, its axes, its ion set, its lines, and the symbol
// groups that all graphs share. Field names and order follow the stored forms they are saved in
// (StoredGraphRecords.h); Integer fields are 16-bit, Long 32-bit, Single float, as on disk.
// Flags hold -1 (on) or 0 (off); -999 in an axis limit, a step or a range means Auto.
#include <array>
#include <cstdint>
#include <string>

namespace tembrel {

struct GraphFont {
    std::string Name;
    float Size = 0;
    std::int16_t Bold = 0;
    std::int16_t Italic = 0;
    bool operator==(const GraphFont&) const = default;
};

struct GraphTitle {
    std::string Text;            // empty: no title
    std::int16_t Position = 0;   // 1 below the X axis, anything else above the plot area
    std::int16_t Alignment = 0;  // 0 left end of the X axis, 1 right end, 2 centred
    float Shift = 0;             // cm from the X axis line or above the plot area
    bool operator==(const GraphTitle&) const = default;
};

struct GraphAxis {
    float Origin = 0;  // device placement, twips; recomputed at every redraw
    float Bottom = 0;
    float Length = 0;
    float Scale = 0;
    float Start = 0;  // data units (log10 on a logarithmic axis); -999 Auto
    float End = 0;    // -999 Auto; a SCHOELLER X axis holds the number of parameters here
    std::int16_t MinorTicks = 0;
    float MajorStep = 0;  // -999 Auto
    std::int16_t LabelTicks = 0;
    std::int16_t IsLog = 0;
    std::string Title;
    std::string Format;           // tick-label number format; "Auto" chooses one
    std::string Parameter;        // parameter name or list
    std::int16_t TickUnit = 0;    // time axes: 1 day, 7 week, 30 month, 365 year
    std::int16_t DateFormat = 0;  // time axes: date label format code
    std::int16_t ValueMode = 0;   // histogram Y axis: 2 percent, otherwise counts
    bool operator==(const GraphAxis&) const = default;
};

// Entries 1 to 10 of the glyph lists are used; entry 0 never goes to a file.
inline constexpr int GlyphListUpper = 10;
using GlyphList = std::array<std::int32_t, GlyphListUpper + 1>;

struct GraphState {
    std::string DiagramType;  // "SCATTER", "PIPER", ...; empty in a fresh slot
    std::int16_t CoordsStale = 0;
    std::int16_t SlotFree = 0;
    std::int16_t RedrawEnabled = 0;
    std::int16_t ShowGrid = 0;
    std::int16_t ShowFrame = 0;
    std::int16_t ShowLegend = 0;
    float LegendGlyphSize = 0;
    std::int16_t LabelField = 0;
    std::int16_t UnitCode = 0;
    std::int32_t GlyphParamCount = 0;
    std::string PropParameter;
    std::int16_t SelectedOnly = 0;
    std::int16_t ConnectLines = 0;
    std::int16_t ShowSymbols = 0;
    std::int16_t SymbolMode = 0;
    float GlyphSize = 0;
    GraphAxis GlyphAxis;
    std::int32_t GlyphSample = 0;
    float PropStart = 0;
    float PropEnd = 0;
    float MaxSymbolSize = 0;
    float MinSymbolSize = 0;
    std::int32_t GlyphFillStyle = 0;
    std::int32_t GlyphFillColor = 0;
    GlyphList GlyphListA{};
    GlyphList GlyphListB{};
    GlyphList GlyphParams{};
    std::string BaseMapFile;
    GraphFont LabelFont;
    GraphFont LegendFont;
    GraphFont AxisTitleFont;
    GraphFont TickLabelFont;
    GraphTitle Title;
    GraphFont TitleFont;
    bool operator==(const GraphState&) const = default;
};

// Entries 1 to 3 are the three cations (A) and anions (B), or a ternary diagram's corners (A).
struct IonSet {
    std::array<std::int32_t, 4> ParamsA{};
    std::array<std::int32_t, 4> ParamsB{};
    std::array<float, 4> FactorsA{};
    std::array<float, 4> FactorsB{};
    bool operator==(const IonSet&) const = default;
};

struct Curve {
    std::int16_t Kind = 0;  // 0 free slot (ends the list), 1 straight line, 2 polynomial, 11 K-Mg-Na line
    std::array<float, 6> Coefficients{};
    std::int16_t LineStyle = 0;
    std::int32_t Color = 0;
    std::int16_t Width = 0;
    std::string Name;
    float XFrom = 0;  // -999 Auto
    float XTo = 0;
    bool operator==(const Curve&) const = default;
};

// Curve slots 0 to 15 of one graph; 1 to 15 hold lines.
inline constexpr int CurveSlotUpper = 15;
using CurveSlots = std::array<Curve, CurveSlotUpper + 1>;

// The computed position of one plotted sample, one vertex of a glyph or Schoeller line, or one
// histogram class (its bar value in DataY). The diagram code writes the data coordinates, the
// transforms the device ones.
struct PlotPoint {
    float DevX = 0;  // twips of the drawing surface, y downwards
    float DevY = 0;
    float DataX = 0;  // the diagram's data space
    float DataY = 0;
    float PropValue = 0;  // the proportional parameter's value; shown only above -998
    std::int16_t Record = 0;
    std::int16_t Valid = 0;  // -1 plotted, 0 left out
    bool operator==(const PlotPoint&) const = default;
};

inline constexpr std::size_t SymbolLegendWidth = 20;

struct SymbolGroup {
    std::string Legend;       // 20 characters, blank-padded
    std::int16_t Symbol = 0;  // 0 none, 1 to 11 shapes, -999 undefined
    std::int32_t SymbolColor = 0;
    std::int16_t Fill = 0;       // 0 solid, 1 transparent
    float Size = 0;              // cm
    std::int16_t LineStyle = 0;  // 0 to 4, 5 none
    std::int32_t LineColor = 0;
    std::int16_t LineWidth = 0;
    std::int16_t Visible = 0;  // 1 in use
    bool operator==(const SymbolGroup&) const = default;
};

}  // namespace tembrel
