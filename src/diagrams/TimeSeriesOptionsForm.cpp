/*
 * Moves the options of a time series between the stored graph and axis records and the texts and
 * list indexes of a form. InitGraphstate and GetGraphstate fill the form, the Leave functions
 * check a box's text as it is left, and WriteTimeSeriesForm stores the result. Both lists hold
 * indexes from 0, so unit and date format codes are shifted by 1 on the way in and out.
 */
#include "diagrams/TimeSeriesOptionsForm.h"

#include <array>
#include <cmath>

#include "base/ByteCodec.h"
#include "base/DateText.h"
#include "base/NumberText.h"

namespace tembrel {

namespace {

constexpr float AutoValue = -999.0F;
// The position here is the list index, so the order must match TickUnitNames.
constexpr std::array<int, 3> TickUnitDays = {1, 30, 365};

// Codes 1 to 8 become indexes 0 to 7; a code outside that range selects the first format.
int DateFormatIndex(int code) { return code >= 1 && code <= 8 ? code - 1 : 0; }

std::string DateBoxText(float stored) {
    if (stored == AutoValue) return "Auto";
    return DateText(static_cast<double>(stored));
}

// A text that cannot be read as a date is stored as Auto, not reported; LeaveDateBox is where such
// a text is refused.
float DateBoxValue(std::string_view text) {
    if (IsAutoText(text)) return AutoValue;
    const std::optional<double> day = ReadDate(text);
    return day ? static_cast<float>(*day) : AutoValue;
}

}  // namespace

TimeSeriesOptionsForm::TimeSeriesOptionsForm() {
    Y.Par = "Na";
    SetXYDesignFonts(*this);
}

int TickUnitIndex(int days) {
    for (std::size_t i = 0; i < TickUnitDays.size(); ++i)
        if (TickUnitDays[i] == days) return static_cast<int>(i);
    return -1;
}

// Fills the form from a stored record of defaults, by way of RestoreDefaults; GetGraphstate does
// the same from the live state and axes of a graph.
void InitGraphstate(TimeSeriesOptionsForm& form, const StoredGraphState& record) {
    const RestoredDefaults r = RestoreDefaults(record);
    InitCommon(form, r.State);
    form.Y.MTicks = form.XMTicks = "1";
    form.Y.Par = TrimBlanks(r.YAxis.Parameter);
    form.TickUnit = TickUnitIndex(r.XAxis.TickUnit);
    form.DateFormat = DateFormatIndex(r.XAxis.DateFormat);
    form.Y.Format = "Auto";
    form.ShowSymbols = r.State.ShowSymbols != 0;
    form.Unit = r.State.UnitCode - 1;
    form.XTitle = TrimBlanks(r.XAxis.Title);
    form.Y.Title = TrimBlanks(r.YAxis.Title);
}

void GetGraphstate(TimeSeriesOptionsForm& form, const GraphState& state, const GraphAxis& xAxis,
                   const GraphAxis& yAxis) {
    GetAxisForm(form.Y, yAxis);
    form.Unit = state.UnitCode - 1;
    form.XStart = DateBoxText(xAxis.Start);
    form.XEnd = DateBoxText(xAxis.End);
    form.XLTicks = AutoNumberText(xAxis.MajorStep);
    form.XMTicks = BoxNumberText(xAxis.MinorTicks);
    form.XTitle = xAxis.Title;
    form.TickUnit = TickUnitIndex(xAxis.TickUnit);
    form.DateFormat = DateFormatIndex(xAxis.DateFormat);
    form.ShowSymbols = state.ShowSymbols != 0;
    GetCommon(form, state);
}

BoxLeave LeaveDateBox(std::string_view text, const std::string& oldText) {
    const std::string trimmed = TrimBlanks(text);
    if (IsAutoText(trimmed)) return {"Auto", false, false, "", false};
    const std::optional<double> day = ReadDate(trimmed);
    if (!day) return RefuseLeave(oldText, "\"" + trimmed + "\" is not a date (" + GetDatePattern() + ") or \"Auto\".");
    return {DateText(*day), false, false, "", false};
}

BoxLeave LeaveTimeStepBox(std::string_view text, const std::string& oldText) {
    if (IsAutoText(text)) return {"Auto", false, false, "", false};
    const BoxLeave number = LeaveNumberBox(text, oldText);
    // The fraction is cut before the limit is tested: 2.9 becomes 2 and is accepted, 0.5 becomes 0
    // and is refused.
    const double whole = std::trunc(static_cast<double>(BoxNumber(number.Text, 0)));
    if (number.Refused || whole < 1)
        return RefuseLeave(oldText, "The step between labelled ticks is a whole number of 1 or more, or \"Auto\".");
    return {BoxNumberText(static_cast<float>(whole)), false, false, "", false};
}

void ResetValueAxis(TimeSeriesOptionsForm& form) {
    form.Y.Start = form.Y.End = form.Y.LTicks = "Auto";
    form.Y.MTicks = "1";
    // The title is built from the parameter and unit now in the form, so callers must store a new
    // one before they reset the axis.
    form.Y.Title = DefaultAxisTitle(TrimBlanks(form.Y.Par), form.Unit + 1);
}

// Checks one box of the value axis and copies its text into the form only when it is accepted, so
// a refused entry leaves the form's value as it was. The minor ticks and format go to the shared
// axis check; the labelled step uses the same whole-number rule as the date axis.
BoxLeave LeaveValueAxisBox(TimeSeriesOptionsForm& form, AxisBox box, std::string_view text,
                           const std::string& oldText) {
    AxisOptionsForm& y = form.Y;
    switch (box) {
    case AxisBox::Parameter: {
        BoxLeave result = LeaveParameterBox(text, oldText);
        if (result.Refused) {
            result.Beep = true;
            return result;
        }
        y.Par = result.Text;
        // Set even when the same name is entered again, as the old text is not compared here.
        result.DataChanged = true;
        ResetValueAxis(form);
        return result;
    }
    case AxisBox::Start:
    case AxisBox::End: {
        BoxLeave result = LeaveRangeBox(text, oldText);
        if (!result.Refused) (box == AxisBox::Start ? y.Start : y.End) = result.Text;
        return result;
    }
    case AxisBox::LTicks: {
        BoxLeave result = LeaveTimeStepBox(text, oldText);
        if (!result.Refused) y.LTicks = result.Text;
        return result;
    }
    case AxisBox::MTicks:
    case AxisBox::Format: return LeaveAxisBox(y, box, text, oldText);
    }
    return RefuseLeave(oldText, "");
}

// The unit goes in first because the reset derives the default title from it.
void ChangeTimeUnit(TimeSeriesOptionsForm& form, int index) {
    form.Unit = index;
    ResetValueAxis(form);
}

void WriteTimeSeriesForm(const TimeSeriesOptionsForm& form, GraphState& state, GraphAxis& xAxis, GraphAxis& yAxis) {
    const int unitCode = form.Unit + 1;
    state.UnitCode = static_cast<std::int16_t>(unitCode);
    WriteAxisForm(form.Y, yAxis, unitCode);
    xAxis.Title = form.XTitle;
    xAxis.Start = DateBoxValue(form.XStart);
    xAxis.End = DateBoxValue(form.XEnd);
    xAxis.MajorStep = AutoBoxNumber(form.XLTicks, AutoValue);
    // "Auto" minor ticks are stored as 0; otherwise the number is rounded to a whole one, with 1
    // as the fallback passed to BoxNumber.
    xAxis.MinorTicks = IsAutoText(form.XMTicks)
                           ? std::int16_t{0}
                           : static_cast<std::int16_t>(RoundHalfEven(BoxNumber(form.XMTicks, 1)));
    // With no unit chosen (-1) the stored one is kept. A step unit of 7 days, which the list does
    // not offer, is read as -1 and so survives an edit of other options.
    if (form.TickUnit >= 0 && form.TickUnit < static_cast<int>(TickUnitDays.size()))
        xAxis.TickUnit = static_cast<std::int16_t>(TickUnitDays[static_cast<std::size_t>(form.TickUnit)]);
    xAxis.DateFormat = static_cast<std::int16_t>(form.DateFormat + 1);
    WriteDisplay(form, state);
    state.ShowSymbols = Flag(form.ShowSymbols);
    // Written whatever the form holds, as it has no field for joining the points.
    state.ConnectLines = -1;
    WriteTitleAndFonts(form, state);
}

// The writing step keeps a reference to the form, so the form must outlive the returned steps.
OptionApplySteps TimeSeriesApplySteps(const TimeSeriesOptionsForm& form) {
    return {"TIME", {},
            [&form](GraphState& s, GraphAxis& x, GraphAxis& y, IonSet&) { WriteTimeSeriesForm(form, s, x, y); },
            [](const GraphState&) { return std::string("Refresh_TimeSerie"); }};
}

}  // namespace tembrel
