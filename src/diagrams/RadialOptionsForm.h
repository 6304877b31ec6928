#pragma once
// The radial diagram options without a window: the spokes, the radius axis (minimum, maximum,
// labelled ticks, format, log scale), the unit, grid circles, axis labels, the polygon's fill
// and the title. "Apply To All" gives every open radial graph one radius range, worked out from
// all of them when a limit is "Auto".
#include "diagrams/GlyphOptionsFrame.h"
#include "diagrams/OptionFormCommon.h"
#include "diagrams/ParameterListEditor.h"
#include "graph/StoredGraphRecords.h"

namespace tembrel {

struct RadialOptionsForm : OptionFormCommon {
    RadialOptionsForm();
    bool operator==(const RadialOptionsForm&) const = default;
    ParameterListEditor Spokes{ParameterListEditor::AddCheck::ValidPar, GlyphListCap};
    std::string Start = "0";
    std::string End = "Auto";
    std::string LTicks = "Auto";
    std::string Format = "Auto";
    bool Log = false;
    int Unit = 0;
    std::int32_t FillColor = 0xFFFFFF;
    int Pattern = 0;  // RadialPattern
    // Grid (OptionFormCommon) draws the grid circles; Legend the axis labels.

    // On a log scale the redraw chooses the steps.
    bool StepBoxEnabled() const { return !Log; }
};

inline constexpr int RadialDefaultIndex = 8;
inline constexpr int RadialHelpContext = 73;

void InitGraphstate(RadialOptionsForm& form, const StoredGraphState& record);
// From a graph; the log box is set after the limits, so a change of it resets them as a click does.
void GetGraphstate(RadialOptionsForm& form, const GraphState& state, const GraphAxis& xAxis);
void WriteRadialForm(const RadialOptionsForm& form, GraphState& state, GraphAxis& xAxis, GraphAxis& yAxis,
                     const std::string& title);
GlyphApplySteps RadialApplySteps(const RadialOptionsForm& form);
GlyphExitButtons RadialExitButtons(const RadialOptionsForm& form, const OptionDialogFrame& frame, int sampleGraphs);

// The log box clicked: on, the minimum "Auto"; off, the minimum "0"; the maximum "Auto" either way.
void SetRadialLog(RadialOptionsForm& form, bool log);
// A new unit: limits and step "Auto".
void ChangeRadialUnit(RadialOptionsForm& form, int index);

enum class RadialBox { Start, End, LTicks };
// Minimum: "Auto" or a number, above 0 on a log scale (a refusal beeps). Maximum: "Auto" or a
// number. Labelled ticks: "Auto" or a number above 0.
BoxLeave LeaveRadialBox(RadialOptionsForm& form, RadialBox box, std::string_view text, const std::string& oldText);

// A limit that stands for the automatic range: "Auto", or the -999 a graph's automatic limit shows.
bool IsAutoLimit(std::string_view text);

// Before "Apply To All": a limit left automatic becomes the rounded range of every open radial
// graph's spoke values (the largest rounded up, the smallest down), so all get one range.
void CommonRadialRange(RadialOptionsForm& form);

}  // namespace tembrel
