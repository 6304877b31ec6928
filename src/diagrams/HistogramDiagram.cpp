#include "diagrams/HistogramDiagram.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "base/ByteCodec.h"
#include "base/TextHelpers.h"
#include "chemistry/ParameterCodes.h"
#include "chemistry/ParameterPickers.h"
#include "chemistry/Statistics.h"
#include "database/UnitFactor.h"
#include "diagrams/CartesianAxes.h"
#include "diagrams/CartesianRedraw.h"
#include "graph/AxisRange.h"
#include "graph/AxisTransforms.h"
#include "graph/Checked.h"
#include "graph/DrawingLayer.h"
#include "graph/HistogramValues.h"
#include "graph/PlotLayout.h"
#include "platform/UserInterface.h"
#include "records/ListBox.h"

namespace tembrel {
namespace {

constexpr float Auto = -999;
constexpr Colour Black = 0;
constexpr Colour Red = 255;
constexpr float MarkHalfWidth = 56.7f;  // 0.1 cm
constexpr float MarkHeight = 113.4f;    // 0.2 cm
constexpr int PercentMode = 2;

bool present(double v) { return v > MissingBound; }

// "Ca (mg/l)": the parameter's label, with the graph's unit after an ion.
std::string xTitle(const std::string& parameter, int unit) {
    const int code = Parindex(std::string_view(parameter));
    std::string label;
    GetElLabel(code, label);
    if (ChemPar(code, 2) && unit >= 0 && static_cast<std::size_t>(unit) < UnitNames.size())
        label += " (" + std::string(UnitNames[static_cast<std::size_t>(unit)]) + ")";
    return label;
}

// The class (1 .. classes) a value lies in, 0 for none: class k is [Start + (k - 1) w, Start + k w)
// with the boundaries taken as Singles, so that a value stored as 0.7 on the boundary 0.7 lies in
// the upper class although 0.7 as a Single is below 0.7.
int classOf(double v, double start, double width, int classes) {
    const double position = (v - start) / width;
    if (!(position > -1 && position < classes + 1)) return 0;
    int k = static_cast<int>(std::floor(position)) + 1;
    const auto lower = [&](int c) { return static_cast<float>(start + (c - 1) * width); };
    const auto value = static_cast<float>(v);
    if (value >= lower(k + 1)) ++k;
    else if (value < lower(k)) --k;
    return k >= 1 && k <= classes ? k : 0;
}

// Counts the values into the graph's classes, in percent of the present values in percent mode.
void countClasses(int graph) {
    GraphTables& t = graphTables();
    std::vector<PlotPoint>& row = At(t.HistogramClasses, graph);
    for (PlotPoint& c : row) c = {.Valid = -1};
    const int classes = static_cast<int>(row.size()) - 1;
    if (classes < 1) return;
    const GraphAxis& x = At(t.XAxes, graph);
    const double start = x.Start;
    const double width = (static_cast<double>(x.End) - start) / classes;
    if (!std::isfinite(start) || !(width > 0) || !std::isfinite(width)) return;
    const std::vector<double>& values = t.HistogramValues;
    int counted = 0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (!present(values[i])) continue;
        ++counted;
        if (const int k = classOf(values[i], start, width, classes)) ++row[static_cast<std::size_t>(k)].DataY;
    }
    // Without a present value every class stays at 0.
    if (At(t.YAxes, graph).ValueMode == PercentMode && counted > 0)
        for (PlotPoint& c : row) c.DataY = static_cast<float>(c.DataY / counted * 100.0);
}

// The Y axis from 0 to above the highest class; an End the classes pass becomes Auto.
void yAxis(int graph, RedrawSteps& step) {
    GraphTables& t = graphTables();
    float highest = 0;
    step([&] {
        const std::vector<PlotPoint>& row = At(t.HistogramClasses, graph);
        for (std::size_t k = 1; k < row.size(); ++k) highest = std::max(highest, row[k].DataY);
        GraphAxis& y = At(t.YAxes, graph);
        if (highest > y.End) y.End = Auto;
        if (y.Start == Auto) y.Start = 0;
    });
    AutoAxis(graph, AxisLetter::Y, {.maximum = highest, .minimum = 0}, AutoAxisRule::Linear, step.procedure());
}

void bar(std::string_view device, int graph, double left, double right, double axisLine, double top) {
    const auto l = ToSingle(left), r = ToSingle(right), b = ToSingle(axisLine), t = ToSingle(top);
    if (device == "PREVIEW") {
        LineProc(device, graph, l, b, l, t, Black);
        LineProc(device, graph, r, b, r, t, Black);
        LineProc(device, graph, l, t, r, t, Black);
    } else {
        SquareProc(device, graph, l, b, r, t, "B");
    }
}

void mark(std::string_view device, int graph, double x, double axisLine) {
    const auto at = ToSingle(x), y0 = ToSingle(axisLine);
    LineProc(device, graph, at, y0, at - MarkHalfWidth, y0 - MarkHeight, Red);
    LineProc(device, graph, at - MarkHalfWidth, y0 - MarkHeight, at + MarkHalfWidth, y0 - MarkHeight, Red);
    LineProc(device, graph, at + MarkHalfWidth, y0 - MarkHeight, at, y0, Red);
}

}  // namespace

void Refresh_Histo(std::string_view device, int graph) {
    const RedrawScope redraw;
    RedrawSteps step("Refresh_Histo", OnFailure::Report);
    GraphTables& t = graphTables();
    try {
        if (TrimBlanks(At(t.YAxes, graph).Parameter).empty()) return;
    } catch (const std::exception& e) {
        ReportDrawingError("function", "Refresh_Histo", e.what());
        return;
    }
    BeginCartesianRedraw(device, graph, step);
    step([&] { FillHistogramValues(graph); });
    AxisExtremes data;
    step([&] { MaxMin(t.HistogramValues, data.maximum, data.minimum); });
    AutoAxis(graph, AxisLetter::X, data, AutoAxisRule::Linear, step.procedure());
    step([&] {
        GraphAxis& x = At(t.XAxes, graph);
        if (TrimBlanks(x.Title).empty()) x.Title = xTitle(x.Parameter, At(t.GraphStates, graph).UnitCode);
    });
    step([&] { countClasses(graph); });
    if (device == "SCREEN") step([&] { DimScreenAxis(graph); });
    yAxis(graph, step);
    step([&] { LeaveRoomForYLabels(device, graph); });
    step([&] { TransformToScreenCoordinates(device, graph, t.HistogramClasses); });
    const BusyPointer busy;
    step([&] { Prepare_Scatter(device, graph); });
    step([&] { PlotHistoBars(device, t.HistogramClasses, graph, t.HistogramValues); });
}

void PlotHistoBars(std::string_view device, PerGraph<PlotPoint>& classes, int graph, std::vector<double>& values) {
    try {
        GraphTables& t = graphTables();
        const GraphAxis& x = At(t.XAxes, graph);
        const GraphAxis& y = At(t.YAxes, graph);
        const std::vector<PlotPoint>& row = At(classes, graph);
        const double axisLine = static_cast<double>(Drawing().YShift) - y.Bottom;
        const int m = static_cast<int>(row.size()) - 1;
        if (device != "PREVIEW") {
            SetFillStyle(device, graph, 0);
            SetFillColor(device, graph, static_cast<Colour>(At(t.GraphStates, graph).GlyphFillColor));
        }
        if (m >= 1) {
            const double width = Divide(static_cast<double>(x.End) - x.Start, m);
            const double across = Divide(width, x.Scale);
            for (int k = 1; k <= m; ++k) {
                const PlotPoint& c = row[static_cast<std::size_t>(k)];
                if (!(c.DevY > 0)) continue;
                const double left = x.Origin + (k - 1) * across;
                bar(device, graph, left, left + across, axisLine, c.DevY);
            }
        }
        if (device != "PREVIEW") {
            SetDrawWidth(device, graph, 2);
            const int lines = std::min(LineCount(), static_cast<int>(values.size()) - 1);
            for (int i = 1; i <= lines; ++i) {
                const double v = values[static_cast<std::size_t>(i)];
                if (!LineSelected(i) || !present(v) || v < x.Start || v >= x.End) continue;
                mark(device, graph, x.Origin + Divide(v - x.Start, x.Scale), axisLine);
            }
        }
        SetDefault(device, graph);
    } catch (const std::exception& e) {
        ReportDrawingError("Sub", "PlotHistoBars", e.what());
    }
}

}  // namespace tembrel
