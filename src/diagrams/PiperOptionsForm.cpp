#include "diagrams/PiperOptionsForm.h"

#include "base/ByteCodec.h"
#include "chemistry/ParameterCodes.h"
#include "graph/GraphConversions.h"
#include "platform/UserInterface.h"

namespace tembrel {

namespace {

constexpr float AutoValue = -999.0F;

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

void FillTitleLayout(PiperOptionsForm& form, const GraphTitle& title) {
    form.Position = title.Position;
    form.Alignment = title.Alignment;
    form.Shift = BoxNumberText(title.Shift);
}

void FillFonts(PiperOptionsForm& form, const GraphState& state) {
    form.TitleFont = state.TitleFont;
    form.TickLabelFont = state.TickLabelFont;
    form.LegendFont = state.LegendFont;
    form.LabelFont = state.LabelFont;
    form.AxisTitleFont = state.AxisTitleFont;
}

std::int16_t Flag(bool on) { return on ? -1 : 0; }

}  // namespace

std::string_view TriangleKeyword(TriangleKind kind) { return kind == TriangleKind::Durov ? "DUROV" : "PIPER"; }
int TriangleDefaultIndex(TriangleKind kind) { return kind == TriangleKind::Durov ? 1 : 6; }
int TriangleHelpContext(TriangleKind kind) { return kind == TriangleKind::Durov ? 60 : 65; }
std::string TriangleCaption(TriangleKind kind) {
    return kind == TriangleKind::Durov ? "Durov plot..." : "Piper plot...";
}

void InitGraphstate(PiperOptionsForm& form, const StoredGraphState& record) {
    StoredGraphState stored = record;
    GraphState state;
    GraphAxis xAxis;
    IonSet ions;
    Assign_Graphstate(state, stored, AssignDirection::Restore);
    Assign_Axes(xAxis, stored.XAxis, AssignDirection::Restore);
    Assign_Ternary(ions, stored, AssignDirection::Restore);
    FillIons(form, ions);
    form.Grid = state.ShowGrid != 0;
    form.Legend = state.ShowLegend != 0;
    form.SelectedOnly = state.SelectedOnly != 0;
    form.Label = state.LabelField;
    FillTitleLayout(form, state.Title);
    form.LabelTicks = xAxis.LabelTicks != 0;
    FillFonts(form, state);
}

void GetGraphstate(PiperOptionsForm& form, const GraphState& state, const GraphAxis& xAxis, const IonSet& ions) {
    FillIons(form, ions);
    form.Grid = state.ShowGrid != 0;
    form.Legend = state.ShowLegend != 0;
    if (state.SymbolMode > 0) {
        form.MinSymbolSize = BoxNumberText(state.MinSymbolSize);
        form.MaxSymbolSize = BoxNumberText(state.MaxSymbolSize);
        form.PropPar = state.PropParameter;
        form.ParStart = AutoNumberText(state.PropStart);
        form.ParEnd = AutoNumberText(state.PropEnd);
    }
    form.SelectedOnly = state.SelectedOnly != 0;
    form.Title = state.Title.Text;
    form.Label = state.LabelField;
    FillTitleLayout(form, state.Title);
    form.LabelTicks = xAxis.LabelTicks != 0;
    FillFonts(form, state);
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
    state.ShowSymbols = -1;
    for (std::size_t j = 0; j < 3; ++j) {
        ions.ParamsB[j + 1] = Parindex(form.Anion[j]);
        ions.ParamsA[j + 1] = Parindex(form.Cation[j]);
        ions.FactorsB[j + 1] = BoxNumber(form.AnFact[j], 1);
        ions.FactorsA[j + 1] = BoxNumber(form.CatFact[j], 1);
    }
    if (!form.PropPar.empty()) {
        state.MinSymbolSize = BoxNumber(form.MinSymbolSize, 0.05F);
        state.MaxSymbolSize = BoxNumber(form.MaxSymbolSize, 0.2F);
        state.PropParameter = form.PropPar;
        state.PropStart = AutoBoxNumber(form.ParStart, 0);
        state.PropEnd = AutoBoxNumber(form.ParEnd, AutoValue);
        state.SymbolMode = 1;
    } else {
        state.SymbolMode = 0;
    }
    state.ShowLegend = Flag(form.Legend);
    state.ShowGrid = Flag(form.Grid);
    state.LabelField = static_cast<std::int16_t>(form.Label);
    state.SelectedOnly = Flag(form.SelectedOnly);
    state.ConnectLines = 0;
    state.Title = {form.Title, static_cast<std::int16_t>(form.Position), static_cast<std::int16_t>(form.Alignment),
                   BoxNumber(form.Shift, 1)};
    xAxis.LabelTicks = Flag(form.LabelTicks);
    state.TitleFont = form.TitleFont;
    state.TickLabelFont = form.TickLabelFont;
    state.LegendFont = form.LegendFont;
    state.LabelFont = form.LabelFont;
    state.AxisTitleFont = form.AxisTitleFont;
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
