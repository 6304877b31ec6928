/*
 * Keeps the automatic grid's numbers and box texts in step and applies the grid to the placed
 * plots. Plots are laid out either directly through AutoPositionPlots or by setting AutoPos and
 * asking for a redraw. The geometry itself comes from ComputeGridLayout and PlaceOnGrid; the sheet
 * belongs to the session and is fetched anew through sheet().
 */
#include "printing/SheetAutoLayout.h"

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

// The height for a plot whose width is one cell. A graph number outside the slots must not index
// the tables and gets a square, as does a diagram type with no height rule of its own.
float autoYLength(const SheetPlot& plot, float cell) {
    const GraphTables& t = graphTables();
    if (plot.Graph < 1 || plot.Graph > t.SlotCount()) return cell;
    const auto g = static_cast<std::size_t>(plot.Graph);
    return FollowingYLength(t.GraphStates[g].DiagramType, cell, t.XAxes[g], t.YAxes[g]).value_or(cell);
}

}  // namespace

std::optional<double> GridBoxNumber(GridBox box, std::string_view text) {
    // 0 is accepted as a spacing, while 0.5 is refused for columns and rows.
    std::optional<double> n = ReadUserNumber(text, CurrentLocale().decimalSeparator);
    if (!n || !std::isfinite(*n)) return std::nullopt;
    // No grid has fewer than one column or row.
    if ((box == GridBox::Cols || box == GridBox::Rows) && *n < 1) return std::nullopt;
    return n;
}

Sheet& SheetAutoLayout::sheet() const { return session_.sheet(); }

bool SheetAutoLayout::SetGridBox(GridBox box, std::string_view text) {
    const std::optional<double> n = GridBoxNumber(box, text);
    if (!n) return false;
    gridField(sheet().Grid, box) = *n;
    // The box shows the number as formatted here, not as typed; the enum's values are the indexes
    // of gridTexts_.
    gridTexts_[static_cast<std::size_t>(box)] = FormatNumber(*n, "");
    return true;
}

void SheetAutoLayout::SuggestGrid() {
    // Qualified because the member of the same name hides the free function. An empty sheet gives
    // 0 by 0, which GridBoxNumber would refuse but which is stored directly here.
    const GridCount g = tembrel::SuggestGrid(sheet().Plots.size(), sheet().Page.Orientation);
    sheet().Grid.Cols = g.Cols;
    sheet().Grid.Rows = g.Rows;
    gridTexts_[static_cast<std::size_t>(GridBox::Cols)] = FormatNumber(g.Cols, "");
    gridTexts_[static_cast<std::size_t>(GridBox::Rows)] = FormatNumber(g.Rows, "");
}

void SheetAutoLayout::AutoPositionPlots() {
    if (sheet().Plots.empty()) return;
    // Redraws even when the layout failed; LayOutPlots has cleared AutoPos by then, so the redraw
    // is not asked to lay out again.
    LayOutPlots();
    session_.Redraw();
}

bool SheetAutoLayout::LayOutPlots() {
    // Cleared before any return, so a grid without room is reported once and not again at each
    // redraw.
    sheet().AutoPos = false;
    if (sheet().Plots.empty()) return true;
    const PrintableArea area = PrintableSize(sheet().Page);
    // Margins that leave no page were reported when they were chosen.
    if (area.Width <= 0 || area.Height <= 0) return false;
    const std::optional<GridLayout> layout = ComputeGridLayout(sheet().Grid, area);
    if (!layout) {
        Message(
            "The plots cannot be laid out on this grid: its spacings leave no room for a plot on the "
            "printable area of the page. The plots stay where they are.",
            mb::Exclamation);
        return false;
    }
    PlaceOnGrid(*layout, sheet().Grid, sheet().Plots, autoYLength);
    session_.placement().ShowGridCorner(layout->X, layout->Y);
    return true;
}

bool SheetAutoLayout::AutoPositionDone(bool ok, const std::array<std::string, 4>& texts) {
    if (!ok) return true;
    // All four texts are checked before the first is stored, so one refused text leaves the whole
    // grid as it was.
    for (std::size_t b = 0; b < texts.size(); ++b)
        if (!GridBoxNumber(static_cast<GridBox>(b), texts[b])) return false;
    for (std::size_t b = 0; b < texts.size(); ++b) SetGridBox(static_cast<GridBox>(b), texts[b]);
    // Must be set before the redraw, which does the layout.
    sheet().AutoPos = true;
    session_.Redraw();
    // Tested after the redraw, which can drop plots whose graphs are gone.
    if (!sheet().Plots.empty()) {
        session_.plots().SetCurrentPlot(0);
        session_.NotifyChanged();
    }
    return true;
}

}  // namespace tembrel
