#include "chemistry/Thermometer.h"

#include "database/ByteCodec.h"
#include "database/TextHelpers.h"

namespace tembrel {
namespace {

// PENDING: the parameter codes' Parindex normalises and resolves.
int Resolve(std::string_view name, std::string& stored) {
    stored = UpperCase(TrimBlanks(name));
    return 0;
}

}  // namespace

void cThermometer::SetPar1(std::string_view name) { mPar1Ind = Resolve(name, mPar1); }
void cThermometer::SetPar2(std::string_view name) { mPar2Ind = Resolve(name, mPar2); }

}  // namespace tembrel
