#pragma once
// The Langelier-Ludwig options without a window: a parameter list and a title per axis, and the
// common fields. The axes themselves are fixed by the redraw, so no limit and no unit is written.
#include <string>
#include <string_view>

#include "diagrams/OptionDialogFrame.h"
#include "diagrams/OptionFormCommon.h"

namespace tembrel {

struct LLOptionsForm : OptionFormCommon {
    LLOptionsForm();
    std::string XPar = "Na,K";
    std::string YPar = "HCO3,SO4";
    std::string XTitle;
    std::string YTitle;
    bool operator==(const LLOptionsForm&) const = default;
};

inline constexpr int LLDefaultIndex = 3;
inline constexpr int LLHelpContext = 71;

void InitGraphstate(LLOptionsForm& form, const StoredGraphState& record);
void GetGraphstate(LLOptionsForm& form, const GraphState& state, const GraphAxis& xAxis, const GraphAxis& yAxis);

// Leaving a list box: a "+" shows "Use comma as delimiter" and brings the remembered list back;
// a changed list changes the points and empties the axis's title, so that Apply builds it anew.
BoxLeave LeaveLLList(std::string& list, std::string& title, std::string_view text, const std::string& oldText);

// The proportional parameter: empty or one parameter name, always changing the points; a new name
// starts its range with an upper limit of "Auto".
BoxLeave LeaveLLPropParameter(LLOptionsForm& form, std::string_view text, const std::string& oldText);

// The names of the list joined with "+", and " (%)": "Na,K" gives "Na+K (%)".
std::string LLAxisTitle(std::string_view list);

void WriteLLForm(const LLOptionsForm& form, GraphState& state, GraphAxis& xAxis, GraphAxis& yAxis);
OptionApplySteps LLApplySteps(const LLOptionsForm& form);

}  // namespace tembrel
