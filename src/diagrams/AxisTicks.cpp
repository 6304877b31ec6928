/*
 * Works out where the ticks of a value axis lie and what their labels say. AxisTicks rejects
 * unusable axes and passes the rest to linearTicks or logTicks, which measure from Start in axis
 * units and divide by Scale only when a tick is stored. The label functions are separate, so a
 * diagram formats just the ticks it labels.
 */
#include "diagrams/AxisTicks.h"

#include <array>
#include <cmath>
#include <limits>

#include "base/LocaleSettings.h"
#include "base/NumberFormat.h"

namespace tembrel {
namespace {

// A millionth of the step: a tick computed a rounding error past End still counts as at End.
constexpr double Tolerance = 1e-6;

bool finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// Whether 10^exponent is a number a Single holds, so that its label can be written.
bool fitsSingle(double exponent) {
    return std::abs(exponent) <= std::numeric_limits<float>::max_exponent10;
}

std::vector<AxisTick> linearTicks(const GraphAxis& a) {
    const double step = a.MajorStep;
    const double range = static_cast<double>(a.End) - a.Start;
    const double last = range + step * Tolerance;
    // The negated comparisons also catch NaN, and the bound keeps the cast to int below within
    // range.
    if (!(step > 0) || !(range / step < MaxAxisTicks)) return {};
    // With step 5 and range 20, last is 20.000005 and the quotient just over 4, so 5 major ticks
    // result, the one at End included.
    const int majors = static_cast<int>(std::floor(last / step)) + 1;
    // Minor ticks are kept or dropped as a whole: 101 major ticks with 99 minor ones each would
    // make 10100, so only the major ticks remain.
    const int minors = a.MinorTicks >= 1 && static_cast<double>(majors) * (a.MinorTicks + 1) <= MaxAxisTicks
                           ? a.MinorTicks : 0;
    std::vector<AxisTick> ticks;
    for (int i = 0; i < majors; ++i) {
        const double at = i * step;
        if (at > last) break;
        ticks.push_back({at / a.Scale, TickKind::Major, a.Start + at});
        for (int j = 1; j <= minors; ++j) {
            // Step 10 with 4 minor ticks puts them at 2, 4, 6 and 8 past the major tick.
            const double minor = at + j * step / (minors + 1);
            if (minor > last) break;
            ticks.push_back({minor / a.Scale, TickKind::Minor, 0});
        }
    }
    return ticks;
}

std::vector<AxisTick> logTicks(const GraphAxis& a) {
    static const std::array<double, 5> multiples = {1, 2, 4, 6, 8};
    const double range = static_cast<double>(a.End) - a.Start;
    if (!(range * multiples.size() < MaxAxisTicks) || !fitsSingle(a.Start) || !fitsSingle(a.End)) return {};
    const double last = range + Tolerance;
    std::vector<AxisTick> ticks;
    // Only whole decades get ticks. From exponent 0 to 2.5 the loop covers 1 to 8 and 10 to 80,
    // and the closing tick follows at 2.5.
    for (int i = 1; i <= range + Tolerance; ++i) {
        const double decade = a.Start + i - 1.0;
        for (double m : multiples) {
            const double at = (i - 1) + std::log10(m);
            if (at > last) break;
            const bool major = m == 1;
            ticks.push_back({at / a.Scale, major ? TickKind::Major : TickKind::Minor, major ? std::pow(10.0, decade) : 0});
        }
    }
    if (range >= 0) ticks.push_back({range / a.Scale, TickKind::Closing, std::pow(10.0, static_cast<double>(a.End))});
    return ticks;
}

}  // namespace

std::vector<AxisTick> AxisTicks(const GraphAxis& axis) {
    // Scale is the divisor of each offset. MajorStep is checked only after the log branch, which
    // does not use it.
    if (!finite({axis.Start, axis.End, axis.Scale}) || !(axis.Scale > 0)) return {};
    if (axis.IsLog != 0) return logTicks(axis);
    if (!std::isfinite(axis.MajorStep)) return {};
    return linearTicks(axis);
}

std::string TickLabel(double value, std::string_view format) {
    // The axis values are Singles: written to their own 7 digits, 0.1 + 0.2 shows as 0.3.
    return FormatSingle(static_cast<float>(value), FormatError(format).empty() ? format : std::string_view());
}

std::string LogTickLabel(double value, std::string_view format) {
    std::string label = TickLabel(value, format);
    if (!label.empty() && label.back() == CurrentLocale().decimalSeparator) label.pop_back();
    return label;
}

}  // namespace tembrel
