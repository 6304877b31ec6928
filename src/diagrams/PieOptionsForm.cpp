#include "diagrams/PieOptionsForm.h"

#include <algorithm>

#include "base/ByteCodec.h"
#include "chemistry/ParameterCodes.h"

namespace tembrel {

namespace {
constexpr float AutoValue = -999.0F;
}

PieOptionsForm::PieOptionsForm() {
    Legend = false;
    PropPar = "CO2";
    TitleFont = {"ARIAL", 12, -1, 0};
    TickLabelFont = {"ARIAL", 8.25F, 0, 0};
    LegendFont = {"ARIAL", 9.75F, 0, 0};
    LabelFont = {"ARIAL", 9.75F, 0, 0};
    AxisTitleFont = {"ARIAL", 12, 0, 0};
}

namespace {

void GetPieFields(PieOptionsForm& form, const GraphState& s) {
    form.Sectors.Assign(GlyphEntries(s.GlyphParams, s.GlyphParamCount, &s.GlyphListA, &s.GlyphListB));
    form.Unit = s.UnitCode - 1;
    form.Label = s.LabelField;
    form.Legend = s.ShowLegend != 0;
    form.PropPar = TrimBlanks(s.PropParameter);
    form.MaxValue = AutoNumberText(s.PropEnd);
    GetTitleLayoutAndFonts(form, s);
    form.LabelFont = s.LabelFont;
}

}  // namespace

void InitGraphstate(PieOptionsForm& form, const StoredGraphState& record) {
    const RestoredDefaults r = RestoreDefaults(record);
    GetPieFields(form, r.State);
}

void GetGraphstate(PieOptionsForm& form, const GraphState& state) {
    GetPieFields(form, state);
    form.Title = state.Title.Text;
    form.AxisTitleFont = state.AxisTitleFont;
}

void WritePieForm(const PieOptionsForm& form, GraphState& state, const std::string& title) {
    const std::vector<ListEntry>& sectors = form.Sectors.Entries();
    const int n = std::min<int>(static_cast<int>(sectors.size()), GlyphListUpper);
    for (int i = 1; i <= n; ++i) {
        const ListEntry& e = sectors[static_cast<std::size_t>(i - 1)];
        state.GlyphParams[static_cast<std::size_t>(i)] = Parindex(std::string_view(e.Name));
        state.GlyphListA[static_cast<std::size_t>(i)] = e.Pattern;
        state.GlyphListB[static_cast<std::size_t>(i)] = e.Color;
    }
    state.GlyphParamCount = static_cast<std::int16_t>(n);
    state.PropEnd = AutoBoxNumber(form.MaxValue, AutoValue);
    state.UnitCode = static_cast<std::int16_t>(form.Unit + 1);
    state.LabelField = static_cast<std::int16_t>(form.Label);
    state.ShowLegend = Flag(form.Legend);
    state.PropParameter = TrimBlanks(form.PropPar);
    WriteTitleAndFonts(form, state, title);
    state.AxisTitleFont = form.AxisTitleFont;
    state.LabelFont = form.LabelFont;
}

GlyphApplySteps PieApplySteps(const PieOptionsForm& form) {
    return {"PIE", "Refresh_Pie", [](GraphState& s) { s.SymbolMode = 7; },
            [&form](GraphState& s, GraphAxis&, GraphAxis&, const std::string& title) { WritePieForm(form, s, title); }};
}

GlyphExitButtons PieExitButtons(const PieOptionsForm& form, const OptionDialogFrame& frame, int sampleGraphs) {
    return EnableExitButtons(frame, sampleGraphs, !form.Sectors.Empty());
}

BoxLeave LeavePieMaxValue(std::string_view text, const std::string& oldText) {
    if (IsAutoText(text)) return AcceptLeave("Auto");
    const BoxLeave r = LeaveNumberBox(text, oldText);
    if (r.Refused || BoxNumber(r.Text, 0) < 0)
        return RefuseLeave(oldText, "The maximum is \"Auto\" or a number of 0 or more.");
    return r;
}

BoxLeave LeavePiePropPar(std::string_view text, const std::string& oldText) {
    BoxLeave r = LeavePropParameterBox(text, oldText);
    r.Beep = r.Refused;
    return r;
}

}  // namespace tembrel
