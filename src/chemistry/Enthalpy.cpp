#include "chemistry/Enthalpy.h"

#include <array>
#include <cmath>
#include <limits>

#include "chemistry/Statistics.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

// h = a1 + a2 T + a3 T^2 + a4 T^3 + a5 T^4 + a6 T^5 + a7 / T + a8 / T^2 + a9 log10(T), T in
// degrees C; within about 2 J/g of the saturated steam tables from 25 to 300 degrees C.
using Coefficients = std::array<double, 9>;
constexpr Coefficients LiquidFit{418.84, 10.286, -0.05092, 2.6309e-4, -6.9303e-7, 7.4566e-10, -1209.8, 11.99, -353.76};
constexpr Coefficients VapourFit{2035, -5.0499, 0.057399, -3.0426e-4, 7.9095e-7, -8.6968e-10, 1342.4, -13.298, 396.29};

double Fit(const Coefficients& a, double t) {
    double h = a[0];
    double power = 1;
    for (size_t i = 1; i <= 5; ++i) {
        power *= t;
        h += a[i] * power;
    }
    return h + a[6] / t + a[7] / (t * t) + a[8] * log10(t);
}

}  // namespace

float CalcEnthalpy(float T, int kind) {
    if (!(T > 0)) return 0;
    if (kind != enthalpy::Liquid && kind != enthalpy::Vapour) return 0;
    const double h = Fit(kind == enthalpy::Liquid ? LiquidFit : VapourFit, T);
    if (!std::isfinite(h) || std::fabs(h) > std::numeric_limits<float>::max()) {
        ShowError("sub", "CalcEnthalpy", "Overflow");
        return 0;
    }
    return static_cast<float>(h);
}

}  // namespace tembrel
