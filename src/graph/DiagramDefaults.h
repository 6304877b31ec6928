#pragma once
// The defaults of the thirteen diagram types, as a new settings file holds them. Each initialiser
// gives its record the default fonts and then its own fields; fields it does not name keep what
// the record held. Parameters come from the open template through the well-known codes: a code
// where the record wants a code, the parameter's short name where it wants a name (empty, and
// code 0, when the template lacks the parameter).
#include <array>
#include <cstdint>

#include "graph/StoredGraphRecords.h"

namespace tembrel {

// The thirteen diagram defaults by index.
namespace diagram_default {
inline constexpr int Durov = 1, Map = 2, LangelierLudwig = 3, Histogram = 4, Ternary = 5, Piper = 6, Geothermometer = 7,
                     Radial = 8, Pie = 9, Schoeller = 10, Stiff = 11, Scatter = 12, TimeSeries = 13;
inline constexpr int Count = 13;
// The indexes in the order the settings file holds the records: Scatter comes after Pie.
inline constexpr std::array<int, Count> FileOrder = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 10, 11, 13};
}  // namespace diagram_default

// Entries 1 .. 13; entry 0 exists and is never used.
using DiagramDefaultRecords = std::array<StoredGraphState, diagram_default::Count + 1>;

// The diagram defaults of the open database, as its settings file holds them.
DiagramDefaultRecords& diagramDefaults();
// What a process that has opened no database holds: every number 0, every text NUL bytes.
void ResetDiagramDefaults();

// The font of every diagram text until the user chooses another.
inline constexpr const char* DefaultFontName = "ARIAL";

// Colours are RGB Longs, red in the low byte.
namespace rgb {
inline constexpr std::int32_t Black = 0;
inline constexpr std::int32_t White = 0xFFFFFF;
inline constexpr std::int32_t Grey = 125 + 256 * 125 + 65536 * 125;
inline constexpr std::int32_t Yellow = 255 + 256 * 255;
}  // namespace rgb

// The five fonts of a record get DefaultFontName; sizes 8 (labels, legend, tick labels), 10 (axis
// titles) and 11 (title, which becomes bold).
void SetDefFont(StoredGraphState& record);

// A triangle diagram (the Durov, Ternary and Piper records): Ca, Na, Mg against HCO3, Cl, SO4,
// title below the plot. Also turns on the tick labels of both axes of the Ternary record.
void InitTernary(StoredGraphState& record);

// Each on its own record of diagramDefaults().
void InitMap();
void InitLL();
void InitHisto();
void InitThermometer();
void InitRadial();
void InitStiff();
void InitPie();
void InitScatter();
void InitSchoeller();
void InitTime();

// All thirteen, in the order a new settings file is made: Durov, Map, Langelier-Ludwig,
// Histogram, Ternary, Piper, Geothermometer, Radial, Stiff, Pie, Scatter, Schoeller, Time series.
void InitDiagramDefaults();

}  // namespace tembrel
