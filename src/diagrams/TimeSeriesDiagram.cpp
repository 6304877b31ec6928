/*
 * Draws one value against the sampling day from the shared graph tables. The redraw settles the
 * axis limits first, tests them, and only then derives the date scale and step, because both come
 * from the range. Points are transformed before symbols and connecting lines use their device
 * coordinates. Work runs in separate steps, so one failure does not stop the rest, while an
 * unusable date range ends the redraw.
 */
#include "diagrams/TimeSeriesDiagram.h"

#include <cmath>
#include <string>

#include "diagrams/CartesianAxes.h"
#include "diagrams/CartesianRedraw.h"
#include "diagrams/DateTicks.h"
#include "graph/AxisRange.h"
#include "graph/AxisTransforms.h"
#include "graph/Checked.h"
#include "graph/CurveDrawing.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphWindows.h"
#include "graph/PointDrawing.h"
#include "platform/UserInterface.h"

namespace tembrel {

const char* const EmptyDateRangeText =
    "Axes end < axes start. The plotted samples need at least two different sampling dates.";

namespace {

constexpr float Auto = -999;
constexpr int NoLine = 5;

// Only a limit that equals Auto is replaced, so a limit set by the user stays. With Start -999,
// End 45000 and a smallest day of 44000, Start becomes 44000 and End is kept.
void autoDateRange(const PerGraph<PlotPoint>& points, int graph) {
    GraphAxis& x = At(graphTables().XAxes, graph);
    float most = 0, least = 0;
    Points_MaxMin(points, graph, "X", most, least);
    if (x.Start == Auto) x.Start = least;
    if (x.End == Auto) x.End = most;
}

bool drawable(int graph) {
    const GraphTables& t = graphTables();
    const GraphAxis& x = At(t.XAxes, graph);
    const GraphAxis& y = At(t.YAxes, graph);
    const bool finite =
        std::isfinite(x.Start) && std::isfinite(x.End) && std::isfinite(y.Start) && std::isfinite(y.End);
    // Samples that all share one day give End - Start = 0 and fail here, before the range is used
    // for a scale or step.
    return finite && static_cast<double>(x.End) - x.Start > 0;
}

// The graph number is set to 0 last, since the slot and the window are both looked up by it.
void refuse(int& graph) {
    ui().MsgBox(EmptyDateRangeText, mb::Exclamation, std::string(ProductName) + " ERROR");
    At(graphTables().GraphStates, graph).SlotFree = -1;
    if (GraphWindow* window = graphWindows().Window(graph)) window->Close();
    graph = 0;
}

void dateScaleAndStep(int graph) {
    GraphAxis& x = At(graphTables().XAxes, graph);
    const double range = static_cast<double>(x.End) - x.Start;
    x.Scale = ToSingle(Divide(range, x.Length));
    // The negated test also catches a step that is not a number, which a plain "< 1" would let
    // through.
    if (!(x.MajorStep >= 1)) x.MajorStep = AutoDateStep(range, DateTickUnit(x));
}

void joinGroup(std::string_view device, const std::vector<PlotPoint>& row, const std::vector<std::int16_t>& order,
               int graph, SymbolGroup& group) {
    bool started = false;
    for (std::size_t k = 1; k < order.size(); ++k) {
        const int position = order[k];
        if (position < 1 || static_cast<std::size_t>(position) >= row.size()) continue;
        const PlotPoint& p = row[static_cast<std::size_t>(position)];
        // Groups are compared by address, so the caller must pass the table's own element, not a
        // copy. A point left out does not break the line: the next accepted one is joined to the
        // one before.
        if (GroupOf(p.Record) != &group || p.Valid == 0 || !InsideGraph(p.DataX, p.DataY, graph)) continue;
        // The first accepted point only sets the start and the pen, so a group with a single one
        // draws no line.
        if (!started) {
            SetPoint(device, graph, p.DevX, p.DevY);
            SetDrawStyle(device, graph, group.LineStyle);
            if (group.LineWidth == 0) group.LineWidth = 1;
            SetDrawWidth(device, graph, group.LineWidth);
            started = true;
        } else {
            LineProc(device, graph, -999, -999, p.DevX, p.DevY, group.LineColor);
        }
    }
}

}  // namespace

void PlotConnectingLines(std::string_view device, PerGraph<PlotPoint>& points, int graph) {
    RedrawSteps step("PlotConnectingLines", OnFailure::Report, "Sub");
    GraphTables& t = graphTables();
    step([&] { GetRatio(device, graph, Drawing().DrawRatio); });
    for (SymbolGroup& group : t.SymbolGroups) {
        if (group.Visible != 1 || group.LineStyle == NoLine) continue;
        step([&] { joinGroup(device, At(points, graph), At(t.DateOrder, graph), graph, group); });
    }
    step([&] { SetDefault(device, graph); });
}

void Refresh_TimeSerie(std::string_view device, int& graph) {
    const RedrawScope redraw;
    RedrawSteps step("Refresh_TimeSerie", OnFailure::Report);
    GraphTables& t = graphTables();
    BeginCartesianRedraw(device, graph, step);
    step([&] { autoDateRange(t.PlotPoints, graph); });
    AutoAxis(graph, AxisLetter::Y, t.PlotPoints, step.procedure());
    // The result leaves the step through this flag, as a return inside the lambda would end only
    // the step. If the test itself fails, the flag stays false and the redraw goes on.
    bool refused = false;
    step([&] { refused = !drawable(graph); });
    if (refused) return refuse(graph);
    step([&] { dateScaleAndStep(graph); });
    step([&] { LeaveRoomForYLabels(device, graph); });
    step([&] { TransformToScreenCoordinates(device, graph, t.PlotPoints); });
    const BusyPointer busy;
    step([&] { Prepare_TimeSerie(device, graph); });
    step([&] {
        // Leaves this step only; the lines and curves below are still drawn.
        if (At(t.GraphStates, graph).ShowSymbols == 0) return;
        int which = 2;
        PlotXY(device, t.PlotPoints, graph, which);
    });
    PlotConnectingLines(device, t.PlotPoints, graph);
    step([&] { PlotCurves(device, graph); });
}

}  // namespace tembrel
