// The grid of the automatic layout: its boxes, the suggestion from the number of plots, and the
// layout itself, which runs at once after plots are added and otherwise with the next redraw
// once the Auto dialog asked for it.
#include <cmath>

#include "base/LocaleSettings.h"
#include "base/NumberFormat.h"
#include "base/NumberText.h"
#include "graph/GraphTables.h"
#include "platform/UserInterface.h"
#include "printing/SheetLayout.h"
#include "printing/SheetSession.h"

namespace tembrel {

namespace {

double& gridField(AutoGrid& grid, GridBox box) {
    switch (box) {
    case GridBox::Cols: return grid.Cols;
    case GridBox::Rows: return grid.Rows;
    case GridBox::ColSpacing: return grid.ColSpacing;
    case GridBox::RowSpacing: break;
    }
    return grid.RowSpacing;
}

float autoYLength(const SheetPlot& plot, float cell) {
    const GraphTables& t = graphTables();
    if (plot.Graph < 1 || plot.Graph > t.SlotCount()) return cell;
    const auto g = static_cast<std::size_t>(plot.Graph);
    return FollowingYLength(t.GraphStates[g].DiagramType, cell, t.XAxes[g], t.YAxes[g]).value_or(cell);
}

}  // namespace

std::optional<double> GridBoxNumber(GridBox box, std::string_view text) {
    std::optional<double> n = ReadUserNumber(text, CurrentLocale().decimalSeparator);
    if (!n || !std::isfinite(*n)) return std::nullopt;
    // No grid has fewer than one column or row.
    if ((box == GridBox::Cols || box == GridBox::Rows) && *n < 1) return std::nullopt;
    return n;
}

bool SheetSession::SetGridBox(GridBox box, std::string_view text) {
    const std::optional<double> n = GridBoxNumber(box, text);
    if (!n) return false;
    gridField(sheet_.Grid, box) = *n;
    gridTexts_[static_cast<std::size_t>(box)] = FormatNumber(*n, "");
    return true;
}

void SheetSession::SuggestGrid() {
    const GridCount g = tembrel::SuggestGrid(sheet_.Plots.size(), sheet_.Page.Orientation);
    sheet_.Grid.Cols = g.Cols;
    sheet_.Grid.Rows = g.Rows;
    gridTexts_[static_cast<std::size_t>(GridBox::Cols)] = FormatNumber(g.Cols, "");
    gridTexts_[static_cast<std::size_t>(GridBox::Rows)] = FormatNumber(g.Rows, "");
}

void SheetSession::AutoPositionPlots() {
    if (sheet_.Plots.empty()) return;
    LayOutPlots();
    Redraw();
}

bool SheetSession::LayOutPlots() {
    sheet_.AutoPos = false;
    if (sheet_.Plots.empty()) return true;
    const PrintableArea area = PrintableSize(sheet_.Page);
    // Margins that leave no page were reported when they were chosen.
    if (area.Width <= 0 || area.Height <= 0) return false;
    const std::optional<GridLayout> layout = ComputeGridLayout(sheet_.Grid, area);
    if (!layout) {
        Message(
            "The plots cannot be laid out on this grid: its spacings leave no room for a plot on the "
            "printable area of the page. The plots stay where they are.",
            mb::Exclamation);
        return false;
    }
    PlaceOnGrid(*layout, sheet_.Grid, sheet_.Plots, autoYLength);
    boxTexts_[static_cast<std::size_t>(PlacementBox::X0)] = FormatSingle(static_cast<float>(layout->X), "");
    boxTexts_[static_cast<std::size_t>(PlacementBox::Y0)] = FormatSingle(static_cast<float>(layout->Y), "");
    return true;
}

bool SheetSession::AutoPositionDone(bool ok, const std::array<std::string, 4>& texts) {
    if (!ok) return true;
    for (std::size_t b = 0; b < texts.size(); ++b)
        if (!GridBoxNumber(static_cast<GridBox>(b), texts[b])) return false;
    for (std::size_t b = 0; b < texts.size(); ++b) SetGridBox(static_cast<GridBox>(b), texts[b]);
    sheet_.AutoPos = true;
    Redraw();
    if (!sheet_.Plots.empty()) {
        SetCurrentPlot(0);
        NotifyChanged();
    }
    return true;
}

}  // namespace tembrel
