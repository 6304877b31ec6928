#include "chemistry/ChemistryState.h"

#include <utility>

namespace tembrel {

ChemistryState& Chemistry() {
    static ChemistryState state;
    return state;
}

void ResetChemistryState() {
    ChemistryState& state = Chemistry();
    FormulaParser parser = std::move(state.SharedFormulaParser);
    state = ChemistryState{};
    state.SharedFormulaParser = std::move(parser);
}

}  // namespace tembrel
