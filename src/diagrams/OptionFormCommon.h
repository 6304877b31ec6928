#pragma once
// The fields that most option dialogs carry beside their own: point labels, the display switches,
// the plot title, proportional symbols and the five fonts; filled from a graph or a defaults
// record and written back into a graph's state. Each dialog's form derives from it and sets its
// own design fonts.
#include <string>

#include "graph/GraphRecords.h"
#include "graph/StoredGraphRecords.h"

namespace tembrel {

struct OptionFormCommon {
    int Label = 0;
    bool Legend = false;
    bool Grid = true;
    bool SelectedOnly = false;
    std::string Title;
    int Position = 0;
    int Alignment = 0;
    std::string Shift = "1.0";
    std::string PropPar;
    std::string MinSymbolSize = "0.05";
    std::string MaxSymbolSize = "0.2";
    std::string ParStart = "0";
    std::string ParEnd = "Auto";
    GraphFont TitleFont;
    GraphFont TickLabelFont;
    GraphFont LegendFont;
    GraphFont LabelFont;
    GraphFont AxisTitleFont;
    bool operator==(const OptionFormCommon&) const = default;
};

// Typing stops at the width of the stored field.
inline constexpr int TitleWidth = 30;
inline constexpr int PropParameterWidth = 10;
inline constexpr int AxisParameterWidth = 20;
inline constexpr int FormatWidth = 10;

// The design fonts of the x-y dialogs: title Arial 12 bold, legend and axis titles 9.75, point
// labels 6, tick labels 8.25.
void SetXYDesignFonts(OptionFormCommon& form);

// A defaults record in the live form the dialogs read.
struct RestoredDefaults {
    GraphState State;
    GraphAxis XAxis;
    GraphAxis YAxis;
    IonSet Ions;
};
RestoredDefaults RestoreDefaults(const StoredGraphState& record);

// From a defaults record: the switches, the label field, the title's layout (not its text) and
// the fonts. Proportional symbols are each dialog's own choice.
void InitCommon(OptionFormCommon& form, const GraphState& defaults);
// From a graph: the switches, the label field, the title, the fonts and, while the graph draws
// proportional symbols, their parameter, range and sizes.
void GetCommon(OptionFormCommon& form, const GraphState& state);
// The proportional parameter, range and sizes of a state, as boxes show them.
void GetProportional(OptionFormCommon& form, const GraphState& state);
void GetSymbolSizes(OptionFormCommon& form, const GraphState& state);

// Into a graph's state: legend, grid, label field and selected-only switches.
void WriteDisplay(const OptionFormCommon& form, GraphState& state);
// Into a graph's state: the plot title with its layout, and the five fonts.
void WriteTitleAndFonts(const OptionFormCommon& form, GraphState& state);

enum class PropNameWrite { OnlyWhenSet, Always };
// Into a graph's state: symbols shown, not connected; the switches, the label field, the title,
// the fonts; proportional symbols (mode 1) exactly while a parameter is named, otherwise mode 0
// with the range and sizes kept. The parameter's name is written always or only when set, as the
// dialog does.
void WriteCommon(const OptionFormCommon& form, GraphState& state, PropNameWrite name);

// -1 for a checked box, 0 otherwise, as the graph records hold flags.
std::int16_t Flag(bool on);

}  // namespace tembrel
