#pragma once
// The process-wide state of the chemistry calculations, in one place.
#include <string>

#include "chemistry/FormulaParser.h"
#include "chemistry/GeoFunctions.h"
#include "chemistry/Thermometers.h"
#include "chemistry/WellKnownCodes.h"

namespace tembrel {

struct ChemistryState {
    // The one formula parser of the program, built at start-up; its element table never changes.
    FormulaParser SharedFormulaParser;

    // The codes of the well-known parameters of the open template (FillElementIndexes).
    WellKnownCodeSet WellKnownCodes;

    // The twenty calculated quantities; only their active switches change (settings file,
    // preferences).
    cGeoFunctions GeoFunctions = StandardGeoFunctions();

    // The geothermometers of the open database (its settings file fills them).
    cThermometers Thermometers;

    // The template file whose codes reach the calculated quantities and that the user has been
    // told about, so that it is told once.
    std::string CodeOverlapToldFor;
};

ChemistryState& Chemistry();

// Returns the state to what a freshly opened database finds before its template and settings are
// read (at every opening and in tests): no well-known codes, every calculated quantity active.
// The shared formula parser is built once and kept as it is.
void ResetChemistryState();

}  // namespace tembrel
