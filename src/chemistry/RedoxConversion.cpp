#include "chemistry/RedoxConversion.h"

#include <cmath>

namespace tembrel {
namespace {

constexpr double Faraday = 96485;
constexpr double GasConstant = 8.314;
constexpr double Ln10 = 2.303;
constexpr double ZeroCelsius = 273;

std::optional<double> Finite(double v) { return std::isfinite(v) ? std::optional<double>(v) : std::nullopt; }

}  // namespace

std::optional<double> EhToPe(double eh, double temperature) {
    const double kelvin = temperature + ZeroCelsius;
    if (kelvin == 0) return std::nullopt;
    return Finite(eh * Faraday / Ln10 / GasConstant / kelvin);
}

std::optional<double> PeToEh(double pe, double temperature) {
    return Finite(pe * Ln10 * GasConstant * (temperature + ZeroCelsius) / Faraday);
}

}  // namespace tembrel
