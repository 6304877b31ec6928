/*
 * Runs the preparations through the caller's step object and sets the shared YShift, from which
 * the background drawing later derives its X axis line.
 */
#include "diagrams/CartesianRedraw.h"

#include "graph/Checked.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphTables.h"
#include "graph/PlotLayout.h"

namespace tembrel {

void BeginCartesianRedraw(std::string_view device, int graph, RedrawSteps& step) {
    step([&] { At(graphTables().GraphStates, graph).RedrawEnabled = -1; });
    step([&] { Drawing().YShift = GetYShift(device, graph); });
    if (device != "SCREEN") return;
    step([&] {
        // A graph without a picture skips only the clearing; DimScreenAxis still runs.
        if (GraphPicture* picture = Drawing().pictures.Find(graph)) picture->Clear();
        DimScreenAxis(graph);
    });
}

}  // namespace tembrel
