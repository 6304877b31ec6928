#pragma once
// The map options without a window: the axis limits and steps, the base map, how samples appear
// (plain, proportional size or grey shade, water type, or pie, radial or Stiff glyphs with their
// own lists, units, sizes and fills), the frame, grid, one legend switch and one legend size, the
// title and the fonts. Filled from the map defaults or a graph (each glyph tab from the map when
// it draws that glyph, else from that glyph diagram's defaults), written into a map graph with
// each symbol type's fallbacks, checked with CheckAxes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "diagrams/AxisOptionsForm.h"
#include "diagrams/MapSymbolPreview.h"
#include "diagrams/OptionDialogFrame.h"
#include "diagrams/OptionFormCommon.h"
#include "diagrams/ParameterListEditor.h"
#include "diagrams/PieOptionsForm.h"
#include "diagrams/RadialOptionsForm.h"
#include "diagrams/StiffOptionsForm.h"
#include "graph/StoredGraphRecords.h"

namespace tembrel {

// Symbol types, the index of the "Symbol Type:" list and the graph's SymbolMode.
namespace map_symbol {
inline constexpr int Plain = 0;
inline constexpr int ProportionalSize = 1;
inline constexpr int ProportionalGrey = 2;
inline constexpr int WaterFacies = 3;
inline constexpr int Pie = 4;
inline constexpr int Radial = 5;
inline constexpr int Stiff = 6;
}  // namespace map_symbol
inline constexpr const char* MapSymbolTypes[] = {"Plain Symbol",      "Proportional Size", "Proportional Greyscale",
                                                 "Water Facies",      "Pie Chart",         "Radial Diagram",
                                                 "Stiff Diagram"};

struct MapPieTab {
    ParameterListEditor Sectors{ParameterListEditor::AddCheck::ValidPar, GlyphListCap};
    int Unit = 0;  // unit code - 1
    std::string SymbolSize = "1";
    std::string PropPar = "CO2";  // the inner circle
    std::string MaxValue = "Auto";
};

struct MapRadialTab {
    ParameterListEditor Spokes{ParameterListEditor::AddCheck::ValidPar, GlyphListCap};
    std::string Min = "0";
    std::string Max = "Auto";
    int Unit = 0;
    bool Log = false;
    std::string SymbolSize = "1";
    PreviewFill Fill{0, kWhite};
};

struct MapStiffTab {
    ParameterListEditor Cations{ParameterListEditor::AddCheck::ValidPar, GlyphListCap};
    ParameterListEditor Anions{ParameterListEditor::AddCheck::ValidPar, GlyphListCap};
    std::string Max = "Auto";  // meq/l
    std::string SymbolSize = "1";
    PreviewFill Fill{0, kWhite};
};

// The common part's PropPar is "MapPar", ParStart and ParEnd the lower and upper limits, the
// symbol sizes the radius range; Legend stands for all four legend boxes.
struct MapOptionsForm : OptionFormCommon {
    MapOptionsForm();
    AxisOptionsForm X;
    AxisOptionsForm Y;
    std::string BaseMapFile;  // the file system's bytes, as the graph holds it
    bool Frame = true;
    int SymbolType = map_symbol::Plain;
    int Unit = 0;  // of the proportional parameter: unit code - 1
    std::string LegendSize = "1";  // all three legend-size boxes
    MapPieTab Pie;
    MapRadialTab Radial;
    MapStiffTab Stiff;
};

inline constexpr int MapDefaultIndex = 2;
inline constexpr int MapHelpContext = 62;

// The four defaults records the dialog reads: the map's and the three glyph diagrams'.
struct MapDefaults {
    const StoredGraphState& Map;
    const StoredGraphState& Pie;
    const StoredGraphState& Radial;
    const StoredGraphState& Stiff;
};

void InitGraphstate(MapOptionsForm& form, const MapDefaults& defaults);
void GetGraphstate(MapOptionsForm& form, const GraphState& state, const GraphAxis& xAxis, const GraphAxis& yAxis,
                   const MapDefaults& defaults);

// What the window shows for a symbol type: the "Parameter" frame (types 1 and 2) with its
// "Radius (cm)" part (type 1), the preview frame with its caption (types 4 to 6), whether
// "Symbols" is on (not for glyphs), and which glyph tab the "Symbol Plot" tab holds.
struct MapSymbolDisplay {
    bool ParameterFrame = false;
    bool RadiusFrame = false;
    bool PreviewFrame = false;
    const char* PreviewCaption = "";
    bool SymbolsEnabled = true;
    int GlyphTab = -1;  // map_symbol::Pie, Radial, Stiff; -1 none
};
MapSymbolDisplay SymbolDisplay(int symbolType);
// The user chose another symbol type: a proportional type starts in mg/l.
void ChangeSymbolType(MapOptionsForm& form, int symbolType);
// The preview of the form's glyph type (empty for the others), in a box of the given size.
DisplayList SymbolPreview(const MapOptionsForm& form, float width, float height, std::uint32_t seed);

// Linked controls.
void SetLegend(MapOptionsForm& form, bool on);       // any of the four legend boxes
void SetFrame(MapOptionsForm& form, bool on);        // the grid follows the frame
void ChangeMapUnit(MapOptionsForm& form, int index);  // the upper limit becomes "Auto"
void ChangeRadialUnit(MapOptionsForm& form, int index);  // the radial maximum becomes "Auto"
// The radial log box: a minimum of 0 or less cannot be logged, so it becomes 0.01 (with a beep:
// true).
bool SetRadialLog(MapOptionsForm& form, bool log);

enum class MapBox {
    XStart, XEnd, XLTicks, XMTicks, YStart, YEnd, YLTicks, YMTicks,
    MapPar, ParStart, ParEnd, MinSymbolSize, MaxSymbolSize,
    PieSymbolSize, PiePropPar, PieMaxValue,
    RadialMin, RadialMax, RadialSize,
    StiffMax, StiffSize,
    LegendSize,
};
// The rule of a box on leaving; the box's field (and what the rule touches besides) is set in the
// form. The proportional range's limits check each other, "Auto" being no bound; a new MapPar
// makes the upper limit "Auto"; the radial minimum on a log scale must lie above 0; sizes are
// numbers above 0; the legend size goes into all three of its boxes.
BoxLeave LeaveMapBox(MapOptionsForm& form, MapBox box, std::string_view text, const std::string& oldText);

// Into the map graph: axes "X" and "Y" in format "0" with their titles ("X (m)", "Y (m)" when
// empty), the symbol type's own fields with its fallbacks (an Auto maximum found by the glyph's
// filler, which needs the graph's id), the display switches, the base map, the title and fonts.
void WriteMapForm(const MapOptionsForm& form, int graph, GraphState& state, GraphAxis& xAxis, GraphAxis& yAxis);
OptionApplySteps MapApplySteps(const MapOptionsForm& form, const OptionDialogFrame& frame);

// The base map "...": the chosen drawing (the file system's bytes) into the form. The path must
// fit the graph's 50-character single-byte field, whole or below the open database's folder;
// otherwise a warning says why and the form keeps its base map (false). The drawing is converted
// when its map or extents file is missing or older; the limit boxes then show its extents, or 0
// after "dxf file could not be converted" or the warning of a map without anything drawn, and the
// labelled steps "Auto".
bool TakeBaseMap(MapOptionsForm& form, const std::string& chosen);
// The file dialog of "..." (starting in the folder given), then TakeBaseMap. False when
// cancelled or refused.
bool ChooseBaseMap(MapOptionsForm& form, const std::string& startFolder);

}  // namespace tembrel
