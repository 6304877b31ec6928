#include "diagrams/RadialOptionsForm.h"

#include <algorithm>

#include "base/ByteCodec.h"
#include "chemistry/ParameterCodes.h"
#include "chemistry/Statistics.h"
#include "graph/AxisRange.h"
#include "graph/GraphTables.h"

namespace tembrel {

namespace {

constexpr float AutoValue = -999.0F;

}  // namespace

RadialOptionsForm::RadialOptionsForm() {
    Grid = true;
    Legend = false;
    TitleFont = {"ARIAL", 12, -1, 0};
    TickLabelFont = {"ARIAL", 8.25F, 0, 0};
    LegendFont = {"ARIAL", 9.75F, 0, 0};
}

bool IsAutoLimit(std::string_view text) { return IsAutoText(text) || BoxNumber(text, 0) == AutoValue; }

void InitGraphstate(RadialOptionsForm& form, const StoredGraphState& record) {
    const RestoredDefaults r = RestoreDefaults(record);
    form.Grid = r.State.ShowGrid != 0;
    form.Legend = r.State.ShowLegend != 0;
    form.FillColor = r.State.GlyphFillColor;
    form.Pattern = r.State.GlyphFillStyle;
    form.Unit = r.State.UnitCode - 1;
    form.Log = r.XAxis.IsLog != 0;
    form.Spokes.Assign(GlyphEntries(r.State.GlyphParams, r.State.GlyphParamCount));
    form.Start = form.End = form.LTicks = "Auto";
    form.Format = "Auto";
    GetTitleLayoutAndFonts(form, r.State);
}

void GetGraphstate(RadialOptionsForm& form, const GraphState& state, const GraphAxis& xAxis) {
    form.Grid = state.ShowGrid != 0;
    form.Legend = state.ShowLegend != 0;
    form.Unit = state.UnitCode - 1;
    form.LTicks = BoxNumberText(xAxis.MajorStep);
    form.Spokes.Assign(GlyphEntries(state.GlyphParams, state.GlyphParamCount));
    form.FillColor = state.GlyphFillColor;
    form.Pattern = state.GlyphFillStyle;
    form.Start = BoxNumberText(xAxis.Start);
    form.End = BoxNumberText(xAxis.End);
    form.Format = TrimBlanks(xAxis.Format);
    if (const bool log = xAxis.IsLog != 0; log != form.Log) SetRadialLog(form, log);
    form.Title = state.Title.Text;
    GetTitleLayoutAndFonts(form, state);
}

void WriteRadialForm(const RadialOptionsForm& form, GraphState& state, GraphAxis& xAxis, GraphAxis& yAxis,
                     const std::string& title) {
    const std::vector<ListEntry>& spokes = form.Spokes.Entries();
    const int n = std::min<int>(static_cast<int>(spokes.size()), GlyphListUpper);
    for (int i = 1; i <= n; ++i)
        state.GlyphParams[static_cast<std::size_t>(i)] = Parindex(std::string_view(spokes[static_cast<std::size_t>(i - 1)].Name));
    state.GlyphParamCount = static_cast<std::int16_t>(n);
    xAxis.Start = 0;
    if (IsAutoLimit(form.End)) xAxis.End = AutoValue;
    else xAxis.End = yAxis.End = BoxNumber(form.End, AutoValue);
    if (IsAutoLimit(form.Start)) xAxis.Start = AutoValue;
    else xAxis.Start = yAxis.Start = BoxNumber(form.Start, 0);
    xAxis.IsLog = Flag(form.Log);
    xAxis.MajorStep = AutoBoxNumber(form.LTicks, AutoValue);
    xAxis.Format = TrimBlanks(form.Format);
    state.ShowGrid = Flag(form.Grid);
    state.ShowLegend = Flag(form.Legend);
    state.UnitCode = static_cast<std::int16_t>(form.Unit + 1);
    state.GlyphFillColor = form.FillColor;
    state.GlyphFillStyle = static_cast<std::int16_t>(form.Pattern);
    WriteTitleAndFonts(form, state, title);
}

GlyphApplySteps RadialApplySteps(const RadialOptionsForm& form) {
    return {"RADIAL", "Refresh_Radial", {},
            [&form](GraphState& s, GraphAxis& x, GraphAxis& y, const std::string& title) {
                WriteRadialForm(form, s, x, y, title);
            }};
}

GlyphExitButtons RadialExitButtons(const RadialOptionsForm& form, const OptionDialogFrame& frame, int sampleGraphs) {
    return EnableExitButtons(frame, sampleGraphs, !form.Spokes.Empty());
}

void SetRadialLog(RadialOptionsForm& form, bool log) {
    form.Log = log;
    form.Start = log ? "Auto" : "0";
    form.End = "Auto";
}

void ChangeRadialUnit(RadialOptionsForm& form, int index) {
    form.Unit = index;
    form.Start = form.End = form.LTicks = "Auto";
}

BoxLeave LeaveRadialBox(RadialOptionsForm& form, RadialBox box, std::string_view text, const std::string& oldText) {
    switch (box) {
    case RadialBox::Start: {
        BoxLeave r = LeaveRangeBox(text, oldText);
        if (!r.Refused && form.Log && r.Text != "Auto" && BoxNumber(r.Text, 0) <= 0)
            r = RefuseLeave(oldText, "A logarithmic radius starts above 0.", true);
        if (!r.Refused) form.Start = r.Text;
        return r;
    }
    case RadialBox::End: {
        const BoxLeave r = LeaveRangeBox(text, oldText);
        if (!r.Refused) form.End = r.Text;
        return r;
    }
    case RadialBox::LTicks: {
        if (IsAutoLimit(text)) return AcceptLeave(form.LTicks = "Auto");
        const BoxLeave r = LeaveNumberBox(text, oldText);
        if (r.Refused || BoxNumber(r.Text, 0) <= 0)
            return RefuseLeave(oldText, "The step between labelled ticks is a number above 0 or \"Auto\".");
        form.LTicks = r.Text;
        return r;
    }
    }
    return AcceptLeave(std::string(text));
}

void CommonRadialRange(RadialOptionsForm& form) {
    const bool autoStart = IsAutoLimit(form.Start), autoEnd = IsAutoLimit(form.End);
    if (!autoStart && !autoEnd) return;
    float largest = 0, smallest = 1000000;
    const GraphTables& t = graphTables();
    for (int id = 1; id <= t.SlotCount(); ++id) {
        const GraphState& s = t.GraphStates[static_cast<std::size_t>(id)];
        if (!SlotInUse(s) || s.DiagramType != "RADIAL") continue;
        float maximum = 0, minimum = 0;
        Points_MaxMin(t.GlyphPoints, id, "X", maximum, minimum);
        largest = std::max(largest, maximum);
        smallest = std::min(smallest, minimum);
    }
    const int log = form.Log ? 1 : 0;
    if (autoEnd) form.End = BoxNumberText(NextToVal(largest, largest, smallest, 1, log));
    if (autoStart) form.Start = BoxNumberText(NextToVal(smallest, largest, smallest, -1, log));
}

}  // namespace tembrel
