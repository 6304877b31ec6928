#include "diagrams/SchoellerOptionsForm.h"

#include <algorithm>
#include <cmath>

#include "base/ByteCodec.h"
#include "base/ByteCodec.h"
#include "chemistry/ParameterCodes.h"
#include "chemistry/ParameterListText.h"
#include "database/SettingsRecords.h"
#include "database/UnitFactor.h"
#include "graph/GraphTables.h"

namespace tembrel {

namespace {

std::string ConcentrationTitle(int unitCode) {
    const bool known = unitCode >= 1 && unitCode < static_cast<int>(UnitNames.size());
    return std::string("Concentration (") + (known ? UnitNames[static_cast<std::size_t>(unitCode)] : "") + ")";
}

void GetSwitches(SchoellerOptionsForm& form, const GraphState& s) {
    form.Legend = s.ShowLegend != 0;
    form.Symbols = s.ShowSymbols != 0;
    form.Grid = s.ShowGrid != 0;
    form.SelectedOnly = s.SelectedOnly != 0;
    form.Unit = s.UnitCode - 1;
    form.Position = s.Title.Position;
    form.Alignment = s.Title.Alignment;
    form.Shift = BoxNumberText(s.Title.Shift);
    form.LegendFont = s.LegendFont;
    form.AxisTitleFont = s.AxisTitleFont;
    form.TitleFont = s.TitleFont;
    form.TickLabelFont = s.TickLabelFont;
}

int ElementCount() { return std::max(0, static_cast<int>(Settings().CurrentSettings.SchoellerParamCount)); }

// The graph's applied codes 1 .. X End.
std::vector<std::int32_t> AppliedCodes(int graph) {
    const GraphTables& t = graphTables();
    std::vector<std::int32_t> codes(1, 0);
    if (graph < 1 || graph > t.SlotCount()) return codes;
    const auto& row = t.SchoellerElements[static_cast<std::size_t>(graph)];
    if (row.empty()) return codes;
    const auto end = static_cast<std::size_t>(std::clamp(std::lround(t.XAxes[static_cast<std::size_t>(graph)].End), 0L,
                                                         static_cast<long>(row.size()) - 1));
    codes.insert(codes.end(), row.begin() + 1, row.begin() + 1 + static_cast<std::ptrdiff_t>(end));
    return codes;
}

}  // namespace

SchoellerOptionsForm::SchoellerOptionsForm() {
    Grid = true;
    Y.Log = true;
    Y.MTicks = "1";
    TitleFont = {"ARIAL", 12, -1, 0};
    TickLabelFont = {"ARIAL", 8.25F, 0, 0};
    LegendFont = {"ARIAL", 9.75F, 0, 0};
    AxisTitleFont = {"ARIAL", 9.75F, 0, 0};
}

void InitGraphstate(SchoellerOptionsForm& form, const StoredGraphState& record) {
    const RestoredDefaults r = RestoreDefaults(record);
    std::string list = CutAtNul(record.SchoellerList.bytes());
    int count = 0;
    GetElNumb(list, count);
    std::vector<std::string> names;
    std::vector<int> codes;
    std::vector<ListEntry> entries;
    if (count > 0) {
        FillParameterArr(count, list, names, codes);
        for (std::size_t i = 1; i < names.size(); ++i) entries.push_back({names[i]});
    }
    form.Elements.Assign(std::move(entries));
    form.Y.Format = form.Y.LTicks = "Auto";
    form.Y.MTicks = "1";
    GetSwitches(form, r.State);
    form.Y.Title = TrimBlanks(r.YAxis.Title);
    form.Y.Log = r.YAxis.IsLog != 0;
}

void GetGraphstate(SchoellerOptionsForm& form, int graph, const GraphState& state, const GraphAxis&,
                   const GraphAxis& yAxis) {
    GetAxisForm(form.Y, yAxis);
    std::vector<ListEntry> entries;
    const std::vector<std::int32_t> codes = AppliedCodes(graph);
    for (std::size_t k = 1; k < codes.size(); ++k)
        if (std::optional<std::string> label = KnownElLabel(codes[k])) entries.push_back({std::move(*label)});
    form.Elements.Assign(std::move(entries));
    GetSwitches(form, state);
    form.Title = state.Title.Text;
}

void WriteSchoellerForm(const SchoellerOptionsForm& form, int graph, GraphState& state, GraphAxis& xAxis,
                        GraphAxis& yAxis) {
    auto& row = graphTables().SchoellerElements[static_cast<std::size_t>(graph)];
    const std::vector<ListEntry>& entries = form.Elements.Entries();
    int taken = 0;
    const int most = std::min<int>(ElementCount(), static_cast<int>(row.size()) - 1);
    while (taken < most && static_cast<std::size_t>(taken) < entries.size() &&
           !TrimBlanks(entries[static_cast<std::size_t>(taken)].Name).empty()) {
        row[static_cast<std::size_t>(taken) + 1] = Parindex(std::string_view(entries[static_cast<std::size_t>(taken)].Name));
        ++taken;
    }
    xAxis.Start = 1;
    xAxis.End = static_cast<float>(taken);
    const int unitCode = form.Unit + 1;
    WriteAxisForm(form.Y, yAxis, unitCode);
    if (TrimBlanks(form.Y.Title).empty()) yAxis.Title = ConcentrationTitle(unitCode);
    state.ConnectLines = -1;
    state.ShowLegend = Flag(form.Legend);
    state.ShowGrid = Flag(form.Grid);
    state.ShowSymbols = Flag(form.Symbols);
    state.SelectedOnly = Flag(form.SelectedOnly);
    state.UnitCode = static_cast<std::int16_t>(unitCode);
    state.Title = {form.Title, static_cast<std::int16_t>(form.Position), static_cast<std::int16_t>(form.Alignment),
                   BoxNumber(form.Shift, 1)};
    state.TitleFont = form.TitleFont;
    state.TickLabelFont = form.TickLabelFont;
    state.LegendFont = form.LegendFont;
    state.AxisTitleFont = form.AxisTitleFont;
}

OptionApplySteps SchoellerApplySteps(const SchoellerOptionsForm& form, const OptionDialogFrame& frame) {
    return {"SCHOELLER", [&form] { return SchoellerApplyEnabled(form) && CheckAxisLimits(form.Y, form.Y); },
            [&form, &frame](GraphState& s, GraphAxis& x, GraphAxis& y, IonSet&) {
                WriteSchoellerForm(form, frame.GraphStateID, s, x, y);
            },
            [](const GraphState&) { return std::string("Refresh_Schoeller"); }};
}

void ChangeSchoellerUnit(SchoellerOptionsForm& form, int index) {
    form.Unit = index;
    form.Y.Start = form.Y.End = "Auto";
    form.Y.Title = ConcentrationTitle(index + 1);
}

void SetSchoellerLog(SchoellerOptionsForm& form, bool log) {
    form.Y.Log = log;
    form.Y.Start = form.Y.End = form.Y.LTicks = "Auto";
}

BoxLeave LeaveSchoellerBox(SchoellerOptionsForm& form, AxisBox box, std::string_view text, const std::string& oldText) {
    if (box != AxisBox::Start && box != AxisBox::End) return LeaveAxisBox(form.Y, box, text, oldText);
    const bool end = box == AxisBox::End;
    BoxLeave r = LeaveRangeBox(text, oldText);
    if (!r.Refused && r.Text != "Auto" && BoxNumber(r.Text, 0) <= 0 && (end || form.Y.Log))
        r = RefuseLeave(oldText, end ? "The axis ends above 0." : "A logarithmic axis starts above 0.", true);
    if (!r.Refused) (end ? form.Y.End : form.Y.Start) = r.Text;
    return r;
}

std::string SchoellerDefaultList(int graph) {
    std::string text;
    BuildSchoellerParstring(AppliedCodes(graph), text);
    return text;
}

}  // namespace tembrel
