#include "graph/PlotLayout.h"

#include <stdexcept>
#include <string>

#include "graph/Checked.h"
#include "graph/DrawingContext.h"
#include "graph/GraphTables.h"

namespace tembrel {
namespace {

GraphAxis& axis(std::vector<GraphAxis>& axes, int graph) { return At(axes, graph); }

// Runs each step on its own: a failing step shows its message and the next one runs.
template <class F>
void step(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        ReportDrawingError("function", "DimScreenAxis", e.what());
    }
}

}  // namespace

float GetShorterAxis(int graph) {
    try {
        const GraphPicture* picture = Drawing().pictures.Find(graph);
        if (!picture) throw std::invalid_argument("there is no graph window " + std::to_string(graph));
        const WindowGeometry& g = picture->geometry;
        return g.scaleWidth > g.scaleHeight ? g.scaleHeight : g.scaleWidth;
    } catch (const std::exception& e) {
        ReportDrawingError("Function", "GetShorterAxis", e.what());
        return 0;
    }
}

void DimScreenAxis(int graph) {
    GraphTables& t = graphTables();
    const float s = GetShorterAxis(graph);
    step([&] { axis(t.XAxes, graph).Origin = axis(t.YAxes, graph).Origin = static_cast<float>(s / 6.0); });
    step([&] {
        const GraphTitle& title = At(t.GraphStates, graph).Title;
        const double bottom = !title.Text.empty() && title.Position == 1 ? s / 4.5 : s / 5.0;
        axis(t.XAxes, graph).Bottom = axis(t.YAxes, graph).Bottom = static_cast<float>(bottom);
    });
    step([&] { axis(t.XAxes, graph).Length = axis(t.YAxes, graph).Length = static_cast<float>(0.6 * s); });
}

}  // namespace tembrel
