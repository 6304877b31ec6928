/*
 * Maintains the list of graphs that can be placed and the plots on the sheet, which refer to
 * graphs by slot number in the shared graph tables. Slots can be freed at any time, so numbers are
 * checked again before use. Selection is a flag on each plot, while the current plot is a single
 * index, -1 for none, whose place the Axis boxes show; the two change independently. Adding or
 * removing plots also suggests a new grid and notifies the session's listeners.
 */
#include "printing/SheetPlots.h"

#include <algorithm>

#include "base/ByteCodec.h"
#include "graph/GraphCaption.h"
#include "graph/GraphTables.h"
#include "graph/GraphWindows.h"
#include "platform/UserInterface.h"
#include "printing/SheetLayout.h"
#include "printing/SheetSession.h"

namespace tembrel {

namespace {

bool graphGone(int graph) {
    const GraphTables& t = graphTables();
    // Slots count from 1, and the range tests come first so that a bad number never indexes the
    // table.
    return graph < 1 || graph > t.SlotCount() || !SlotInUse(t.GraphStates[static_cast<std::size_t>(graph)]);
}

// Erases the entries whose graph is gone; the current index follows its entry, or becomes -1.
template <class T>
bool eraseGone(std::vector<T>& entries, int& current, int (*graphOf)(const T&)) {
    // With graphs 4, 5 and 6 listed, current index 2 and graph 5 gone, graph 6 moves to index 1
    // and current becomes 1.
    std::vector<T> kept;
    int newCurrent = -1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (graphGone(graphOf(entries[i]))) continue;
        if (static_cast<int>(i) == current) newCurrent = static_cast<int>(kept.size());
        kept.push_back(std::move(entries[i]));
    }
    // Must be worked out before the move, which gives entries the size of kept.
    const bool dropped = kept.size() != entries.size();
    entries = std::move(kept);
    current = newCurrent;
    return dropped;
}

int plotGraph(const SheetPlot& p) { return p.Graph; }
int legendGraph(const SheetLegend& l) { return l.Graph; }

// The -1 that stands for no current plot is never valid, so callers can pass CurrentPlot as it is.
bool validIndex(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

}  // namespace

Sheet& SheetPlots::sheet() const { return session_.sheet(); }

std::string SheetPlots::GraphListCaption(int graph) {
    // A caption held by the open window wins; otherwise one is built from the tables, and a number
    // outside them gives an empty text.
    if (GraphWindow* w = graphWindows().Window(graph); w != nullptr && !w->Caption().empty()) return w->Caption();
    const GraphTables& t = graphTables();
    if (graph < 1 || graph > t.SlotCount()) return {};
    const auto g = static_cast<std::size_t>(graph);
    return GraphCaption(t.GraphStates[g], t.XAxes[g], t.YAxes[g], t.IonSets[g], graph).value_or(std::string());
}

void SheetPlots::SelectAvailablePlot(int index, bool selected) {
    if (validIndex(index, available_.size())) available_[static_cast<std::size_t>(index)].Selected = selected;
}

void SheetPlots::FillAvailablePlots() {
    available_.clear();
    const GraphTables& t = graphTables();
    for (int g = 1; g <= t.SlotCount(); ++g)
        if (SlotInUse(t.GraphStates[static_cast<std::size_t>(g)])) available_.push_back({g, true});
    // The result has to be caught here: Redraw drops gone graphs too, but discards whether any
    // went.
    const bool dropped = DropGoneGraphs();
    session_.legends().FillAvailableLegends();
    if (dropped) {
        session_.Redraw();
        session_.autoLayout().SuggestGrid();
    }
    // Needed even without a redraw, since the available list has been rebuilt.
    session_.NotifyChanged();
}

bool SheetPlots::DropGoneGraphs() {
    // Two separate statements, because joining the calls with || would skip the legends whenever a
    // plot was dropped.
    const bool plots = eraseGone(sheet().Plots, sheet().CurrentPlot, &plotGraph);
    const bool legends = eraseGone(sheet().Legends, sheet().CurrentLegend, &legendGraph);
    return plots || legends;
}

void SheetPlots::AddSelectedPlots() {
    const std::size_t before = sheet().Plots.size();
    // The available list may be older than the tables, so each graph is checked again. A graph
    // already on the sheet gets a further plot.
    for (const AvailablePlot& a : available_)
        if (a.Selected && !graphGone(a.Graph)) sheet().Plots.push_back(SheetPlot{a.Graph});
    if (sheet().Plots.size() == before) return;
    session_.legends().FillAvailableLegends();
    session_.autoLayout().SuggestGrid();
    // Margins decide the printable area, so they are copied before the plots are positioned.
    session_.pageSetup().ApplyMargins();
    // The new last plot is selected before the page is drawn, so that page and list agree.
    sheet().Plots.back().Selected = true;
    sheet().CurrentPlot = static_cast<int>(sheet().Plots.size()) - 1;
    session_.autoLayout().AutoPositionPlots();
    // Follows the positioning, so that the boxes show the place the plot was given.
    showCurrentPlot();
    session_.NotifyChanged();
}

void SheetPlots::RemoveSelectedPlot(int index) {
    if (!validIndex(index, sheet().Plots.size())) return;
    sheet().Plots.erase(sheet().Plots.begin() + index);
    int& current = sheet().CurrentPlot;
    // Keeps current on the same plot: removing index 1 turns a current 3 into 2, while removing
    // index 3 leaves a current 1 alone. This is settled before Redraw, which works on the sheet as
    // it stands.
    if (current == index) current = -1;
    else if (current > index) --current;
    session_.Redraw();
    session_.autoLayout().SuggestGrid();
    session_.NotifyChanged();
}

void SheetPlots::RemoveCurrentPlot() { RemoveSelectedPlot(sheet().CurrentPlot); }

void SheetPlots::SelectPlot(int index, bool selected) {
    if (validIndex(index, sheet().Plots.size())) sheet().Plots[static_cast<std::size_t>(index)].Selected = selected;
}

void SheetPlots::SetCurrentPlot(int index) {
    // An index out of range clears the current plot, and the Axis boxes then keep their texts.
    sheet().CurrentPlot = validIndex(index, sheet().Plots.size()) ? index : -1;
    showCurrentPlot();
}

bool SheetPlots::AnySelectedPlot() const {
    return std::any_of(sheet().Plots.begin(), sheet().Plots.end(), [](const SheetPlot& p) { return p.Selected; });
}

AxisFrameState SheetPlots::AxisFrame() const {
    AxisFrameState state;
    // Enabled depends on any selected plot, but the Y Length state on the current one, which need
    // not be selected.
    state.Enabled = AnySelectedPlot();
    if (validIndex(sheet().CurrentPlot, sheet().Plots.size())) {
        const int graph = sheet().Plots[static_cast<std::size_t>(sheet().CurrentPlot)].Graph;
        if (!graphGone(graph))
            state.YLengthEnabled =
                !YLengthFollowsX(graphTables().GraphStates[static_cast<std::size_t>(graph)].DiagramType);
    }
    return state;
}

void SheetPlots::AxisFrameClicked() {
    if (!AxisFrame().Enabled) Message("Please select a plot in the Selected Plots list", mb::Exclamation);
}

void SheetPlots::Sheetclick(long x, long y) {
    const auto px = static_cast<double>(x);
    const auto py = static_cast<double>(y);
    bool hit = false;
    for (std::size_t i = 0; i < sheet().Plots.size(); ++i) {
        SheetPlot& p = sheet().Plots[i];
        // Compared in twips, as the page measures, edges excluded.
        const double left = static_cast<double>(p.X0) * TwipsPerCm;
        const double bottom = static_cast<double>(p.Y0) * TwipsPerCm;
        const double right = (static_cast<double>(p.X0) + p.XLength) * TwipsPerCm;
        const double top = (static_cast<double>(p.Y0) + p.YLength) * TwipsPerCm;
        // There is no early exit: where plots overlap, each one under the point is toggled and the
        // last in the list becomes current, even if the click deselected it. A point on the edge
        // shared by two adjoining plots hits neither.
        if (!(left < px && px < right && bottom < py && py < top)) continue;
        p.Selected = !p.Selected;
        sheet().CurrentPlot = static_cast<int>(i);
        hit = true;
    }
    if (!hit) return;
    showCurrentPlot();
    session_.NotifyChanged();
}

void SheetPlots::showCurrentPlot() {
    const Sheet& s = sheet();
    if (validIndex(s.CurrentPlot, s.Plots.size()))
        session_.placement().ShowPlot(s.Plots[static_cast<std::size_t>(s.CurrentPlot)]);
}

}  // namespace tembrel
