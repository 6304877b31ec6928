#include "graph/PlotTitles.h"

#include <algorithm>
#include <exception>

#include "graph/Checked.h"
#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphTables.h"

namespace tembrel {
namespace {

constexpr float TwipsPerCm = 567;

template <class F>
void trapped(std::string_view procedure, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        ReportDrawingError("sub", procedure, e.what());
    }
}

}  // namespace

void PrintXTitle(std::string_view device, int graph, float ratio, float, float labelsEnd) {
    trapped("PrintXTitle", [&] {
        GraphTables& t = graphTables();
        const GraphAxis& x = At(t.XAxes, graph);
        float h = 0;
        SetFont(device, graph, At(t.GraphStates, graph).AxisTitleFont, ratio, h);
        const double gap = (device == "PREVIEW" ? 1.5 : 1.2) * h;
        const float w = TextW(device, graph, x.Title);
        const double top = std::max(static_cast<double>(Drawing().YShift) - x.Bottom + gap, double{labelsEnd});
        PrintProc(device, graph, x.Title, ToSingle(x.Origin + (static_cast<double>(x.Length) - w) / 2), ToSingle(top));
    });
}

void PrintYTitle(std::string_view device, int graph, float ratio, float, float labelsTop) {
    trapped("PrintYTitle", [&] {
        GraphTables& t = graphTables();
        const GraphAxis& x = At(t.XAxes, graph);
        const GraphAxis& y = At(t.YAxes, graph);
        float h = 0;
        SetFont(device, graph, At(t.GraphStates, graph).AxisTitleFont, ratio, h);
        const double gap = (device == "PREVIEW" ? 1.8 : 1.5) * h;
        const double top =
            std::min(static_cast<double>(Drawing().YShift) - (static_cast<double>(y.Bottom) + y.Length) - gap,
                     double{labelsTop} - h);
        PrintProc(device, graph, y.Title, ToSingle(x.Origin - 1.5 * h), ToSingle(top));
    });
}

void PrintPlotTitle(std::string_view device, int graph) {
    trapped("PrintPlotTitle", [&] {
        GraphTables& t = graphTables();
        GraphState& state = At(t.GraphStates, graph);
        const GraphAxis& x = At(t.XAxes, graph);
        const GraphAxis& y = At(t.YAxes, graph);
        GetRatio(device, graph, Drawing().DrawRatio);
        const GraphTitle& title = state.Title;
        if (title.Text.empty()) return;
        float h = 0;
        SetFont(device, graph, state.TitleFont, Drawing().DrawRatio, h);
        const double w = TextW(device, graph, title.Text);
        double left = 0;
        switch (title.Alignment) {
        case 0: left = x.Origin; break;
        case 1: left = static_cast<double>(x.Origin) + x.Length - w; break;
        case 2: left = x.Origin + x.Length / 2.0 - w / 2; break;
        default: break;
        }
        const double axisLine = static_cast<double>(Drawing().YShift) - y.Bottom;
        const double shift = static_cast<double>(title.Shift) * TwipsPerCm;
        const double top = title.Position == 1 ? axisLine + shift : axisLine - y.Length - h - shift;
        PrintProc(device, graph, title.Text, ToSingle(left), ToSingle(top));
    });
}

}  // namespace tembrel
