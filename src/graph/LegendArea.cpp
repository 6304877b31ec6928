/*
 * Works out the legend's rectangle from the axes, the legend font and the symbol groups. The steps
 * build on each other: the font gives the text height, the left edge gives the right one, and the
 * top of the plot gives both top and bottom.
 */
#include "graph/LegendArea.h"

#include <algorithm>
#include <exception>

#include "graph/Checked.h"
#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphTables.h"

namespace tembrel {
namespace {

constexpr std::string_view Screen = "SCREEN";
constexpr double TwipsPerCm = 567;

// Each step is caught by itself: after a failure the later steps still run, with the values set so
// far.
template <class F>
void step(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        ReportDrawingError("Sub", "General.getLegendArea", e.what());
    }
}

}  // namespace

void getLegendArea(int graph, float& left, float& bottom, float& right, float& top) {
    GraphTables& t = graphTables();
    float h = 0;
    double r1 = 0;
    double plotTop = 0;
    step([&] {
        GetRatio(Screen, graph, Drawing().DrawRatio);
        SetFont(Screen, graph, At(t.GraphStates, graph).LegendFont, Drawing().DrawRatio, h);
    });
    step([&] { r1 = GetRadius(graph, At(t.SymbolGroups, 1).Size, Screen) * TwipsPerCm; });
    step([&] {
        const GraphAxis& x = At(t.XAxes, graph);
        // 453.6 twips are 0.8 cm.
        left = ToSingle(static_cast<double>(x.Origin) + x.Length + 453.6 - r1 / 2);
    });
    step([&] { right = ToSingle(static_cast<double>(left) + TextW(Screen, graph, "this is a long legend")); });
    step([&] {
        const GraphAxis& y = At(t.YAxes, graph);
        plotTop = static_cast<double>(Drawing().YShift) - y.Bottom - y.Length;
        top = ToSingle(plotTop - h);
    });
    step([&] {
        const auto visible = std::count_if(t.SymbolGroups.begin(), t.SymbolGroups.end(),
                                           [](const SymbolGroup& g) { return g.Visible == 1; });
        // Three visible groups and a text height of 200 put the bottom 840 twips below the top of
        // the plot.
        bottom = ToSingle(plotTop + 1.4 * static_cast<double>(visible) * h);
    });
    step([&] {
        const GraphState& state = At(t.GraphStates, graph);
        if (state.SymbolMode == 1)
            bottom = ToSingle(bottom + 3.5 * h + (static_cast<double>(state.MinSymbolSize) + state.MaxSymbolSize) * TwipsPerCm);
    });
    SetDefault(Screen, graph);
}

}  // namespace tembrel
