#pragma once
// Conversion between the redox potential Eh (volt) and pe at a temperature in degrees C, with the
// program's constants: Faraday 96485, gas constant 8.314, ln 10 as 2.303 and 0 degrees C as 273 K.
#include <optional>

namespace tembrel {

// pe = Eh * 96485 / 2.303 / 8.314 / (T + 273); none when it cannot be computed (T = -273).
std::optional<double> EhToPe(double eh, double temperature);
// Eh = pe * 2.303 * 8.314 * (T + 273) / 96485; none when it cannot be computed.
std::optional<double> PeToEh(double pe, double temperature);

}  // namespace tembrel
