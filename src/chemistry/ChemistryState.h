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

    // Kept by the reset: the template file whose codes reach the calculated quantities and that
    // the user has been told about, so that it is told once in a run.
    std::string CodeOverlapToldFor;
};

ChemistryState& Chemistry();

// Returns the state to what a freshly opened database finds before its template and settings are
// read: no well-known codes, no geothermometers, every calculated quantity active. The shared
// formula parser, built once, and the template told about stay. Part of the one reset of an open
// database (ResetOpenDatabase).
void ResetChemistryState();

}  // namespace tembrel
