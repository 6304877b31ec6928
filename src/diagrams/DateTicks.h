#pragma once
// The ticks of a date axis (the time series' X axis): the axis holds day numbers, its TickUnit
// says what a step counts (1 day, 7 week, 30 calendar month, 365 calendar year), its MajorStep
// how many units lie between labelled ticks, and its DateFormat how a tick day is written.
#include <string>
#include <vector>

#include "diagrams/AxisTicks.h"
#include "graph/GraphRecords.h"

namespace tembrel {

// The days a unit counts: 7, 30 or 365 as stored, anything else 1 (days).
int DateTickUnit(const GraphAxis& axis);

// The step chosen for an axis left at Auto: Int(range / unit / 5) units, at least 1.
float AutoDateStep(double range, int unit);

// The step the ticks walk by: the whole part of MajorStep, or, for a step below 1 (Auto, 0, 0.5
// or no number at all), the Auto step of the axis, so that the walk always advances.
int DateStep(const GraphAxis& axis);

// The ticks in drawing order, each at its offset in twips from the axis origin. The first major
// tick is the first whole day at or after Start, and the next ones follow by the step: by days,
// by weeks, or by calendar months or years counted from the previous tick's date, its day held
// to the month's end (31 January, one month: the last day of February, and on from that day; 29
// February, one year: 28 February). A major tick's value is its day. When the next major tick is
// still within End, MinorTicks minor ticks follow it, unit x step / (MinorTicks + 1) days apart
// (a nominal 30 or 365 days for calendar units). The walk ends at End or at the last day of the
// year 9999. No tick at all when Start, End or Scale is not a finite number, when Scale is not
// above 0, or when there would be more than MaxAxisTicks major ticks; minor ticks that would pass
// MaxAxisTicks are left out.
std::vector<AxisTick> DateTicks(const GraphAxis& axis);

// The label of a tick day in the axis's DateFormat, from the system's date text of the day.
std::string DateTickLabel(double day, int dateFormat);

}  // namespace tembrel
