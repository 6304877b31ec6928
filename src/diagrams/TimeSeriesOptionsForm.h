#pragma once
// The Time-series options without a window: the value axis (parameter, limits, steps, format,
// title, log) and its unit, the date axis (limits as dates, a labelled step counted in days,
// months or years, minor ticks, the date format of its labels, title), and the display, title
// and font fields. A time series always joins its points.
#include <string>
#include <string_view>

#include "diagrams/AxisOptionsForm.h"
#include "diagrams/OptionDialogFrame.h"
#include "diagrams/OptionFormCommon.h"

namespace tembrel {

struct TimeSeriesOptionsForm : OptionFormCommon {
    TimeSeriesOptionsForm();
    AxisOptionsForm Y;  // the value axis, "Na"
    int Unit = 0;       // the unit list's index: unit code - 1
    std::string XStart = "Auto";
    std::string XEnd = "Auto";
    std::string XLTicks = "Auto";
    std::string XMTicks = "1";
    std::string XTitle;
    int TickUnit = 0;    // the step list's index: 0 "DAY", 1 "MONTH", 2 "YEAR"; -1 none chosen
    int DateFormat = 0;  // the date-format list's index: the stored code - 1
    bool ShowSymbols = true;
    bool operator==(const TimeSeriesOptionsForm&) const = default;
};

inline constexpr int TimeDefaultIndex = 13;
inline constexpr int TimeHelpContext = 70;

// The step list's entries and the days of a step each names.
inline constexpr const char* TickUnitNames[] = {"DAY", "MONTH", "YEAR"};
// The step list's index of a stored step unit; -1 for one it does not offer (a week).
int TickUnitIndex(int days);

void InitGraphstate(TimeSeriesOptionsForm& form, const StoredGraphState& record);
void GetGraphstate(TimeSeriesOptionsForm& form, const GraphState& state, const GraphAxis& xAxis,
                   const GraphAxis& yAxis);

// A date limit: "Auto" for a text holding an A, else a date in any separator, shown in the
// system's form with four digits.
BoxLeave LeaveDateBox(std::string_view text, const std::string& oldText);
// A labelled step: "Auto", or the whole part of a number, at least 1.
BoxLeave LeaveTimeStepBox(std::string_view text, const std::string& oldText);
// The value axis's boxes. Its parameter, left with any valid name, resets the axis and changes
// the points; its limits take "Auto" or a number and leave the step alone.
BoxLeave LeaveValueAxisBox(TimeSeriesOptionsForm& form, AxisBox box, std::string_view text, const std::string& oldText);
// Limits and step "Auto", minor ticks "1", and the parameter's default title in the unit.
void ResetValueAxis(TimeSeriesOptionsForm& form);
// A unit chosen: the value axis reset; the points change.
void ChangeTimeUnit(TimeSeriesOptionsForm& form, int index);

void WriteTimeSeriesForm(const TimeSeriesOptionsForm& form, GraphState& state, GraphAxis& xAxis, GraphAxis& yAxis);
OptionApplySteps TimeSeriesApplySteps(const TimeSeriesOptionsForm& form);

}  // namespace tembrel
