#include "diagrams/DateTicks.h"

#include <chrono>
#include <cmath>
#include <optional>

#include "base/DateText.h"

namespace tembrel {
namespace {

using namespace std::chrono;

// The day after which no calendar date is written.
double lastDay() { return DayNumber(year{9999} / December / 31); }

year_month_day heldToMonthEnd(year_month_day date) {
    return date.ok() ? date : year_month_day(year_month_day_last(date.year(), month_day_last(date.month())));
}

// The next major tick day after day, or none past the last day the calendar writes.
std::optional<double> nextTickDay(double day, int unit, int step) {
    if (unit == 1 || unit == 7) return day + static_cast<double>(unit) * step;
    const auto date = CalendarDate(day);
    if (!date) return std::nullopt;
    const year_month_day next =
        heldToMonthEnd(unit == 30 ? *date + months(step) : year_month_day(date->year() + years(step), date->month(), date->day()));
    if (next.year() > year{9999}) return std::nullopt;
    return DayNumber(next);
}

}  // namespace

int DateTickUnit(const GraphAxis& axis) {
    const int unit = axis.TickUnit;
    return unit == 7 || unit == 30 || unit == 365 ? unit : 1;
}

float AutoDateStep(double range, int unit) {
    const double step = std::floor(range / unit / 5);
    return static_cast<float>(step >= 1 ? step : 1);
}

int DateStep(const GraphAxis& axis) {
    const int unit = DateTickUnit(axis);
    // Past the calendar's span any step lands beyond the last day, so larger steps are cut there.
    const double most = std::ceil(366.0 * 10000 / unit);
    const double stored = axis.MajorStep;
    const double step = stored >= 1 ? std::floor(stored) : AutoDateStep(double(axis.End) - axis.Start, unit);
    return static_cast<int>(std::isfinite(step) ? std::min(step, most) : 1);
}

std::vector<AxisTick> DateTicks(const GraphAxis& axis) {
    const double start = axis.Start, end = axis.End, scale = axis.Scale;
    if (!std::isfinite(start) || !std::isfinite(end) || !std::isfinite(scale) || !(scale > 0)) return {};
    const int unit = DateTickUnit(axis);
    const int step = DateStep(axis);
    const int minors = std::max<int>(axis.MinorTicks, 0);
    const double gap = static_cast<double>(unit) * step / (minors + 1);
    const double stop = std::min(end, lastDay());
    const auto offset = [&](double day) { return (day - start) / scale; };

    std::vector<AxisTick> ticks;
    int majors = 0;
    for (std::optional<double> day = std::ceil(start); day && *day <= stop; ) {
        if (++majors > MaxAxisTicks) return {};
        ticks.push_back({offset(*day), TickKind::Major, *day});
        const std::optional<double> next = nextTickDay(*day, unit, step);
        if (next && *next <= end)
            for (int j = 1; j <= minors && static_cast<int>(ticks.size()) < MaxAxisTicks; ++j)
                ticks.push_back({offset(*day + j * gap), TickKind::Minor, 0});
        day = next;
    }
    return ticks;
}

std::string DateTickLabel(double day, int dateFormat) { return FormDate(dateFormat, DateText(day)); }

}  // namespace tembrel
