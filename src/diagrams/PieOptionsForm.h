#pragma once
// The pie chart options without a window: the sectors (each with its pattern and colour), the
// unit, the sector labels, the legend, the inner circle and the title; filled from the Pie
// defaults record or a graph, written into each pie graph the dialog makes or edits.
#include "diagrams/GlyphOptionsFrame.h"
#include "diagrams/OptionFormCommon.h"
#include "diagrams/ParameterListEditor.h"
#include "graph/StoredGraphRecords.h"

namespace tembrel {

struct PieOptionsForm : OptionFormCommon {
    PieOptionsForm();
    bool operator==(const PieOptionsForm&) const = default;
    ParameterListEditor Sectors{ParameterListEditor::AddCheck::ValidPar, GlyphListCap};
    int Unit = 0;                  // the unit list's index: unit code - 1
    std::string MaxValue = "Auto";  // the inner circle's maximum
    // Label (OptionFormCommon): 0 "None", 1 "Element Name", 2 "Concentration", 3 "Percentages".
};

inline constexpr int PieDefaultIndex = 9;
inline constexpr int PieHelpContext = 64;
inline constexpr const char* PieLabelItems[] = {"None", "Element Name", "Concentration", "Percentages"};

void InitGraphstate(PieOptionsForm& form, const StoredGraphState& record);
void GetGraphstate(PieOptionsForm& form, const GraphState& state);
// SetGraphstate: the form into a pie graph, with its title text.
void WritePieForm(const PieOptionsForm& form, GraphState& state, const std::string& title);
GlyphApplySteps PieApplySteps(const PieOptionsForm& form);
GlyphExitButtons PieExitButtons(const PieOptionsForm& form, const OptionDialogFrame& frame, int sampleGraphs);

// "Maximum Value": "Auto" or a number of 0 or more.
BoxLeave LeavePieMaxValue(std::string_view text, const std::string& oldText);
// "Proportional To Element:": empty or a parameter; a refusal beeps.
BoxLeave LeavePiePropPar(std::string_view text, const std::string& oldText);

}  // namespace tembrel
