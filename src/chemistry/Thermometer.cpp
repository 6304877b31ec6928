#include "chemistry/Thermometer.h"

#include "chemistry/ParameterCodes.h"

namespace tembrel {
namespace {

// The name as the parameter codes normalise it (trimmed, upper-cased), and its code.
int Resolve(std::string_view name, std::string& stored) {
    stored = name;
    return Parindex(stored);
}

}  // namespace

void cThermometer::SetPar1(std::string_view name) { mPar1Ind = Resolve(name, mPar1); }
void cThermometer::SetPar2(std::string_view name) { mPar2Ind = Resolve(name, mPar2); }

}  // namespace tembrel
