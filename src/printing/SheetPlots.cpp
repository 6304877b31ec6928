// The plots of the sheet: which graphs may be placed, placing and removing them, their selection
// and the click on the page.
#include <algorithm>

#include "base/ByteCodec.h"
#include "base/NumberFormat.h"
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
    return graph < 1 || graph > t.SlotCount() || !SlotInUse(t.GraphStates[static_cast<std::size_t>(graph)]);
}

// Erases the entries whose graph is gone; the current index follows its entry, or becomes -1.
template <class T>
bool eraseGone(std::vector<T>& entries, int& current, int (*graphOf)(const T&)) {
    std::vector<T> kept;
    int newCurrent = -1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (graphGone(graphOf(entries[i]))) continue;
        if (static_cast<int>(i) == current) newCurrent = static_cast<int>(kept.size());
        kept.push_back(std::move(entries[i]));
    }
    const bool dropped = kept.size() != entries.size();
    entries = std::move(kept);
    current = newCurrent;
    return dropped;
}

int plotGraph(const SheetPlot& p) { return p.Graph; }
int legendGraph(const SheetLegend& l) { return l.Graph; }

bool validIndex(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

}  // namespace

std::string SheetSession::GraphListCaption(int graph) {
    if (GraphWindow* w = graphWindows().Window(graph); w != nullptr && !w->Caption().empty()) return w->Caption();
    const GraphTables& t = graphTables();
    if (graph < 1 || graph > t.SlotCount()) return {};
    const auto g = static_cast<std::size_t>(graph);
    return GraphCaption(t.GraphStates[g], t.XAxes[g], t.YAxes[g], t.IonSets[g], graph).value_or(std::string());
}

void SheetSession::SelectAvailablePlot(int index, bool selected) {
    if (validIndex(index, available_.size())) available_[static_cast<std::size_t>(index)].Selected = selected;
}

void SheetSession::FillAvailablePlots() {
    available_.clear();
    const GraphTables& t = graphTables();
    for (int g = 1; g <= t.SlotCount(); ++g)
        if (SlotInUse(t.GraphStates[static_cast<std::size_t>(g)])) available_.push_back({g, true});
    const bool dropped = DropGoneGraphs();
    FillAvailableLegends();
    if (dropped) {
        Redraw();
        SuggestGrid();
    }
    NotifyChanged();
}

bool SheetSession::DropGoneGraphs() {
    const bool plots = eraseGone(sheet_.Plots, sheet_.CurrentPlot, &plotGraph);
    const bool legends = eraseGone(sheet_.Legends, sheet_.CurrentLegend, &legendGraph);
    return plots || legends;
}

void SheetSession::AddSelectedPlots() {
    const std::size_t before = sheet_.Plots.size();
    for (const AvailablePlot& a : available_)
        if (a.Selected && !graphGone(a.Graph)) sheet_.Plots.push_back(SheetPlot{a.Graph});
    if (sheet_.Plots.size() == before) return;
    FillAvailableLegends();
    SuggestGrid();
    ApplyMargins();
    // The new last plot is selected before the page is drawn, so that page and list agree.
    sheet_.Plots.back().Selected = true;
    sheet_.CurrentPlot = static_cast<int>(sheet_.Plots.size()) - 1;
    AutoPositionPlots();
    showPlotInBoxes();
    NotifyChanged();
}

void SheetSession::RemoveSelectedPlot(int index) {
    if (!validIndex(index, sheet_.Plots.size())) return;
    sheet_.Plots.erase(sheet_.Plots.begin() + index);
    int& current = sheet_.CurrentPlot;
    if (current == index) current = -1;
    else if (current > index) --current;
    Redraw();
    SuggestGrid();
    NotifyChanged();
}

void SheetSession::RemoveCurrentPlot() { RemoveSelectedPlot(sheet_.CurrentPlot); }

void SheetSession::SelectPlot(int index, bool selected) {
    if (validIndex(index, sheet_.Plots.size())) sheet_.Plots[static_cast<std::size_t>(index)].Selected = selected;
}

void SheetSession::SetCurrentPlot(int index) {
    sheet_.CurrentPlot = validIndex(index, sheet_.Plots.size()) ? index : -1;
    showPlotInBoxes();
}

bool SheetSession::AnySelectedPlot() const {
    return std::any_of(sheet_.Plots.begin(), sheet_.Plots.end(), [](const SheetPlot& p) { return p.Selected; });
}

AxisFrameState SheetSession::AxisFrame() const {
    AxisFrameState state;
    state.Enabled = AnySelectedPlot();
    if (validIndex(sheet_.CurrentPlot, sheet_.Plots.size())) {
        const int graph = sheet_.Plots[static_cast<std::size_t>(sheet_.CurrentPlot)].Graph;
        if (!graphGone(graph))
            state.YLengthEnabled =
                !YLengthFollowsX(graphTables().GraphStates[static_cast<std::size_t>(graph)].DiagramType);
    }
    return state;
}

void SheetSession::AxisFrameClicked() {
    if (!AxisFrame().Enabled) Message("Please select a plot in the Selected Plots list", mb::Exclamation);
}

void SheetSession::Sheetclick(long x, long y) {
    const auto px = static_cast<double>(x);
    const auto py = static_cast<double>(y);
    bool hit = false;
    for (std::size_t i = 0; i < sheet_.Plots.size(); ++i) {
        SheetPlot& p = sheet_.Plots[i];
        // Compared in twips, as the page measures, edges excluded.
        const double left = static_cast<double>(p.X0) * TwipsPerCm;
        const double bottom = static_cast<double>(p.Y0) * TwipsPerCm;
        const double right = (static_cast<double>(p.X0) + p.XLength) * TwipsPerCm;
        const double top = (static_cast<double>(p.Y0) + p.YLength) * TwipsPerCm;
        if (!(left < px && px < right && bottom < py && py < top)) continue;
        p.Selected = !p.Selected;
        sheet_.CurrentPlot = static_cast<int>(i);
        hit = true;
    }
    if (!hit) return;
    showPlotInBoxes();
    NotifyChanged();
}

void SheetSession::showPlotInBoxes() {
    if (!validIndex(sheet_.CurrentPlot, sheet_.Plots.size())) return;
    const SheetPlot& p = sheet_.Plots[static_cast<std::size_t>(sheet_.CurrentPlot)];
    boxTexts_ = {FormatSingle(p.X0, ""), FormatSingle(p.Y0, ""), FormatSingle(p.XLength, ""),
                 FormatSingle(p.YLength, "")};
    remembered_ = boxTexts_;
}

}  // namespace tembrel
