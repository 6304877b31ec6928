#pragma once
// The Stiff diagram options without a window: the rows (a cation and an anion each, top row
// first), the value axis (maximum in meq/l, labelled ticks), axis labels, the X axis line, the
// polygon's fill and the title.
#include "diagrams/GlyphOptionsFrame.h"
#include "diagrams/OptionFormCommon.h"
#include "diagrams/ParameterListEditor.h"
#include "graph/StoredGraphRecords.h"

namespace tembrel {

struct StiffOptionsForm : OptionFormCommon {
    StiffOptionsForm();
    bool operator==(const StiffOptionsForm&) const = default;
    ParameterListEditor Cations{ParameterListEditor::AddCheck::ValidPar, GlyphListCap};
    ParameterListEditor Anions{ParameterListEditor::AddCheck::ValidPar, GlyphListCap};
    std::string MaxConcentration = "Auto";
    std::string Ticks = "1";
    bool ShowXAxis = true;  // "Show X Axis "
    std::int32_t FillColor = 0xFFFFFF;
    int Pattern = 0;
    // Legend (OptionFormCommon) draws the axis labels.
};

inline constexpr int StiffDefaultIndex = 11;
inline constexpr int StiffHelpContext = 72;

void InitGraphstate(StiffOptionsForm& form, const StoredGraphState& record);
// From a graph: the maximum as stored (-999 when automatic), which like every change of it sets
// the labelled ticks to "Auto".
void GetGraphstate(StiffOptionsForm& form, const GraphState& state, const GraphAxis& xAxis);
void WriteStiffForm(const StiffOptionsForm& form, GraphState& state, GraphAxis& xAxis, GraphAxis& yAxis,
                    const std::string& title);
GlyphApplySteps StiffApplySteps(const StiffOptionsForm& form);
// Apply and OK with anions and as many cations; "Apply To All" besides in edit mode with graphs.
GlyphExitButtons StiffExitButtons(const StiffOptionsForm& form, const OptionDialogFrame& frame, int sampleGraphs);

// The maximum's text changed: "Auto" for a text with an A, the labelled ticks "Auto", the
// edited graph marked stale.
void MaxConcentrationChanged(StiffOptionsForm& form, const OptionDialogFrame& frame, std::string_view text);
// The labelled ticks' text changed: "Auto" for a text with an A, the edited graph marked stale.
void TicksChanged(StiffOptionsForm& form, const OptionDialogFrame& frame, std::string_view text);
// Maximum: "Auto", a number above 0, or the -999 of an automatic maximum. Ticks: "Auto" or a
// number above 0.
BoxLeave LeaveStiffMaximum(StiffOptionsForm& form, std::string_view text, const std::string& oldText);
BoxLeave LeaveStiffTicks(StiffOptionsForm& form, std::string_view text, const std::string& oldText);

}  // namespace tembrel
