#include "diagrams/TernaryOptionsForm.h"

#include "base/ByteCodec.h"
#include "chemistry/ParameterCodes.h"
#include "platform/UserInterface.h"

namespace tembrel {

namespace {

void FillCorners(TernaryOptionsForm& form, const IonSet& ions) {
    for (std::size_t i = 0; i < 3; ++i) {
        if (const std::optional<std::string> label = KnownElLabel(ions.ParamsA[i + 1])) form.Ion[i] = TrimBlanks(*label);
        form.IonFact[i] = BoxNumberText(ions.FactorsA[i + 1]);
    }
}

void WriteFixedAxis(GraphAxis& axis, bool labelTicks) {
    axis.IsLog = 0;
    axis.Start = 0;
    axis.End = 100;
    axis.MajorStep = 10;
    axis.LabelTicks = Flag(labelTicks);
}

}  // namespace

TernaryOptionsForm::TernaryOptionsForm() {
    TitleFont = {"ARIAL", 12, -1, 0};
    TickLabelFont = {"ARIAL", 6, 0, 0};
    LegendFont = {"ARIAL", 9.75F, 0, 0};
    LabelFont = {"ARIAL", 6, 0, 0};
    AxisTitleFont = {"ARIAL", 12, 0, 0};
}

void InitGraphstate(TernaryOptionsForm& form, const StoredGraphState& record) {
    const RestoredDefaults r = RestoreDefaults(record);
    FillCorners(form, r.Ions);
    InitCommon(form, r.State);
    form.Unit = r.State.UnitCode - 1;
    if (r.State.SymbolMode > 0) GetSymbolSizes(form, r.State);
    form.LabelTicks = r.XAxis.LabelTicks != 0;
}

void GetGraphstate(TernaryOptionsForm& form, const GraphState& state, const GraphAxis& xAxis, const IonSet& ions) {
    FillCorners(form, ions);
    GetCommon(form, state);
    form.PropPar = state.PropParameter;
    form.Unit = state.UnitCode - 1;
    form.LabelTicks = xAxis.LabelTicks != 0;
}

BoxLeave LeaveCornerBox(std::string_view text, const std::string& oldText) {
    BoxLeave result = LeaveParameterBox(text, oldText);
    result.Beep = result.Refused;
    return result;
}

BoxLeave LeaveTernaryFactorBox(std::string_view text, const std::string& oldText) {
    BoxLeave result = LeaveNumberBox(text, oldText);
    const float value = BoxNumber(result.Text, 0);
    if (result.Refused || value <= 0 || value > TernaryFactorUpper)
        return RefuseLeave(oldText, "A factor is a number above 0 up to 5000.", true);
    result.DataChanged = true;
    return result;
}

void WriteTernaryForm(const TernaryOptionsForm& form, GraphState& state, GraphAxis& xAxis, GraphAxis& yAxis,
                      IonSet& ions) {
    for (std::size_t i = 0; i < 3; ++i) {
        if (ValidPar(form.Ion[i])) {
            ions.ParamsA[i + 1] = Parindex(form.Ion[i]);
            ions.FactorsA[i + 1] = BoxNumber(form.IonFact[i], 1);
        } else {
            ui().MsgBox(form.Ion[i] + " : Element not found", mb::Exclamation, "ERROR");
        }
    }
    WriteFixedAxis(xAxis, form.LabelTicks);
    WriteFixedAxis(yAxis, form.LabelTicks);
    state.UnitCode = static_cast<std::int16_t>(form.Unit + 1);
    WriteCommon(form, state, PropNameWrite::Always);
}

OptionApplySteps TernaryApplySteps(const TernaryOptionsForm& form) {
    return {"TERNARY", {},
            [&form](GraphState& s, GraphAxis& x, GraphAxis& y, IonSet& i) { WriteTernaryForm(form, s, x, y, i); },
            [](const GraphState&) { return std::string("Refresh_Ternary"); }};
}

}  // namespace tembrel
