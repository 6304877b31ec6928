#pragma once
// The Scatter options without a window: two axes, the unit, and the common fields; filled from
// the Scatter defaults record or a graph, written back into a graph, checked with CheckAxes.
#include "diagrams/AxisOptionsForm.h"
#include "diagrams/OptionDialogFrame.h"
#include "diagrams/OptionFormCommon.h"

namespace tembrel {

struct ScatterOptionsForm : OptionFormCommon {
    ScatterOptionsForm();
    AxisOptionsForm X;  // "Na"
    AxisOptionsForm Y;  // "Cl"
    int Unit = 0;  // the unit list's index: unit code - 1
    bool operator==(const ScatterOptionsForm&) const = default;
};

inline constexpr int ScatterDefaultIndex = 12;
inline constexpr int ScatterHelpContext = 67;

void InitGraphstate(ScatterOptionsForm& form, const StoredGraphState& record);
void GetGraphstate(ScatterOptionsForm& form, const GraphState& state, const GraphAxis& xAxis, const GraphAxis& yAxis);
// A new unit: both axes reset; the points change.
void ChangeUnit(ScatterOptionsForm& form, int index);
void WriteScatterForm(const ScatterOptionsForm& form, GraphState& state, GraphAxis& xAxis, GraphAxis& yAxis);
OptionApplySteps ScatterApplySteps(const ScatterOptionsForm& form);

}  // namespace tembrel
