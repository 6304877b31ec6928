#include "diagrams/HistoOptionsForm.h"

#include <cmath>

#include "base/ByteCodec.h"
#include "graph/GraphTables.h"

namespace tembrel {

namespace {

void ShowNoLog(AxisOptionsForm& form, const GraphAxis& axis) {
    GraphAxis linear = axis;
    linear.IsLog = 0;
    GetAxisForm(form, linear);
}

}  // namespace

HistoOptionsForm::HistoOptionsForm() {
    Shift = "2.0";
    SetXYDesignFonts(*this);
}

void InitGraphstate(HistoOptionsForm& form, const StoredGraphState& record) {
    const RestoredDefaults r = RestoreDefaults(record);
    const GraphFont label = form.LabelFont;
    InitCommon(form, r.State);
    form.LabelFont = label;  // the dialog has no label font
    form.Legend = false;
    for (auto [axis, stored] : {std::pair{&form.X, &r.XAxis}, std::pair{&form.Y, &r.YAxis}}) {
        *axis = AxisOptionsForm{};
        axis->Title = TrimBlanks(stored->Title);
    }
    form.Counted = r.YAxis.ValueMode == 1 ? Frequency::Counts : Frequency::Percent;
    form.Classes = std::to_string(DefaultHistogramClasses);
    form.Unit = r.State.UnitCode - 1;
    form.Par = TrimBlanks(r.XAxis.Parameter);
    form.FillColor = r.State.GlyphFillColor;
}

void GetGraphstate(HistoOptionsForm& form, const GraphState& state, const GraphAxis& xAxis, const GraphAxis& yAxis,
                   int classCount) {
    form.Par = TrimBlanks(xAxis.Parameter);
    // A histogram read from a graph file before any was made here has no classes yet.
    form.Classes = std::to_string(classCount >= 1 ? classCount : DefaultHistogramClasses);
    ShowNoLog(form.X, xAxis);
    ShowNoLog(form.Y, yAxis);
    form.Counted = yAxis.ValueMode == 2 ? Frequency::Percent : Frequency::Counts;
    GetCommon(form, state);
    form.Unit = state.UnitCode - 1;
    form.FillColor = state.GlyphFillColor;
}

void ResetHistoAxes(HistoOptionsForm& form) {
    form.X.Start = form.X.End = form.X.LTicks = "Auto";
    form.X.MTicks = "1";
    form.X.Title.clear();
    form.Y.Title.clear();
}

BoxLeave LeaveHistoParameter(HistoOptionsForm& form, std::string_view text, const std::string& oldText) {
    BoxLeave result = LeaveParameterBox(text, oldText);
    if (result.Refused) {
        result.Beep = true;
        return result;
    }
    form.Par = result.Text;
    result.DataChanged = result.DataChanged && !TrimBlanks(oldText).empty();
    if (result.DataChanged) ResetHistoAxes(form);
    return result;
}

BoxLeave LeaveClassesBox(std::string_view text, const std::string& oldText) {
    const BoxLeave number = LeaveNumberBox(text, oldText);
    const float value = BoxNumber(number.Text, 0);
    if (number.Refused || value != std::floor(value) || value < 1 || value > MaxHistogramClasses)
        return RefuseLeave(oldText, "The number of classes is a whole number from 1 to 1000.");
    return number;
}

std::string FrequencyTitle(Frequency counted) {
    return counted == Frequency::Percent ? "Frequency (%)" : "Frequency (counts)";
}

void ChooseFrequency(HistoOptionsForm& form, Frequency counted) {
    form.Counted = counted;
    form.Y.Title = FrequencyTitle(counted);
    const bool percent = counted == Frequency::Percent;
    form.Y.Start = percent ? "0" : "Auto";
    form.Y.End = percent ? "100" : "Auto";
    form.Y.LTicks = percent ? "20" : "Auto";
}

void WriteHistoForm(const HistoOptionsForm& form, GraphState& state, GraphAxis& xAxis, GraphAxis& yAxis) {
    const int unitCode = form.Unit + 1;
    state.ShowLegend = 0;
    AxisOptionsForm x = form.X, y = form.Y;
    x.Par = y.Par = form.Par;
    x.Log = y.Log = false;
    WriteAxisForm(x, xAxis, unitCode);
    WriteAxisForm(y, yAxis, unitCode);
    yAxis.ValueMode = static_cast<std::int16_t>(form.Counted);
    if (form.Y.Title.empty()) yAxis.Title = FrequencyTitle(form.Counted);
    const float classes = BoxNumber(form.Classes, 0);
    GraphTables& t = graphTables();
    if (classes >= 1 && classes <= MaxHistogramClasses && static_cast<int>(classes) != t.HistogramClassCount())
        t.SetHistogramClassCount(static_cast<int>(classes));
    state.GlyphFillColor = form.FillColor;
    state.ShowGrid = Flag(form.Grid);
    state.UnitCode = static_cast<std::int16_t>(unitCode);
    WriteTitleAndFonts(form, state);
}

OptionApplySteps HistoApplySteps(const HistoOptionsForm& form) {
    return {"HISTOGRAM", [&form] { return CheckAxisLimits(form.X, form.Y); },
            [&form](GraphState& s, GraphAxis& x, GraphAxis& y, IonSet&) { WriteHistoForm(form, s, x, y); },
            [](const GraphState&) { return std::string("Refresh_Histo"); }};
}

}  // namespace tembrel
