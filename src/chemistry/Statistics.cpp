#include "chemistry/Statistics.h"

#include <cmath>
#include <limits>

#include "platform/UserInterface.h"

namespace tembrel {
namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();

// A Double as a Single; beyond the Single range it becomes an infinity, never undefined.
float ToSingle(double v) {
    if (v > std::numeric_limits<float>::max()) return Infinity;
    if (v < -std::numeric_limits<float>::max()) return -Infinity;
    return static_cast<float>(v);
}

bool Present(double v) { return v > MissingBound; }

// Int of the platform: the whole number at or below v.
double Int(double v) { return std::floor(v); }

}  // namespace

double log10(double x) {
    if (!(x > 0)) return 0;
    return std::log(x) / std::log(10.0);
}

float NextToVal(float value, float max, float min, int direction, int logFlag) {
    if (value == 0) return 0;
    const double v = value;
    const double step = std::pow(10.0, Int(log10(static_cast<double>(max) - static_cast<double>(min))));
    double down = 0;
    double up = 0;
    if (logFlag != 0) {
        down = std::pow(10.0, Int(log10(v)));
        up = std::pow(10.0, 1 + Int(log10(v)));
    } else {
        down = Int(v / step) * step;
        up = (1 + Int(v / step)) * step;
    }
    double result = 0;
    if (direction == -1) result = down;
    else if (direction == 1) result = up;
    else result = std::fabs(v - down) <= std::fabs(up - v) ? down : up;
    if (!std::isfinite(result) || !std::isfinite(ToSingle(result))) {
        ShowError("function", "NextToVal", "Overflow");
        return 0;
    }
    return static_cast<float>(result);
}

void MaxMin(std::span<const double> values, float& maximum, float& minimum) {
    float most = -Infinity;
    float least = Infinity;
    for (size_t i = 1; i < values.size(); ++i) {
        if (!Present(values[i])) continue;
        const float v = ToSingle(values[i]);
        if (v < least) least = v;
        if (v > most) most = v;
    }
    // Without a present value the callers expect these two start values.
    maximum = most == -Infinity ? -1000000.0f : most;
    minimum = least == Infinity ? 1000000.0f : least;
}

void Statistics(std::span<const double> values, float& mean, float& minimum, float& maximum, float& standardDeviation,
                int count) {
    if (count <= 1) {
        Message("Statistic functions require more than 1 value", mb::Exclamation);
        return;
    }
    size_t last = static_cast<size_t>(count);
    if (values.empty() || last > values.size() - 1) {
        ShowError("sub", "Statistics", "Subscript out of range");
        last = values.empty() ? 0 : values.size() - 1;
    }
    float least = Infinity;
    float most = -Infinity;
    double total = 0;
    double squares = 0;
    for (size_t i = 1; i <= last; ++i) {
        const double v = values[i];
        if (!Present(v)) continue;
        const float single = ToSingle(v);
        if (single > most) most = single;
        if (single < least) least = single;
        total += v;
        squares += v * v;
    }
    const double n = count;
    const bool anyPresent = most != -Infinity;
    maximum = anyPresent ? most : -999.0f;
    minimum = anyPresent ? least : -999.0f;
    mean = ToSingle(total / n);
    const double variance = (squares - total * total / n) / (n - 1);
    standardDeviation = variance > 0 ? ToSingle(std::sqrt(variance)) : 0.0f;
}

}  // namespace tembrel
