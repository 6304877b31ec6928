/*
 * Answers each value request with false and MissingValue, whatever the arguments.
 */
#include "database/ChemistryHooks.h"

#include "database/SampleRecord.h"

namespace tembrel {

bool NoChemistry::Fillvalue(int, int, int, float& value) {
    value = MissingValue;
    return false;
}

}  // namespace tembrel
