#pragma once
// The Schoeller options without a window: the ordered parameters along the X axis, the value
// axis (usually logarithmic), the unit, and the display switches and title. Apply takes the list
// up to the open database's number of Schoeller elements, stopping at the first empty entry;
// Apply and OK need at least one entry.
#include "diagrams/AxisOptionsForm.h"
#include "diagrams/OptionDialogFrame.h"
#include "diagrams/OptionFormCommon.h"
#include "diagrams/ParameterListEditor.h"
#include "graph/StoredGraphRecords.h"

namespace tembrel {

struct SchoellerOptionsForm : OptionFormCommon {
    SchoellerOptionsForm();
    bool operator==(const SchoellerOptionsForm&) const = default;
    ParameterListEditor Elements{ParameterListEditor::AddCheck::None};
    AxisOptionsForm Y;
    int Unit = 0;
    bool Symbols = false;
};

inline constexpr int SchoellerDefaultIndex = 10;
inline constexpr int SchoellerHelpContext = 68;

void InitGraphstate(SchoellerOptionsForm& form, const StoredGraphState& record);
// From a graph: its applied elements (codes 0 and codes without a label left out).
void GetGraphstate(SchoellerOptionsForm& form, int graph, const GraphState& state, const GraphAxis& xAxis,
                   const GraphAxis& yAxis);
void WriteSchoellerForm(const SchoellerOptionsForm& form, int graph, GraphState& state, GraphAxis& xAxis,
                        GraphAxis& yAxis);
OptionApplySteps SchoellerApplySteps(const SchoellerOptionsForm& form, const OptionDialogFrame& frame);
// Apply and OK with at least one element.
inline bool SchoellerApplyEnabled(const SchoellerOptionsForm& form) { return !form.Elements.Empty(); }

// A new unit: the limits "Auto" and the title "Concentration (" + unit + ")".
void ChangeSchoellerUnit(SchoellerOptionsForm& form, int index);
// The log box: the limits and step "Auto"; the step box only on a linear axis.
void SetSchoellerLog(SchoellerOptionsForm& form, bool log);
// Y_Start not above 0 on a log axis, Y_End not above 0 on either, beep and come back; the step,
// minor ticks and format keep the axis block's rules.
BoxLeave LeaveSchoellerBox(SchoellerOptionsForm& form, AxisBox box, std::string_view text, const std::string& oldText);

// The list Set Default stores: the labels of the graph's applied elements joined by ",".
std::string SchoellerDefaultList(int graph);

}  // namespace tembrel
