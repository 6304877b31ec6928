#pragma once
// The geothermometer plot options without a window: the plot type ("Log(K)-1000/T" or the
// K-Mg-Na triangle), the chosen thermometer of the list, both axes' limits, steps, formats and
// titles, the triangle's two divisors, and the display, title and font fields. Apply writes the
// thermometer's family of equation lines, or the triangle's ion set and equilibrium line.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "chemistry/Thermometers.h"
#include "diagrams/AxisOptionsForm.h"
#include "diagrams/OptionDialogFrame.h"
#include "diagrams/OptionFormCommon.h"

namespace tembrel {

enum class ThermometerPlot { Log = 1, Triangle = 2 };

struct ThermometerOptionsForm : OptionFormCommon {
    ThermometerOptionsForm();
    ThermometerPlot PlotType = ThermometerPlot::Log;
    // The thermometer list and its selected entry (-1: none).
    std::vector<std::string> List;
    int Selected = -1;
    AxisOptionsForm X;  // its Par and Log are not used
    AxisOptionsForm Y;
    // The triangle's divisors of K and Na.
    std::array<std::string, 2> Divisor{"100", "1000"};
    bool operator==(const ThermometerOptionsForm&) const = default;
};

inline constexpr int ThermometerDefaultIndex = 7;
inline constexpr int ThermometerHelpContext = 61;
// The equation lines take slots 1 to 14.
inline constexpr int ThermometerLineSlots = 14;
// Limits keep "Auto" or become a number; nothing else follows from them.
inline constexpr AxisBoxRules ThermometerAxisRules{false, false, false, false};
inline constexpr const char* ThermometerXTitle = "1000/T (\xB0K)";

// The short names of the active thermometers of equation types 0 and 1, in collection order.
std::vector<std::string> ThermometerList(const cThermometers& thermometers);
// The list entry of a graph: the one named by its Y parameter; with no name stored, the entry at
// glyphParamCount - 1; otherwise (a thermometer since removed or deactivated) none.
int ReselectThermometer(const std::vector<std::string>& list, std::string_view key, int glyphParamCount);

// The list is filled first.
void InitGraphstate(ThermometerOptionsForm& form, const StoredGraphState& record);
void GetGraphstate(ThermometerOptionsForm& form, const GraphState& state, const GraphAxis& xAxis,
                   const GraphAxis& yAxis, const IonSet& ions);

// A plot type chosen: its limits and steps "Auto"; the points change.
void ChoosePlotType(ThermometerOptionsForm& form, ThermometerPlot type);
// A thermometer chosen: limits and steps "Auto", no Y title; the points change.
void ChooseThermometer(ThermometerOptionsForm& form, int index);
// A divisor above 0; the points change.
BoxLeave LeaveDivisorBox(std::string_view text, const std::string& oldText);
// A log plot needs a thermometer.
bool ThermometerApplyEnabled(const ThermometerOptionsForm& form);

// The equation lines of the chosen thermometer's family into slots 1 to 14: for a silica
// thermometer the active silica thermometers, for a ratio thermometer every thermometer of the
// same two parameters; the chosen one 2 wide. A thermometer outside the family empties the slot
// the next line takes; slots after the last one touched keep their lines.
void WriteThermometerLines(CurveSlots& curves, const cThermometers& thermometers, const cThermometer& chosen);
// The triangle's corners K, sqrt(Mg) and Na with 1/divisor, 1 and 1/divisor.
void WriteTriangleIons(IonSet& ions, float kDivisor, float naDivisor);

// Into the frame's graph (a new one gets all its line slots emptied first).
void WriteThermometerForm(const ThermometerOptionsForm& form, const OptionDialogFrame& frame, GraphState& state,
                          GraphAxis& xAxis, GraphAxis& yAxis, IonSet& ions);
OptionApplySteps ThermometerApplySteps(const ThermometerOptionsForm& form, const OptionDialogFrame& frame);

}  // namespace tembrel
