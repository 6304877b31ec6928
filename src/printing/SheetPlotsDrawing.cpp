/*
 * Draws the plots one by one by writing each plot's place into its graph's own axes in the shared
 * tables, running the diagram's redraw and putting the axes back. The tables are looked up again
 * after the redraw, because it may change them.
 */
#include "printing/SheetPlotsDrawing.h"

#include <exception>
#include <string>
#include <vector>

#include "graph/DrawingContext.h"
#include "graph/GraphTables.h"
#include "graph/RedrawDispatch.h"

namespace tembrel {
namespace {

// Turns centimetres into twips: an X0 of 2 becomes an origin of 1134.
constexpr float Cm = 567;

bool InUse(int graph) {
    const GraphTables& t = graphTables();
    return graph >= 1 && graph <= t.SlotCount() && SlotInUse(t.GraphStates[static_cast<std::size_t>(graph)]);
}

void Place(GraphAxis& axis, const SheetPlot& plot, float length) {
    axis.Origin = plot.X0 * Cm;
    axis.Bottom = plot.Y0 * Cm;
    axis.Length = length * Cm;
}

void DrawPlot(const SheetPlot& plot) {
    if (!InUse(plot.Graph)) return;
    const auto g = static_cast<std::size_t>(plot.Graph);
    GraphTables& t = graphTables();
    // Marked stale before drawing too, so that coordinates computed for the graph's window are not
    // used for the page.
    t.GraphStates[g].CoordsStale = -1;
    // Copies, not references, so they outlive a resize of the tables.
    const GraphAxis keptX = t.XAxes[g], keptY = t.YAxes[g];
    Place(t.XAxes[g], plot, plot.XLength);
    Place(t.YAxes[g], plot, plot.YLength);
    Drawing().page.state.foreColor = plot.Selected ? kRed : kBlack;
    if (const RedrawProcedure* redraw = FullRedrawOf(t.GraphStates[g].DiagramType)) {
        // The redraw may close windows and resize the tables: nothing of them is held across it.
        const RedrawProcedure call = *redraw;
        // Catching here lets the axes be restored and the remaining plots be drawn.
        try {
            call("PREVIEW", plot.Graph);
        } catch (const std::exception& e) {
            ReportDrawingError("Sub", "DrawPreview", e.what());
        }
    }
    if (!InUse(plot.Graph)) return;
    GraphTables& after = graphTables();
    after.XAxes[g] = keptX;
    after.YAxes[g] = keptY;
    after.GraphStates[g].CoordsStale = -1;
}

}  // namespace

void DrawPreview(const Sheet& sheet) {
    const std::vector<SheetPlot> plots = sheet.Plots;
    for (const SheetPlot& plot : plots) DrawPlot(plot);
    Drawing().page.state.foreColor = kBlack;
}

}  // namespace tembrel
