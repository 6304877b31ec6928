/*
 * Holds the rules between the text boxes of an axis and the numbers stored in a graph's axis.
 * GetAxisForm fills the form with texts, LeaveAxisBox sends each box left to its own rule, which
 * either changes the form or answers with the old text, and WriteAxisForm turns the texts back
 * into numbers. On a logarithmic axis the form holds the plain values while the graph stores their
 * exponents, so LimitText and LimitValue must stay inverse to each other.
 */
#include "diagrams/AxisOptionsForm.h"

#include <charconv>
#include <cmath>

#include "base/ByteCodec.h"
#include "base/NumberFormat.h"
#include "base/NumberText.h"
#include "base/TextHelpers.h"
#include "chemistry/ParameterCodes.h"
#include "chemistry/ParameterPickers.h"
#include "database/UnitFactor.h"
#include "graph/CheckAxes.h"

namespace tembrel {

namespace {

// The stored number that stands for "Auto" in limits and step. It is a whole number that a float
// holds exactly, so comparing with == works.
constexpr float AutoValue = -999.0F;
// The largest value of the 16-bit integer that WriteAxisForm casts the count to.
constexpr float MaxMinorTicks = 32767;

BoxLeave Accepted(std::string text) { return {std::move(text), false, false, "", false}; }

// On a log axis a limit of 0 or less is not refused but replaced by "Auto" with a beep and a
// message, so the form takes it. A refused text leaves the limit as it was, yet the step is still
// reset when the dialog's rule asks for it.
BoxLeave LeaveLimit(AxisOptionsForm& axis, bool end, std::string_view text, const std::string& oldText,
                    bool resetsStep) {
    BoxLeave result = LeaveRangeBox(text, oldText);
    if (!result.Refused && axis.Log && result.Text != "Auto" && BoxNumber(result.Text, 0) <= 0)
        result = {"Auto", false, true, "A logarithmic axis has limits above 0.", false};
    if (!result.Refused) (end ? axis.End : axis.Start) = result.Text;
    if (resetsStep) axis.LTicks = "Auto";
    return result;
}

// "Auto" may take the format along, depending on the dialog's rule. A text that is no number, or a
// number not above 0, brings the old text back and leaves the form unchanged.
BoxLeave LeaveStep(AxisOptionsForm& axis, std::string_view text, const std::string& oldText, bool autoFormat) {
    if (IsAutoText(text)) {
        axis.LTicks = "Auto";
        if (autoFormat) axis.Format = "Auto";
        return Accepted("Auto");
    }
    const BoxLeave number = LeaveNumberBox(text, oldText);
    if (number.Refused || BoxNumber(number.Text, 0) <= 0)
        return RefuseLeave(oldText, "The step between labelled ticks is a number above 0 or \"Auto\".");
    axis.LTicks = number.Text;
    return number;
}

BoxLeave LeaveMinorTicks(AxisOptionsForm& axis, std::string_view text, const std::string& oldText) {
    if (IsAutoText(text)) return Accepted(axis.MTicks = "Auto");
    const BoxLeave number = LeaveNumberBox(text, oldText);
    // A refused text counts as -1, so one range test covers both cases. The test looks at the
    // rounded count: 2.5 counts as 2, and -0.4 passes as 0. The form keeps the text itself;
    // WriteAxisForm rounds it again.
    const double count = number.Refused ? -1 : static_cast<double>(RoundHalfEven(BoxNumber(number.Text, 0)));
    if (count < 0 || count > MaxMinorTicks)
        return RefuseLeave(oldText, "Minor ticks are a count from 0 to 32767 or \"Auto\".");
    axis.MTicks = number.Text;
    return number;
}

BoxLeave LeaveFormat(AxisOptionsForm& axis, std::string_view text, const std::string& oldText) {
    std::string format = TrimBlanks(text);
    if (EqualsNoCase(format, "AUTO")) format = "Auto";
    else if (const std::string error = FormatError(format); !error.empty())
        return RefuseLeave(oldText, "\"" + format + "\" is no number format: " + error);
    axis.Format = format;
    return Accepted(std::move(format));
}

// The axis is reset only when the rule reports changed data, so leaving the box with the same
// parameter keeps the limits and title.
BoxLeave LeaveParameter(AxisOptionsForm& axis, std::string_view text, const std::string& oldText) {
    BoxLeave result = LeaveParameterBox(text, oldText);
    if (result.Refused) {
        result.Beep = true;
        return result;
    }
    axis.Par = result.Text;
    if (result.DataChanged) ResetAxis(axis);
    return result;
}

// "Auto" must be tested before the power is taken, or the marker would be read as an exponent. A
// stored 2 shows as 100 on a log axis and as 2 on a linear one.
std::string LimitText(float stored, bool log) {
    if (stored == AutoValue) return "Auto";
    return BoxNumberText(log ? static_cast<float>(std::pow(10.0, static_cast<double>(stored))) : stored);
}

// The way back from LimitText: 100 on a log axis is stored as 2. A value of 0 or less has no
// logarithm and is stored as exponent 0, a limit of 1.
float LimitValue(std::string_view text, bool log) {
    const float value = AutoBoxNumber(text, AutoValue);
    if (value == AutoValue || !log) return value;
    return value > 0 ? static_cast<float>(std::log10(static_cast<double>(value))) : 0.0F;
}

// CheckAxes reads a leading number with "." only.
std::string CheckText(std::string_view text) {
    if (IsAutoText(text)) return "Auto";
    char buffer[32];
    // to_chars writes "." whatever the locale is, and the shortest form of a double takes at most
    // 24 characters, so the buffer suffices.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(BoxNumber(text, 0)));
    return std::string(buffer, written.ptr);
}

}  // namespace

// Parameter, format and log switch stay as they are; LeaveParameter and SetAxisLog rely on this,
// as they set their own field first.
void ResetAxis(AxisOptionsForm& axis) {
    axis.Start = axis.End = axis.LTicks = "Auto";
    axis.MTicks = "1";
    axis.Title.clear();
}

void LimitEdited(AxisOptionsForm& axis) { axis.LTicks = "Auto"; }

bool StepTyped(AxisOptionsForm& axis, std::string_view text) {
    if (!IsAutoText(text)) return false;
    axis.LTicks = axis.Format = "Auto";
    return true;
}

void SetAxisLog(AxisOptionsForm& axis, bool log) {
    axis.Log = log;
    ResetAxis(axis);
}

BoxLeave LeaveAxisBox(AxisOptionsForm& axis, AxisBox box, std::string_view text, const std::string& oldText,
                      const AxisBoxRules& rules) {
    switch (box) {
    case AxisBox::Parameter: return LeaveParameter(axis, text, oldText);
    case AxisBox::Start: return LeaveLimit(axis, false, text, oldText, rules.StartResetsStep);
    case AxisBox::End: return LeaveLimit(axis, true, text, oldText, rules.EndResetsStep);
    case AxisBox::LTicks: return LeaveStep(axis, text, oldText, rules.AutoStepResetsFormat);
    case AxisBox::MTicks: return LeaveMinorTicks(axis, text, oldText);
    case AxisBox::Format: return LeaveFormat(axis, text, oldText);
    }
    return Accepted(std::string(text));
}

void GetAxisForm(AxisOptionsForm& form, const GraphAxis& axis) {
    form.Par = axis.Parameter;
    // Set before the limits, whose texts depend on it.
    form.Log = axis.IsLog != 0;
    form.Start = LimitText(axis.Start, form.Log);
    form.End = LimitText(axis.End, form.Log);
    form.LTicks = AutoNumberText(axis.MajorStep);
    form.MTicks = BoxNumberText(axis.MinorTicks);
    form.Format = TrimBlanks(axis.Format);
    form.Title = axis.Title;
}

void WriteAxisForm(const AxisOptionsForm& form, GraphAxis& axis, int unitCode) {
    axis.Parameter = TrimBlanks(form.Par);
    // Written as -1 for on; reading takes any value but 0 as on.
    axis.IsLog = form.Log ? -1 : 0;
    axis.MajorStep = AutoBoxNumber(form.LTicks, AutoValue);
    axis.Start = LimitValue(form.Start, form.Log);
    axis.End = LimitValue(form.End, form.Log);
    // "Auto" is stored as 0. The cast relies on the range that LeaveMinorTicks has checked.
    axis.MinorTicks =
        IsAutoText(form.MTicks) ? std::int16_t{0} : static_cast<std::int16_t>(RoundHalfEven(BoxNumber(form.MTicks, 1)));
    axis.Format = TrimBlanks(form.Format);
    axis.Title = form.Title.empty() ? DefaultAxisTitle(form.Par, unitCode) : form.Title;
}

// An unknown parameter gives an empty label. Unit code 0 and codes past the end of UnitNames add
// no unit, which also keeps the index within the table.
std::string DefaultAxisTitle(std::string_view parameter, int unitCode) {
    const int code = Parindex(parameter);
    std::string title = TrimBlanks(KnownElLabel(code).value_or(""));
    if (ChemPar(code, 2) && unitCode >= 1 && unitCode < static_cast<int>(UnitNames.size()))
        title += std::string(" (") + UnitNames[static_cast<std::size_t>(unitCode)] + ")";
    return title;
}

// Compares the limits as the boxes show them, so on a log axis these are the values and not their
// exponents.
bool CheckAxisLimits(const AxisOptionsForm& x, const AxisOptionsForm& y) {
    return CheckAxes(CheckText(x.Start), CheckText(x.End), CheckText(y.Start), CheckText(y.End));
}

}  // namespace tembrel
