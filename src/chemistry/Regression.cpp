#include "chemistry/Regression.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "chemistry/Statistics.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

bool Usable(double x, double y) { return x * y != 0 && x > MissingBound && y > MissingBound; }

bool AllEqual(const std::vector<double>& v) {
    return std::adjacent_find(v.begin(), v.end(), std::not_equal_to<>()) == v.end();
}

bool Fail(const char* cause) {
    ShowError("function", "LinearRegression", cause);
    return false;
}

}  // namespace

bool LinearRegression(std::span<const double> xs, std::span<const double> ys, double& intercept, double& slope,
                      double& r, double& pairs) {
    pairs = 0;
    if (ys.size() < xs.size()) return Fail("Subscript out of range");
    std::vector<double> x;
    std::vector<double> y;
    for (size_t i = 1; i < xs.size(); ++i) {
        if (!Usable(xs[i], ys[i])) continue;
        x.push_back(xs[i]);
        y.push_back(ys[i]);
    }
    pairs = static_cast<double>(x.size());
    double sumX = 0;
    double sumY = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sumX += x[i];
        sumY += y[i];
    }
    if (x.empty()) {
        r = 0;
        return true;
    }
    if (x.size() <= 1) return false;
    // Values that sum to zero are ordinary mixed-sign data (isotope deltas, log values), not a
    // reason to report a flat line: the fit below handles them like any other.
    // Sums of deviations from the means: the same line as the raw-sum formulas, without their
    // loss of digits for values far from zero (map coordinates, brine concentrations).
    const double n = pairs;
    const double meanX = sumX / n;
    const double meanY = sumY / n;
    double sxx = 0;
    double syy = 0;
    double sxy = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        const double dx = x[i] - meanX;
        const double dy = y[i] - meanY;
        sxx += dx * dx;
        syy += dy * dy;
        sxy += dx * dy;
    }
    if (AllEqual(x) || !(sxx > 0)) return Fail("Division by zero");
    slope = sxy / sxx;
    intercept = meanY - meanX * slope;
    if (AllEqual(y) || !(syy > 0)) return Fail("Division by zero");
    r = std::clamp(sxy / std::sqrt(sxx) / std::sqrt(syy), -1.0, 1.0);
    return true;
}

}  // namespace tembrel
