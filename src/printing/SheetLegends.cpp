/*
 * Keeps a list of default legends for the graphs in use and places copies of the selected ones on
 * the sheet. The sheet holds the placed legends and the index of the current one, with -1 for
 * none; the editing methods reach that legend through CurrentLegend and do nothing without it.
 * FillAvailableLegends has to run before there is anything to select or add. Adding, removing and
 * changing a flag redraw the sheet, while choosing a legend, setting its place and KeepOnPage
 * leave the redraw to the caller.
 */
#include "printing/SheetLegends.h"

#include <algorithm>
#include <cmath>

#include "base/ByteCodec.h"
#include "base/LocaleSettings.h"
#include "base/NumberText.h"
#include "database/UnitFactor.h"
#include "graph/GraphTables.h"
#include "printing/SheetSession.h"

namespace tembrel {

namespace {

// Compares exact names, so the callers trim the blanks off the type first.
bool hasNoLegend(const std::string& type) {
    return type.empty() || type == "STIFF" || type == "RADIAL" || type == "HISTOGRAM";
}

std::string unitName(int code) {
    return code >= 0 && code < static_cast<int>(UnitNames.size()) ? UnitNames[static_cast<std::size_t>(code)] : "";
}

// Flags are -1 for on and 0 for off. The proportional key starts on only when the graph has a
// parameter for it, and the unit line is added for a pie alone.
SheetLegend defaultLegend(int graph, const GraphState& state) {
    SheetLegend l;
    l.Graph = graph;
    l.Title1 = "Legend:";
    if (TrimBlanks(state.DiagramType) == "PIE") l.Title2 = "(units in " + unitName(state.UnitCode) + ")";
    l.ShowSymbols = -1;
    l.ShowLines = 0;
    l.ShowPropKey = state.PropParameter.empty() ? 0 : -1;
    l.Frame = -1;
    l.Shadow = -1;
    l.LegendFont = state.LegendFont;
    l.TitleFont = GraphFont{"ARIAL", 10, 0, 0};
    return l;
}

// The sign is tested first, because a negative index such as -1 would turn into a huge number in
// the cast.
bool validIndex(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

// Pulls a place back from the upper limits only; small or negative values stay. On an area 20 wide
// and 28 high, an X of 19.5 becomes 16 and a Y of 30 becomes 27, while an X of exactly 19 is kept.
void clamp(SheetLegend& l, PrintableArea area) {
    if (l.Y > area.Height) l.Y = static_cast<float>(area.Height - 1);
    if (l.X > area.Width - 1) l.X = static_cast<float>(area.Width - 4);
}

}  // namespace

Sheet& SheetLegends::sheet() const { return session_.sheet(); }

void SheetLegends::SelectAvailableLegend(int index, bool selected) {
    if (validIndex(index, availableLegends_.size()))
        availableLegends_[static_cast<std::size_t>(index)].Selected = selected;
}

// Rebuilds the list in slot order, so earlier selections are lost and the first entry is selected
// instead.
void SheetLegends::FillAvailableLegends() {
    availableLegends_.clear();
    const GraphTables& t = graphTables();
    for (int g = 1; g <= t.SlotCount(); ++g) {
        const GraphState& state = t.GraphStates[static_cast<std::size_t>(g)];
        if (!SlotInUse(state) || hasNoLegend(TrimBlanks(state.DiagramType))) continue;
        availableLegends_.push_back({defaultLegend(g, state), false});
    }
    if (!availableLegends_.empty()) availableLegends_.front().Selected = true;
}

// The selection stays as it was, so a second call places another set of copies at the same corner.
void SheetLegends::AddSelectedLegends() {
    const double height = PrintableSize(sheet().Page).Height;
    const std::size_t before = sheet().Legends.size();
    for (const AvailableLegend& a : availableLegends_) {
        if (!a.Selected) continue;
        SheetLegend l = a.Legend;
        // The top left corner of the printable area, inset by half a centimetre.
        l.X = 0.5f;
        l.Y = static_cast<float>(height - 0.5);
        sheet().Legends.push_back(std::move(l));
    }
    // With nothing selected, the current legend stays and no redraw is made.
    if (sheet().Legends.size() == before) return;
    SetCurrentLegend(static_cast<int>(sheet().Legends.size()) - 1);
    session_.Redraw();
}

void SheetLegends::RemoveCurrentLegend() {
    const int current = sheet().CurrentLegend;
    if (!validIndex(current, sheet().Legends.size())) return;
    sheet().Legends.erase(sheet().Legends.begin() + current);
    // The legends behind the erased one have moved down by one, so the old index would now point
    // at a neighbour.
    sheet().CurrentLegend = -1;
    session_.Redraw();
}

// An index outside the list clears the current legend instead of failing.
void SheetLegends::SetCurrentLegend(int index) {
    sheet().CurrentLegend = validIndex(index, sheet().Legends.size()) ? index : -1;
    SheetLegend* l = CurrentLegend();
    if (l == nullptr) return;
    // A pie's legend lists its sectors, never symbols or lines.
    const GraphTables& t = graphTables();
    // The slot number is checked before it indexes the states, since the legend stores it as a
    // plain number.
    if (l->Graph >= 1 && l->Graph <= t.SlotCount() &&
        TrimBlanks(t.GraphStates[static_cast<std::size_t>(l->Graph)].DiagramType) == "PIE") {
        l->ShowSymbols = 0;
        l->ShowLines = 0;
    }
}

// Works out which boxes can be used from the current legend and its graph. Without a current
// legend the defaults are returned, with Enabled false; a graph number outside the slots leaves
// the proportional key disabled.
LegendFrameState SheetLegends::LegendFrame() const {
    LegendFrameState state;
    const int current = sheet().CurrentLegend;
    if (!validIndex(current, sheet().Legends.size())) return state;
    const SheetLegend& l = sheet().Legends[static_cast<std::size_t>(current)];
    state.Enabled = true;
    state.ShadowEnabled = l.Frame != 0;
    const GraphTables& t = graphTables();
    if (l.Graph >= 1 && l.Graph <= t.SlotCount()) {
        const GraphState& g = t.GraphStates[static_cast<std::size_t>(l.Graph)];
        state.PropEnabled = !g.PropParameter.empty();
        state.SymbolsLinesEnabled = TrimBlanks(g.DiagramType) != "PIE";
    }
    return state;
}

// The pointer leads into the sheet's vector, so adding or removing legends can invalidate it;
// fetch it anew after such a change.
SheetLegend* SheetLegends::CurrentLegend() {
    const int current = sheet().CurrentLegend;
    return validIndex(current, sheet().Legends.size()) ? &sheet().Legends[static_cast<std::size_t>(current)] : nullptr;
}

bool SheetLegends::SetLegendPlace(LegendAxis axis, std::string_view text) {
    SheetLegend* l = CurrentLegend();
    const std::optional<double> n = ReadUserNumber(text, CurrentLocale().decimalSeparator);
    // The number is tested as a float because that is how it is stored: 1e40 is finite as a double
    // but too large for a float, and is refused.
    if (l == nullptr || !n || !std::isfinite(static_cast<float>(*n))) return false;
    (axis == LegendAxis::X ? l->X : l->Y) = static_cast<float>(*n);
    return true;
}

void SheetLegends::SetLegendFlag(LegendFlag flag, bool ticked) {
    SheetLegend* l = CurrentLegend();
    if (l == nullptr) return;
    const std::int16_t value = ticked ? -1 : 0;
    switch (flag) {
    case LegendFlag::Symbols: l->ShowSymbols = value; break;
    case LegendFlag::Lines: l->ShowLines = value; break;
    case LegendFlag::PropKey: l->ShowPropKey = value; break;
    case LegendFlag::Frame:
        l->Frame = value;
        // The shadow is drawn as part of the frame and goes with it. Ticking the frame again does
        // not bring the shadow back.
        if (!ticked) l->Shadow = 0;
        break;
    case LegendFlag::Shadow: l->Shadow = value; break;
    }
    session_.Redraw();
}

void SheetLegends::KeepOnPage() {
    const PrintableArea area = PrintableSize(sheet().Page);
    for (SheetLegend& l : sheet().Legends) clamp(l, area);
    for (AvailableLegend& a : availableLegends_) clamp(a.Legend, area);
}

}  // namespace tembrel
