#pragma once
// The Piper and Durov options without a window: the boxes as texts, the checks and lists, the
// five fonts; filled from a defaults record or from a graph, written back into a graph. Piper or
// Durov is chosen by the opener and kept for the dialog's life.
#include <array>
#include <string>
#include <string_view>

#include "diagrams/OptionDialogFrame.h"
#include "diagrams/OptionFormCommon.h"
#include "graph/GraphRecords.h"
#include "graph/StoredGraphRecords.h"

namespace tembrel {

enum class TriangleKind { Piper, Durov };

struct PiperOptionsForm : OptionFormCommon {
    PiperOptionsForm();
    std::array<std::string, 3> Cation{"Ca", "Na", "Mg"};
    std::array<std::string, 3> CatFact{"1", "1", "1"};
    std::array<std::string, 3> Anion{"HCO3", "Cl", "SO4"};
    std::array<std::string, 3> AnFact{"1", "1", "1"};
    bool LabelTicks = false;
    bool operator==(const PiperOptionsForm&) const = default;
};

std::string_view TriangleKeyword(TriangleKind kind);            // "PIPER", "DUROV"
int TriangleDefaultIndex(TriangleKind kind);                    // 6, 1
int TriangleHelpContext(TriangleKind kind);                     // 65, 60
std::string TriangleCaption(TriangleKind kind);                 // "Piper plot...", "Durov plot..."

// From a defaults record (creation mode). Sets DataChanged in the frame the caller keeps.
void InitGraphstate(PiperOptionsForm& form, const StoredGraphState& record);
// From a graph (edit mode, and after every Apply).
void GetGraphstate(PiperOptionsForm& form, const GraphState& state, const GraphAxis& xAxis, const IonSet& ions);

// The ions in the order Cation 1, Anion 1, Cation 2 ... : the first that names no parameter is
// reported ("<text> : Element not found", under the product name for a cation and "ERROR" for an
// anion) and gives false.
bool CheckPiperIons(const PiperOptionsForm& form);

// The form into a graph's records.
void WritePiperForm(const PiperOptionsForm& form, GraphState& state, GraphAxis& xAxis, GraphAxis& yAxis, IonSet& ions);

// The frame's Apply steps of the dialog.
OptionApplySteps PiperApplySteps(const PiperOptionsForm& form, TriangleKind kind);

}  // namespace tembrel
