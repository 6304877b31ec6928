#pragma once
// Conversion of stored values between concentration units. Values are stored in mg/l; the
// parameters of the header and general groups are stored as entered and never converted.
#include <array>
#include <string>

namespace tembrel {

namespace unit {
inline constexpr int MgPerL = 1, MmolPerL = 2, MeqPerL = 3, MolPerL = 4, Ppm = 5;
inline constexpr int MicrogramPerL = 6;  // a source unit of the ASCII import only
}  // namespace unit

// Index = unit code; entry 0 is unused.
inline constexpr std::array<const char*, 6> UnitNames = {"", "mg/l", "mmol/l", "meq/l", "mol/l", "ppm"};

// Sets factor to the multiplier that turns a value of code in unit `from` into unit `to`; record
// gives the DENSITY for ppm. Returns false, factor unchanged, when no conversion exists: code
// not above 0 or beyond the template, an unknown unit, a formula weight not above 0 (or, for
// meq/l, a charge not above 0). Callers then have no value, never an unconverted one.
bool getFactor(int from, int to, int code, float& factor, int record);

}  // namespace tembrel
