#pragma once
// The Ternary options without a window: three corners with a factor each, the unit, labelled
// ticks and the common fields. Apply always writes the fixed axes 0 to 100 with step 10; an
// unknown corner is reported and keeps the graph's previous corner, and Apply goes on.
#include <array>
#include <string>
#include <string_view>

#include "diagrams/OptionDialogFrame.h"
#include "diagrams/OptionFormCommon.h"

namespace tembrel {

struct TernaryOptionsForm : OptionFormCommon {
    TernaryOptionsForm();
    std::array<std::string, 3> Ion{"Na", "Ca", "Mg"};
    std::array<std::string, 3> IonFact{"1", "1", "1"};
    int Unit = 0;  // the unit list's index: unit code - 1
    bool LabelTicks = false;
    bool operator==(const TernaryOptionsForm&) const = default;
};

inline constexpr int TernaryDefaultIndex = 5;
inline constexpr int TernaryHelpContext = 69;
inline constexpr float TernaryFactorUpper = 5000;

void InitGraphstate(TernaryOptionsForm& form, const StoredGraphState& record);
void GetGraphstate(TernaryOptionsForm& form, const GraphState& state, const GraphAxis& xAxis, const IonSet& ions);

// A corner: an unknown name beeps and brings the remembered text back.
BoxLeave LeaveCornerBox(std::string_view text, const std::string& oldText);
// A factor above 0 up to 5000; anything else beeps and brings the remembered text back.
BoxLeave LeaveTernaryFactorBox(std::string_view text, const std::string& oldText);

void WriteTernaryForm(const TernaryOptionsForm& form, GraphState& state, GraphAxis& xAxis, GraphAxis& yAxis,
                      IonSet& ions);
OptionApplySteps TernaryApplySteps(const TernaryOptionsForm& form);

}  // namespace tembrel
