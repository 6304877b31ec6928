// A full redraw of a graph of 32,767 points in five symbol groups with 1,000 samples selected
// (layout, transform, every point and the selected again in red, one straight line and the
// legend, recorded into the graph's picture and replayed onto a 1920 x 1080 image), and the
// selection redraw (the selected samples only, recorded and replayed), against drawing the same
// symbols and the 1,000 red ones straight through QPainter onto the same image, side by side in
// one run. Each may cost at most 3 times the floor.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <cstdlib>
#include <numeric>
#include <random>

#include "FreshProcess.h"
#include "SymbolScatter.h"
#include "Targets.h"
#include "database/RecordTable.h"
#include "graph/AxisTransforms.h"
#include "graph/CurveDrawing.h"
#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphTables.h"
#include "graph/GraphWindows.h"
#include "graph/LegendDrawing.h"
#include "graph/PlotLayout.h"
#include "graph/PointDrawing.h"
#include "graph/ui/DisplayListPainter.h"
#include "records/ListBox.h"

namespace {

using namespace tembrel;

using bench::kPoints;
using bench::kSelected;
const QSize kImage(1920, 1080);

struct Graph {
    QImage image{kImage, QImage::Format_ARGB32_Premultiplied};

    Graph() {
        bench::OpenFullHdGraph();
        GraphState& state = graphTables().GraphStates[1];
        state.DiagramType = "SCATTER";
        state.SlotFree = 0;
        state.ShowSymbols = -1;
        state.LegendFont = {"ARIAL", 10, 0, 0};
        std::uniform_real_distribution<float> value(0, 100);
        bench::MakeSymbolScatter(value, value);
        Curve& line = graphTables().Curves[1][1];
        line.Kind = 1;
        line.Coefficients = {5, 0.9f, 0, 0, 0, 0};
        line.XFrom = line.XTo = -999;
        line.Width = 1;
        line.Color = 0x0000FF;
    }

    void Layout() {
        bench::LayOutOnAxesOf100();
    }

    void Replay() { bench::ReplayPicture(image); }
};

Graph& TheGraph() {
    static Graph* graph = new Graph;
    return *graph;
}

// The same symbols straight through QPainter: each group's shape, filled in its colour with a
// black outline, then the selected ones in solid red.
void BM_PaintSymbolsDirectly(benchmark::State& state) {
    Graph& g = TheGraph();
    g.Layout();
    for (auto _ : state) {
        g.image.fill(Qt::white);
        QPainter painter(&g.image);
        painter.setRenderHint(QPainter::Antialiasing);
        bench::PaintSymbolsDirectly(painter);
        painter.end();
        benchmark::DoNotOptimize(g.image.constBits());
    }
}

void BM_FullRedraw(benchmark::State& state) {
    Graph& g = TheGraph();
    for (auto _ : state) {
        Drawing().pictures.Find(1)->Clear();
        g.Layout();
        int which = 2;
        PlotXY("SCREEN", graphTables().PlotPoints, 1, which);
        PlotCurves("SCREEN", 1);
        PlotLegend("SCREEN", 1);
        g.Replay();
        benchmark::DoNotOptimize(g.image.constBits());
    }
    bench::HoldTo(state, "BM_PaintSymbolsDirectly", 3,
                  "full redraw of a graph of " + bench::Thousands(kPoints) + " points, " + bench::Thousands(kSelected) +
                      " selected, on 1920 x 1080");
}

void BM_SelectionRedraw(benchmark::State& state) {
    Graph& g = TheGraph();
    g.Layout();
    for (auto _ : state) {
        Drawing().pictures.Find(1)->Clear();
        int which = 1;
        PlotXY("SCREEN", graphTables().PlotPoints, 1, which);
        g.Replay();
        benchmark::DoNotOptimize(g.image.constBits());
    }
    bench::HoldTo(state, "BM_PaintSymbolsDirectly", 3,
                  "selection redraw of " + bench::Thousands(kSelected) + " of " + bench::Thousands(kPoints) + " points");
}

BENCHMARK(BM_PaintSymbolsDirectly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectionRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    return tembrel::bench::BenchmarkMain(argc, argv);
}
