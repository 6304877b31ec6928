#pragma once
// The process-wide state of the chemistry calculations, in one place.
#include "chemistry/FormulaParser.h"

namespace tembrel {

struct ChemistryState {
    // The one formula parser of the program, built at start-up; its element table never changes.
    FormulaParser SharedFormulaParser;
};

ChemistryState& Chemistry();

// Returns the state to what a freshly opened database finds (at every opening and in tests).
// The shared formula parser does not depend on the database and is kept as it is.
void ResetChemistryState();

}  // namespace tembrel
