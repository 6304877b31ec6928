/*
 * Draws the sheet's page from back to front: template or titles, then plots, then legends, between
 * OpenPage and ClosePage on the shared drawing page. A flag for the whole program keeps a redraw
 * from starting inside another, because drawing a graph can lead to a new request.
 */
#include "printing/SheetComposition.h"

#include <optional>
#include <vector>

#include "graph/DrawingContext.h"
#include "graph/TextMetrics.h"
#include "platform/UserInterface.h"
#include "printing/PageTemplate.h"
#include "printing/PageTemplateDrawing.h"
#include "printing/SheetLegendDrawing.h"
#include "printing/SheetPlotsDrawing.h"
#include "printing/SheetTitles.h"

namespace tembrel {
namespace {

bool composing = false;

// Holds the flag for one redraw and clears it on any way out, an exception included. A copy would
// clear it too early, hence none is allowed.
class Composing {
public:
    Composing() { composing = true; }
    ~Composing() { composing = false; }
    Composing(const Composing&) = delete;
    Composing& operator=(const Composing&) = delete;
};

// The X length of the first plot of the graph on the sheet.
std::optional<float> PlotLength(const Sheet& sheet, int graph) {
    // A graph placed twice gives the length of its first plot; one with only a legend gives
    // nothing.
    for (const SheetPlot& plot : sheet.Plots)
        if (plot.Graph == graph) return plot.XLength;
    return std::nullopt;
}

class Composer final : public SheetComposer {
public:
    // Without the qualification this would call itself for ever.
    void RefreshSheet(SheetSession& session) override { tembrel::RefreshSheet(session); }
};

}  // namespace

void RefreshSheet(SheetSession& session) {
    if (composing || !PreviewWindow().PreviewShown()) return;
    // Declared before the scope, so it is destroyed after it and requests made while the scope
    // ends are still turned away.
    Composing guard;
    RedrawScope scope;
    PageSurface& page = Drawing().page;
    page.setup = PageSetupOf(session.sheet().Page);
    page.OpenPage();
    Template* chosen = session.templates().chosenTemplate();
    // The "none" template draws the free titles too, but its mBorder then decides the flag, which
    // is true when no template is chosen.
    if (chosen && !IsNoTemplate(chosen->mName)) DrawTemplate(*chosen, page, Metrics());
    else PlotTitles(session.sheet(), chosen == nullptr || chosen->mBorder != 0);
    {
        BusyPointer busy;
        DrawPreview(session.sheet());
        // Comes after the plots, whose drawing may close graphs, and before the legends, so that
        // none is drawn for a graph that went.
        session.plots().DropGoneGraphs();
        const Sheet& sheet = session.sheet();
        // A copy, since drawing may change the sheet's own list during the loop.
        const std::vector<SheetLegend> legends = sheet.Legends;
        for (const SheetLegend& legend : legends) PlotSheetLegend(legend, PlotLength(sheet, legend.Graph));
    }
    page.ClosePage();
}

std::unique_ptr<SheetComposer> MakeSheetComposer() { return std::make_unique<Composer>(); }

}  // namespace tembrel
