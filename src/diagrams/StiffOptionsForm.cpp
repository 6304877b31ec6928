#include "diagrams/StiffOptionsForm.h"

#include <algorithm>

#include "chemistry/ParameterCodes.h"
#include "diagrams/RadialOptionsForm.h"

namespace tembrel {

namespace {

constexpr float AutoValue = -999.0F;

void GetRows(StiffOptionsForm& form, const GraphState& s) {
    form.Cations.Assign(GlyphEntries(s.GlyphListA, s.GlyphParamCount));
    form.Anions.Assign(GlyphEntries(s.GlyphListB, s.GlyphParamCount));
}

}  // namespace

StiffOptionsForm::StiffOptionsForm() {
    Legend = true;
    TitleFont = {"ARIAL", 12, -1, 0};
    TickLabelFont = {"ARIAL", 8.25F, 0, 0};
    LegendFont = {"ARIAL", 9.75F, 0, 0};
}

void InitGraphstate(StiffOptionsForm& form, const StoredGraphState& record) {
    const RestoredDefaults r = RestoreDefaults(record);
    form.Legend = r.State.ShowLegend != 0;
    form.ShowXAxis = r.State.LabelField != 0;
    form.Ticks = form.MaxConcentration = "Auto";
    GetRows(form, r.State);
    form.FillColor = r.State.GlyphFillColor;
    form.Pattern = r.State.GlyphFillStyle;
    GetTitleLayoutAndFonts(form, r.State);
}

void GetGraphstate(StiffOptionsForm& form, const GraphState& state, const GraphAxis& xAxis) {
    form.Legend = state.ShowLegend != 0;
    form.ShowXAxis = state.LabelField != 0;
    form.Ticks = BoxNumberText(xAxis.MajorStep);
    const std::string maximum = BoxNumberText(xAxis.End);
    // The box's change rule runs only when its text changes.
    if (maximum != form.MaxConcentration) form.Ticks = "Auto";
    form.MaxConcentration = maximum;
    GetRows(form, state);
    form.FillColor = state.GlyphFillColor;
    form.Pattern = state.GlyphFillStyle;
    form.Title = state.Title.Text;
    GetTitleLayoutAndFonts(form, state);
}

void WriteStiffForm(const StiffOptionsForm& form, GraphState& state, GraphAxis& xAxis, GraphAxis& yAxis,
                    const std::string& title) {
    const std::vector<ListEntry>& cations = form.Cations.Entries();
    const std::vector<ListEntry>& anions = form.Anions.Entries();
    const int n = std::min<int>(static_cast<int>(cations.size()), GlyphListUpper);
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        state.GlyphListA[k] = Parindex(std::string_view(cations[k - 1].Name));
        state.GlyphListB[k] = k - 1 < anions.size() ? Parindex(std::string_view(anions[k - 1].Name)) : 0;
    }
    state.GlyphFillColor = form.FillColor;
    state.GlyphFillStyle = static_cast<std::int16_t>(form.Pattern);
    state.GlyphParamCount = static_cast<std::int16_t>(n);
    if (IsAutoLimit(form.MaxConcentration)) {
        xAxis.Start = xAxis.End = AutoValue;
    } else {
        const float maximum = BoxNumber(form.MaxConcentration, AutoValue);
        xAxis.Start = -maximum;
        xAxis.End = maximum;
    }
    xAxis.MajorStep = AutoBoxNumber(form.Ticks, AutoValue);
    state.ShowLegend = Flag(form.Legend);
    state.LabelField = form.ShowXAxis ? 1 : 0;
    yAxis.Start = 0;
    yAxis.End = static_cast<float>(n);
    WriteTitleAndFonts(form, state, title);
}

GlyphApplySteps StiffApplySteps(const StiffOptionsForm& form) {
    return {"STIFF", "Refresh_Stiff", {},
            [&form](GraphState& s, GraphAxis& x, GraphAxis& y, const std::string& title) {
                WriteStiffForm(form, s, x, y, title);
            }};
}

GlyphExitButtons StiffExitButtons(const StiffOptionsForm& form, const OptionDialogFrame& frame, int sampleGraphs) {
    const bool sameLength = form.Cations.Count() == form.Anions.Count();
    const GlyphExitButtons b = EnableExitButtons(frame, sampleGraphs, sameLength && !form.Anions.Empty());
    return {b.ApplyToAll && sameLength, b.Apply, b.OK};
}

void MaxConcentrationChanged(StiffOptionsForm& form, const OptionDialogFrame& frame, std::string_view text) {
    MarkCoordsStale(frame);
    form.MaxConcentration = IsAutoText(text) ? "Auto" : std::string(text);
    form.Ticks = "Auto";
}

void TicksChanged(StiffOptionsForm& form, const OptionDialogFrame& frame, std::string_view text) {
    form.Ticks = IsAutoText(text) ? "Auto" : std::string(text);
    MarkCoordsStale(frame);
}

BoxLeave LeaveStiffMaximum(StiffOptionsForm& form, std::string_view text, const std::string& oldText) {
    if (IsAutoText(text)) return AcceptLeave(form.MaxConcentration = "Auto");
    const BoxLeave r = LeaveNumberBox(text, oldText);
    const float value = r.Refused ? 0 : BoxNumber(r.Text, 0);
    if (r.Refused || (value <= 0 && value != AutoValue))
        return RefuseLeave(oldText, "The maximum is \"Auto\" or a number above 0.");
    form.MaxConcentration = r.Text;
    return r;
}

BoxLeave LeaveStiffTicks(StiffOptionsForm& form, std::string_view text, const std::string& oldText) {
    if (IsAutoLimit(text)) return AcceptLeave(form.Ticks = "Auto");
    const BoxLeave r = LeaveNumberBox(text, oldText);
    if (r.Refused || BoxNumber(r.Text, 0) <= 0)
        return RefuseLeave(oldText, "The step between labelled ticks is a number above 0 or \"Auto\".");
    form.Ticks = r.Text;
    return r;
}

}  // namespace tembrel
