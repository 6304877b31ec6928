#include "diagrams/ScatterOptionsForm.h"

#include "base/ByteCodec.h"

namespace tembrel {

ScatterOptionsForm::ScatterOptionsForm() {
    X.Par = "Na";
    Y.Par = "Cl";
    SetXYDesignFonts(*this);
}

void InitGraphstate(ScatterOptionsForm& form, const StoredGraphState& record) {
    const RestoredDefaults r = RestoreDefaults(record);
    InitCommon(form, r.State);
    for (auto [axis, stored] : {std::pair{&form.X, &r.XAxis}, std::pair{&form.Y, &r.YAxis}}) {
        axis->Par = TrimBlanks(stored->Parameter);
        axis->Start = axis->End = "Auto";
        axis->Format = "Auto";
        axis->MTicks = "1";
        axis->Title = TrimBlanks(stored->Title);
    }
    form.Unit = r.State.UnitCode - 1;
    if (r.State.SymbolMode > 0) GetProportional(form, r.State);
}

void GetGraphstate(ScatterOptionsForm& form, const GraphState& state, const GraphAxis& xAxis, const GraphAxis& yAxis) {
    GetAxisForm(form.X, xAxis);
    GetAxisForm(form.Y, yAxis);
    GetCommon(form, state);
    form.Unit = state.UnitCode - 1;
}

void ChangeUnit(ScatterOptionsForm& form, int index) {
    form.Unit = index;
    ResetAxis(form.X);
    ResetAxis(form.Y);
}

void WriteScatterForm(const ScatterOptionsForm& form, GraphState& state, GraphAxis& xAxis, GraphAxis& yAxis) {
    const int unitCode = form.Unit + 1;
    WriteAxisForm(form.X, xAxis, unitCode);
    WriteAxisForm(form.Y, yAxis, unitCode);
    state.UnitCode = static_cast<std::int16_t>(unitCode);
    WriteCommon(form, state, PropNameWrite::Always);
}

OptionApplySteps ScatterApplySteps(const ScatterOptionsForm& form) {
    return {"SCATTER", [&form] { return CheckAxisLimits(form.X, form.Y); },
            [&form](GraphState& s, GraphAxis& x, GraphAxis& y, IonSet&) { WriteScatterForm(form, s, x, y); },
            [](const GraphState&) { return std::string("Refresh_Scatter"); }, true};
}

}  // namespace tembrel
