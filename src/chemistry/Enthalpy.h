#pragma once
// Specific enthalpy of liquid water and of water vapour at saturation, from a fit in the
// temperature (calculated quantities 219 and 220).
namespace tembrel {

namespace enthalpy {
inline constexpr int Liquid = 1;
inline constexpr int Vapour = 2;
}  // namespace enthalpy

// The enthalpy in J/g at T degrees C: 0 for T not above 0 and for any other kind. A result
// beyond the Single range shows "Error in sub CalcEnthalpy: Overflow" and gives 0.
float CalcEnthalpy(float T, int kind);

}  // namespace tembrel
