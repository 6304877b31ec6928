#include "diagrams/ScatterDiagram.h"

#include "diagrams/CartesianAxes.h"
#include "diagrams/CartesianRedraw.h"
#include "graph/AxisRange.h"
#include "graph/AxisTransforms.h"
#include "graph/Checked.h"
#include "graph/CurveDrawing.h"
#include "graph/GraphTables.h"
#include "graph/PointDrawing.h"
#include "graph/ProportionalSymbols.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

// The proportional symbols' Auto range, when the symbols follow a parameter.
void proportionalRange(int graph, RedrawSteps& step) {
    step([&] {
        GraphTables& t = graphTables();
        const int mode = At(t.GraphStates, graph).SymbolMode;
        if (mode == 1 || mode == 2) SetPropPar(graph, At(t.PlotPoints, graph));
    });
}

// The points to the device, the background, the points and the lines.
void drawOnAxes(std::string_view device, int graph, RedrawSteps& step) {
    GraphTables& t = graphTables();
    step([&] { LeaveRoomForYLabels(device, graph); });
    step([&] { TransformToScreenCoordinates(device, graph, t.PlotPoints); });
    const BusyPointer busy;
    step([&] { Prepare_Scatter(device, graph); });
    step([&] {
        int which = 2;
        PlotXY(device, t.PlotPoints, graph, which);
    });
    step([&] { PlotCurves(device, graph); });
}

// 0 to 50 percent, a labelled tick every 10 with one minor tick between, no decimals.
void fixLangelierLudwigAxis(GraphAxis& a) {
    static const std::string whole = "0";
    a.Start = 0;
    a.End = 50;
    a.MajorStep = 10;
    a.MinorTicks = 1;
    a.Format = whole;
    a.IsLog = 0;
    a.Scale = ToSingle(Divide(50, a.Length));
}

}  // namespace

void Refresh_Scatter(std::string_view device, int graph) {
    const RedrawScope redraw;
    RedrawSteps step("Refresh_Scatter", OnFailure::Report);
    BeginCartesianRedraw(device, graph, step);
    AutoAxis(graph, AxisLetter::X, graphTables().PlotPoints, step.procedure());
    AutoAxis(graph, AxisLetter::Y, graphTables().PlotPoints, step.procedure());
    proportionalRange(graph, step);
    drawOnAxes(device, graph, step);
    step([&] { At(graphTables().GraphStates, graph).CoordsStale = 0; });
}

void SetLangelierLudwigAxes(int graph) {
    GraphTables& t = graphTables();
    fixLangelierLudwigAxis(At(t.XAxes, graph));
    fixLangelierLudwigAxis(At(t.YAxes, graph));
}

void Refresh_LL(std::string_view device, int graph) {
    const RedrawScope redraw;
    RedrawSteps step("Refresh_LL", OnFailure::Report, "sub");
    BeginCartesianRedraw(device, graph, step);
    step([&] { SetLangelierLudwigAxes(graph); });
    proportionalRange(graph, step);
    drawOnAxes(device, graph, step);
}

}  // namespace tembrel
