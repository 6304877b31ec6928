/*
 * Supplies the shared parts of diagrams drawn in a fixed data space: axis limits and scales, the
 * mapping to device points, labels, segments and the redraw sequence. The scales turn on the
 * lengths already stored in the axes, and DataToDevice reads them with the origin and shift, so
 * layout and scales must come before any mapping. Labels are placed in two stages: the anchor is
 * mapped to the device, then an offset in text sizes is added.
 */
#include "diagrams/TriangleDrawing.h"

#include <cmath>
#include <stdexcept>

#include "base/NumberText.h"
#include "chemistry/ParameterCodes.h"
#include "graph/Checked.h"
#include "graph/AxisTransforms.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphTables.h"
#include "graph/LegendDrawing.h"
#include "graph/PlotLayout.h"
#include "graph/PlotTitles.h"
#include "graph/PointDrawing.h"
#include "graph/ProportionalSymbols.h"
#include "platform/UserInterface.h"

namespace tembrel {

// Gives data units per twip: a range of 200 over a length of 4000 gives 0.05. The second test also
// refuses a length that is not a number. Zero is tested again after the conversion to single,
// since a very small quotient can round to 0.
float AxisScale(double range, float length) {
    if (length == 0) throw std::domain_error("Division by zero");
    if (!(length > 0)) throw std::domain_error("Invalid procedure call or argument");
    const float scale = ToSingle(range / length);
    if (scale == 0) throw std::domain_error("Division by zero");
    return scale;
}

// Catches the 0 that SetFixedScales leaves behind after a failure, before DataToDevice divides by
// it.
double UsableScale(const GraphAxis& axis) {
    if (axis.Scale == 0 || !std::isfinite(axis.Scale)) throw std::domain_error("Division by zero");
    return axis.Scale;
}

void SetFixedAxes(int graph, float xEnd, float yEnd) {
    GraphTables& t = graphTables();
    for (auto [axis, end] : {std::pair{&At(t.XAxes, graph), xEnd}, std::pair{&At(t.YAxes, graph), yEnd}}) {
        axis->Start = 0;
        axis->End = end;
        axis->MajorStep = 20;
        axis->MinorTicks = 1;
    }
}

// Both scales are cleared before either is computed, so a failure on X leaves Y at 0 as well, not
// at a value from an earlier layout.
void SetFixedScales(int graph, float xEnd, float yEnd) {
    GraphTables& t = graphTables();
    GraphAxis& x = At(t.XAxes, graph);
    GraphAxis& y = At(t.YAxes, graph);
    x.Scale = y.Scale = 0;  // what a failure leaves: a scale nothing is drawn with
    x.Scale = AxisScale(xEnd, x.Length);
    y.Scale = AxisScale(yEnd, y.Length);
}

DataToDevice DataToDevice::Of(int graph) {
    GraphTables& t = graphTables();
    const GraphAxis& x = At(t.XAxes, graph);
    const GraphAxis& y = At(t.YAxes, graph);
    return {x.Origin, static_cast<double>(Drawing().YShift) - y.Bottom, UsableScale(x), UsableScale(y)};
}

// With an origin of 1000 and a scale of 0.05, x = 20 lands at 1000 + 400 = 1400. Y subtracts
// instead, so larger values get smaller device coordinates.
float DataToDevice::X(double x) const { return ToSingle(origin + x / xScale); }
float DataToDevice::Y(double y) const { return ToSingle(base - y / yScale); }

// A w of -0.5 in the X offset moves the text left by half its width, which centres it on the
// anchor.
float Apply(const Offset& o, const TextSizes& s) { return o.w * s.w + o.h * s.h + o.a * s.a + o.b * s.b; }

void DrawTickLabels(std::string_view device, int graph, std::span<const TickRow> rows,
                    const std::function<void(float&, float&)>& toDevice,
                    const std::function<std::string(float)>& format, const TextSizes& sizes) {
    for (const TickRow& row : rows) {
        for (int i = 2; i <= 8; i += 2) {
            const float k = static_cast<float>(i);
            float x = row.x0 + k * row.dx, y = row.y0 + k * row.dy;
            // Changes x and y in place. The offset is added only afterwards because it is in
            // device units and must not be scaled with the data. A row with t0 = 0 and dt = 10
            // shows 20, 40, 60 and 80.
            toDevice(x, y);
            PrintProc(device, graph, format(row.t0 + k * row.dt), ToSingle(x + Apply(row.at.x, sizes)),
                      ToSingle(y + Apply(row.at.y, sizes)));
        }
    }
}

std::string IonLabel(int code, float factor) {
    std::string label = KnownElLabel(code).value_or("");
    // A factor of 1, 0 or less, or one that is not finite leaves the label bare.
    if (std::isfinite(factor) && factor > 0 && factor != 1) {
        std::string number = SignedNumberText(factor);
        // Drops the leading blank of the number text so that the factor follows the "*" directly.
        if (!number.empty() && number.front() == ' ') number.erase(0, 1);
        label += "*" + number;
    }
    return label;
}

void DrawIonLabels(std::string_view device, int graph, const IonSet& ions, std::span<const IonRow> rows,
                   const std::function<void(float&, float&)>& toDevice, TextSizes sizes) {
    for (const IonRow& row : rows) {
        const auto ion = static_cast<std::size_t>(row.ion);
        const std::string label =
            row.anion ? IonLabel(ions.ParamsB[ion], ions.FactorsB[ion]) : IonLabel(ions.ParamsA[ion], ions.FactorsA[ion]);
        // The sizes are passed by value, so each label's width can be set here without touching
        // the caller's copy.
        sizes.w = TextW(device, graph, label);
        float x = row.x, y = row.y;
        toDevice(x, y);
        PrintProc(device, graph, label, ToSingle(x + Apply(row.at.x, sizes)), ToSingle(y + Apply(row.at.y, sizes)));
    }
}

void DrawSegments(std::string_view device, int graph, std::span<const Segment> segments) {
    for (const Segment& s : segments) LineProc(device, graph, s.x1, s.y1, s.x2, s.y2, kBlack);
}

std::vector<Segment> OnDevice(std::span<const Segment> segments, const DataToDevice& at) {
    std::vector<Segment> out;
    out.reserve(segments.size());
    for (const Segment& s : segments) out.push_back({at.X(s.x1), at.Y(s.y1), at.X(s.x2), at.Y(s.y2)});
    return out;
}

void DrawTitleAndLegend(std::string_view device, int graph) {
    PrintPlotTitle(device, graph);
    // Set before the legend so that it is not drawn in the line style the background used last.
    SetDrawStyle(device, graph, 0);
    if (At(graphTables().GraphStates, graph).ShowLegend != 0) PlotLegend(device, graph);
}

void RefreshFixedAxesDiagram(std::string_view device, int graph, RedrawSteps& step, float xEnd, float yEnd,
                             void (*prepare)(std::string_view, int)) {
    RedrawScope scope;
    GraphTables& t = graphTables();
    const bool screen = device == "SCREEN";
    step([&] { At(t.GraphStates, graph).RedrawEnabled = -1; });
    step([&] { Drawing().YShift = GetYShift(device, graph); });
    if (screen)
        step([&] {
            if (GraphPicture* picture = Drawing().pictures.Find(graph)) picture->Clear();
        });
    step([&] { SetFixedAxes(graph, xEnd, yEnd); });
    if (screen) step([&] { DimScreenAxis(graph); });
    // The one step whose failure ends the redraw: the transform, the background and the points all
    // come after it and need the scales. It follows DimScreenAxis because it divides by the axis
    // lengths.
    if (!step([&] { SetFixedScales(graph, xEnd, yEnd); })) return;
    step([&] {
        const GraphState& state = At(t.GraphStates, graph);
        // Only symbol modes 1 and 2 need the proportional range, and it is set before PlotXY draws
        // the points.
        if (state.SymbolMode == 1 || state.SymbolMode == 2) SetPropPar(graph, At(t.TrianglePoints, graph));
    });
    step([&] { TransformToScreenCoordinates(device, graph, t.TrianglePoints); });
    BusyPointer busy;
    step([&] { prepare(device, graph); });
    step([&] {
        int which = 2;
        PlotXY(device, t.TrianglePoints, graph, which);
    });
}

}  // namespace tembrel
