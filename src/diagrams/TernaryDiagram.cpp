#include "diagrams/TernaryDiagram.h"

#include <stdexcept>
#include <vector>

#include "base/NumberText.h"
#include "diagrams/TriangleDrawing.h"
#include "graph/AxisTransforms.h"
#include "graph/Checked.h"
#include "graph/CurveDrawing.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphTables.h"
#include "graph/LegendDrawing.h"
#include "graph/PlotLayout.h"
#include "graph/PlotTitles.h"
#include "graph/PointDrawing.h"
#include "graph/ProportionalSymbols.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

constexpr float Sin60 = 0.866f;

// The triangle on the device: O the X origin, base the height of the Y axis line, Lx and Ly the
// axis lengths.
struct Frame {
    float O, base, Lx, Ly;
    static Frame Of(const GraphAxis& x, const GraphAxis& y) {
        return {x.Origin, Drawing().YShift - y.Bottom, x.Length, y.Length};
    }
};

std::vector<Segment> grid(const Frame& f) {
    std::vector<Segment> s;
    for (int i = 1; i <= 4; ++i) {
        const float k = static_cast<float>(i), up = k * Sin60 * f.Ly / 5;
        s.push_back({f.O + k * f.Lx / 5, f.base, f.O + k * f.Lx / 10, f.base - up});
        s.push_back({f.O + k * f.Lx / 5, f.base, f.O + f.Lx / 2 + k * f.Lx / 10, f.base - Sin60 * f.Ly + up});
        s.push_back({f.O + k * f.Lx / 10, f.base - up, f.O + f.Lx - k * f.Lx / 10, f.base - up});
    }
    return s;
}

// Labels are placed in device twips already.
void asPlaced(float&, float&) {}

}  // namespace

void Prepare_Ternary(std::string_view device, int graph) {
    RedrawSteps step("Prepare_Ternary", OnFailure::Stop);
    GraphTables& t = graphTables();
    step([&] {
        GetRatio(device, graph, Drawing().DrawRatio);
        SetFillStyle(device, graph, 0);
        SetDrawStyle(device, graph, 0);
    });
    step([&] {
        const GraphAxis& x = At(t.XAxes, graph);
        const GraphAxis& y = At(t.YAxes, graph);
        const float foot = Drawing().YShift - x.Bottom;
        const float apexX = x.Origin + x.Length / 2, apexY = Drawing().YShift - y.Bottom - Sin60 * y.Length;
        const Segment outline[] = {{x.Origin, foot, apexX, apexY},
                                   {apexX, apexY, x.Origin + x.Length, foot},
                                   {x.Origin + x.Length, foot, x.Origin, foot}};
        DrawSegments(device, graph, outline);
    });
    const float ratio = Drawing().DrawRatio;
    step([&] {
        const GraphAxis& x = At(t.XAxes, graph);
        const GraphAxis& y = At(t.YAxes, graph);
        if (x.LabelTicks == 0) return;
        if (x.MajorStep == 0 || y.MajorStep == 0) throw std::domain_error("Division by zero");
        const Frame f = Frame::Of(x, y);
        TextSizes sizes;
        SetFont(device, graph, At(t.GraphStates, graph).TickLabelFont, ratio, sizes.h);
        sizes.w = TextW(device, graph, "00");
        sizes.a = sizes.h / 4 * ratio;
        sizes.b = TextW(device, graph, "0") * ratio;
        const float rise = Sin60 * f.Ly / 10;
        const TickRow rows[] = {
            {f.O, ToSingle(x.MajorStep / UsableScale(x)), f.base, 0, 100 - x.Start, -x.MajorStep,
             {{-0.5f, 0, 0, 0}, {0, 0, 1, 0}}},
            {f.O, f.Lx / 20, f.base, -rise, y.Start, y.MajorStep, {{-1, 0, 0, -1}, {0, -0.5f, 0, 0}}},
            {f.O + f.Lx / 2, f.Lx / 20, f.base - Sin60 * f.Ly, rise, 100 - y.End, y.MajorStep,
             {{0, 0, 0, 0.5f}, {0, -0.5f, 0, 0}}},
        };
        DrawTickLabels(device, graph, rows, asPlaced, [](float v) { return SignedNumberText(v); }, sizes);
    });
    step([&] {
        const GraphAxis& x = At(t.XAxes, graph);
        const GraphAxis& y = At(t.YAxes, graph);
        const Frame f = Frame::Of(x, y);
        const IonRow corners[] = {
            {false, 1, f.O, f.base, {{-0.5f, 0, 0, 0}, {0, 0.5f, 0, 0}}},
            {false, 2, f.O + f.Lx, f.base, {{-0.5f, 0, 0, 0}, {0, 0.5f, 0, 0}}},
            {false, 3, f.O + f.Lx / 2, ToSingle(f.base - 87.7 / UsableScale(y)), {{-0.5f, 0, 0, 0}, {0, -1, 0, 0}}},
        };
        TextSizes sizes;
        SetFont(device, graph, At(t.GraphStates, graph).AxisTitleFont, ratio, sizes.h);
        DrawIonLabels(device, graph, At(t.IonSets, graph), corners, asPlaced, sizes);
    });
    step([&] {
        if (At(t.GraphStates, graph).ShowGrid != -1) return;
        SetDrawStyle(device, graph, 2);
        SetFillStyle(device, graph, 0);
        SetDrawWidth(device, graph, 1);
        DrawSegments(device, graph, grid(Frame::Of(At(t.XAxes, graph), At(t.YAxes, graph))));
        SetDrawStyle(device, graph, 0);
    });
    step([&] {
        SetDrawStyle(device, graph, 0);
        if (At(t.GraphStates, graph).ShowLegend != 0) PlotLegend(device, graph);
        PrintPlotTitle(device, graph);
        SetDefault(device, graph);
    });
}

void Refresh_Ternary(std::string_view device, int graph) {
    RedrawScope scope;
    RedrawSteps step("Refresh_Ternary", OnFailure::Report);
    GraphTables& t = graphTables();
    step([&] {
        At(t.GraphStates, graph).RedrawEnabled = -1;
        Drawing().YShift = GetYShift(device, graph);
    });
    if (device == "SCREEN")
        step([&] {
            if (GraphPicture* picture = Drawing().pictures.Find(graph)) picture->Clear();
            DimScreenAxis(graph);
        });
    // Points need both scales; the tick labels a step as well.
    const bool scaled = step([&] {
        GraphAxis& x = At(t.XAxes, graph);
        GraphAxis& y = At(t.YAxes, graph);
        x.Scale = y.Scale = 0;  // what a failure leaves: a scale nothing is drawn with
        x.Scale = AxisScale(static_cast<double>(x.End) - x.Start, x.Length);
        y.Scale = AxisScale(static_cast<double>(y.End) - y.Start, y.Length);
        if (x.MajorStep == 0 || y.MajorStep == 0) throw std::domain_error("Division by zero");
    });
    step([&] {
        const GraphState& state = At(t.GraphStates, graph);
        if (state.SymbolMode == 1 || state.SymbolMode == 2) SetPropPar(graph, At(t.PlotPoints, graph));
    });
    if (scaled) step([&] { TransformToScreenCoordinates(device, graph, t.PlotPoints); });
    BusyPointer busy;
    step([&] { Prepare_Ternary(device, graph); });
    if (!scaled) return;
    step([&] {
        int which = 2;
        PlotXY(device, t.PlotPoints, graph, which);
    });
    step([&] { PlotCurves(device, graph); });
}

}  // namespace tembrel
