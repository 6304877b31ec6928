#include "chemistry/ChemistryState.h"

#include <utility>

namespace tembrel {

ChemistryState& Chemistry() {
    static ChemistryState state;
    return state;
}

void ResetChemistryState() {
    ChemistryState& state = Chemistry();
    ChemistryState fresh;
    fresh.SharedFormulaParser = std::move(state.SharedFormulaParser);
    fresh.CodeOverlapToldFor = std::move(state.CodeOverlapToldFor);
    state = std::move(fresh);
}

}  // namespace tembrel
