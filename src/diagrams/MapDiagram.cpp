#include "diagrams/MapDiagram.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "diagrams/BaseMap.h"
#include "diagrams/CartesianAxes.h"
#include "diagrams/CartesianRedraw.h"
#include "graph/AxisRange.h"
#include "graph/AxisTransforms.h"
#include "graph/Checked.h"
#include "graph/DrawingContext.h"
#include "graph/GraphTables.h"
#include "graph/LegendDrawing.h"
#include "graph/PlotLayout.h"
#include "graph/PlotTitles.h"
#include "graph/PointDrawing.h"
#include "graph/ProportionalSymbols.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

bool HasRange(const GraphAxis& a) { return static_cast<double>(a.End) - a.Start > 0; }

void StepAtAuto(GraphAxis& a) {
    if (a.MajorStep == -999) a.MajorStep = ToSingle((static_cast<double>(a.End) - a.Start) / 5);
}

// On the window: both axes laid out, then shortened to the map's ratio within the window.
void LayOutOnWindow(int graph) {
    const GraphPicture* picture = Drawing().pictures.Find(graph);
    if (!picture) return;
    GraphAxis& x = At(graphTables().XAxes, graph);
    GraphAxis& y = At(graphTables().YAxes, graph);
    const double ratio = (static_cast<double>(x.End) - x.Start) / (static_cast<double>(y.End) - y.Start);
    const MapAxisLengths lengths = MapScreenLengths(picture->geometry.scaleWidth, picture->geometry.scaleHeight, ratio);
    x.Length = lengths.x;
    y.Length = lengths.y;
}

}  // namespace

MapAxisLengths MapScreenLengths(float width, float height, double ratio) {
    const double s = std::min(width, height);
    // The layout leaves s/6 left and s/5 below the plot, and 0.4 s in all across each way.
    const double longestX = std::max(0.0, width - 0.4 * s), longestY = std::max(0.0, height - 0.4 * s);
    if (!(ratio > 0) || !std::isfinite(ratio)) return {static_cast<float>(0.6 * s), static_cast<float>(0.6 * s)};
    const double x = std::min(longestX, longestY * ratio);
    return {static_cast<float>(x), static_cast<float>(x / ratio)};
}

void Refresh_Map(std::string_view device, int graph) {
    const RedrawScope redraw;
    RedrawSteps step("Refresh_Map", OnFailure::Report);
    GraphTables& t = graphTables();
    BeginCartesianRedraw(device, graph, step);
    AutoAxis(graph, AxisLetter::X, t.PlotPoints, step.procedure(), AutoAxisRule::Map);
    AutoAxis(graph, AxisLetter::Y, t.PlotPoints, step.procedure(), AutoAxisRule::Map);
    bool ranged = false;
    step([&] { ranged = HasRange(At(t.XAxes, graph)) && HasRange(At(t.YAxes, graph)); });
    if (!ranged) {
        ui().MsgBox("Axes end < axes start", mb::Exclamation, std::string(ProductName) + " ERROR");
        return;
    }
    step([&] {
        StepAtAuto(At(t.XAxes, graph));
        StepAtAuto(At(t.YAxes, graph));
    });
    step([&] {
        const int mode = At(t.GraphStates, graph).SymbolMode;
        if (mode == 1 || mode == 2) SetPropPar(graph, At(t.PlotPoints, graph));
    });
    if (device == "SCREEN") step([&] { LayOutOnWindow(graph); });
    step([&] {
        GraphAxis& x = At(t.XAxes, graph);
        x.Scale = ToSingle(Divide(static_cast<double>(x.End) - x.Start, x.Length));
        At(t.YAxes, graph).Scale = x.Scale;
    });
    step([&] {
        if (At(t.GraphStates, graph).ShowFrame != 0) Prepare_Scatter(device, graph);
        else PrintPlotTitle(device, graph);
    });
    step([&] {
        if (At(t.GraphStates, graph).ShowLegend != 0) PlotLegend(device, graph);
    });
    const BusyPointer busy;
    step([&] {
        const std::string drawing = FindBaseMapDrawing(At(t.GraphStates, graph).BaseMapFile);
        if (!drawing.empty()) DrawMap(device, graph, drawing);
    });
    step([&] { TransformToScreenCoordinates(device, graph, t.PlotPoints); });
    step([&] {
        int which = 2;
        PlotXY(device, t.PlotPoints, graph, which);
    });
}

}  // namespace tembrel
