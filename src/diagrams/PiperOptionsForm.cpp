#include "diagrams/PiperOptionsForm.h"

#include "base/ByteCodec.h"
#include "chemistry/ParameterCodes.h"
#include "graph/GraphConversions.h"
#include "platform/UserInterface.h"

namespace tembrel {

namespace {

void ShowIon(std::string& box, std::int32_t code) {
    if (const std::optional<std::string> label = KnownElLabel(code)) box = TrimBlanks(*label);
}

void FillIons(PiperOptionsForm& form, const IonSet& ions) {
    for (std::size_t i = 0; i < 3; ++i) {
        ShowIon(form.Cation[i], ions.ParamsA[i + 1]);
        ShowIon(form.Anion[i], ions.ParamsB[i + 1]);
        form.CatFact[i] = BoxNumberText(ions.FactorsA[i + 1]);
        form.AnFact[i] = BoxNumberText(ions.FactorsB[i + 1]);
    }
}

}  // namespace

PiperOptionsForm::PiperOptionsForm() {
    TitleFont = {"ARIAL", 11.25F, -1, 0};
    TickLabelFont = {"ARIAL", 6, 0, 0};
    LegendFont = {"ARIAL", 9.75F, 0, 0};
    LabelFont = {"ARIAL", 6, 0, 0};
    AxisTitleFont = {"ARIAL", 8.25F, 0, 0};
}

std::string_view TriangleKeyword(TriangleKind kind) { return kind == TriangleKind::Durov ? "DUROV" : "PIPER"; }
int TriangleDefaultIndex(TriangleKind kind) { return kind == TriangleKind::Durov ? 1 : 6; }
int TriangleHelpContext(TriangleKind kind) { return kind == TriangleKind::Durov ? 60 : 65; }
std::string TriangleCaption(TriangleKind kind) {
    return kind == TriangleKind::Durov ? "Durov plot..." : "Piper plot...";
}

void InitGraphstate(PiperOptionsForm& form, const StoredGraphState& record) {
    const RestoredDefaults r = RestoreDefaults(record);
    FillIons(form, r.Ions);
    InitCommon(form, r.State);
    form.LabelTicks = r.XAxis.LabelTicks != 0;
}

void GetGraphstate(PiperOptionsForm& form, const GraphState& state, const GraphAxis& xAxis, const IonSet& ions) {
    FillIons(form, ions);
    GetCommon(form, state);
    form.LabelTicks = xAxis.LabelTicks != 0;
}

bool CheckPiperIons(const PiperOptionsForm& form) {
    for (std::size_t i = 0; i < 3; ++i) {
        if (!ValidPar(form.Cation[i])) {
            ui().MsgBox(form.Cation[i] + " : Element not found", mb::Exclamation, ProductName);
            return false;
        }
        if (!ValidPar(form.Anion[i])) {
            ui().MsgBox(form.Anion[i] + " : Element not found", mb::Exclamation, "ERROR");
            return false;
        }
    }
    return true;
}

void WritePiperForm(const PiperOptionsForm& form, GraphState& state, GraphAxis& xAxis, GraphAxis& yAxis, IonSet& ions) {
    for (std::size_t j = 0; j < 3; ++j) {
        ions.ParamsB[j + 1] = Parindex(form.Anion[j]);
        ions.ParamsA[j + 1] = Parindex(form.Cation[j]);
        ions.FactorsB[j + 1] = BoxNumber(form.AnFact[j], 1);
        ions.FactorsA[j + 1] = BoxNumber(form.CatFact[j], 1);
    }
    WriteCommon(form, state, PropNameWrite::OnlyWhenSet);
    xAxis.LabelTicks = Flag(form.LabelTicks);
    xAxis.IsLog = 0;
    yAxis.IsLog = 0;
}

OptionApplySteps PiperApplySteps(const PiperOptionsForm& form, TriangleKind kind) {
    return {std::string(TriangleKeyword(kind)), [&form] { return CheckPiperIons(form); },
            [&form](GraphState& s, GraphAxis& x, GraphAxis& y, IonSet& i) { WritePiperForm(form, s, x, y, i); },
            [](const GraphState& s) {
                return std::string(s.DiagramType == "PIPER" ? "Refresh_Piper" : "Refresh_Durov");
            }};
}

}  // namespace tembrel
