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

constexpr int kPoints = 32767;
constexpr int kSelected = 1000;
constexpr int kGroups = 5;
constexpr std::int16_t kShapes[kGroups] = {1, 2, 7, 8, 9};
constexpr Colour kColours[kGroups] = {0x0000FF, 0x00A000, 0xFF0000, 0x00A0FF, 0x808080};
const QSize kImage(1920, 1080);

struct Graph {
    QImage image{kImage, QImage::Format_ARGB32_Premultiplied};

    Graph() {
        graphTables().ResizeSlots(1, 4);
        GraphPicture& picture = Drawing().pictures.Open(1);
        picture.geometry = {.width = 1920 * 15.0f, .height = 1080 * 15.0f, .scaleWidth = 1920 * 15.0f,
                            .scaleHeight = 1080 * 15.0f, .twipsPerPixelX = 15, .twipsPerPixelY = 15};
        GraphState& state = graphTables().GraphStates[1];
        state.DiagramType = "SCATTER";
        state.SlotFree = 0;
        state.ShowSymbols = -1;
        state.LegendFont = {"ARIAL", 10, 0, 0};
        auto& groups = graphTables().SymbolGroups;
        groups.assign(kGroups, SymbolGroup{});
        for (int k = 0; k < kGroups; ++k) {
            groups[static_cast<std::size_t>(k)].Legend = "Group " + std::to_string(k);
            groups[static_cast<std::size_t>(k)].Symbol = kShapes[k];
            groups[static_cast<std::size_t>(k)].SymbolColor = kColours[k];
            groups[static_cast<std::size_t>(k)].Size = 0.1f;
            groups[static_cast<std::size_t>(k)].Visible = 1;
        }
        Records().RecordTable.Resize(kPoints);
        Records().ListOrder.resize(kPoints + 1);
        std::iota(Records().ListOrder.begin(), Records().ListOrder.end(), 0);
        ListBox().Selected.assign(kPoints + 1, 0);
        graphTables().SizePointTables(1, kPoints, 4, false);
        std::mt19937 random(11);
        std::uniform_real_distribution<float> value(0, 100);
        auto& row = graphTables().PlotPoints[1];
        for (int p = 1; p <= kPoints; ++p) {
            Records().RecordTable[p].ListPosition = p;
            Records().RecordTable[p].GroupNumber = static_cast<std::int16_t>(p % kGroups);
            row[static_cast<std::size_t>(p)] = {.DataX = value(random), .DataY = value(random),
                                                .Record = static_cast<std::int16_t>(p), .Valid = -1};
        }
        for (int p = 1; p <= kPoints; p += kPoints / kSelected) ListBox().Selected[static_cast<std::size_t>(p)] = 1;
        graphWindows().IdentifyMode = 1;
        Curve& line = graphTables().Curves[1][1];
        line.Kind = 1;
        line.Coefficients = {5, 0.9f, 0, 0, 0, 0};
        line.XFrom = line.XTo = -999;
        line.Width = 1;
        line.Color = 0x0000FF;
    }

    void Layout() {
        Drawing().YShift = GetYShift("SCREEN", 1);
        DimScreenAxis(1);
        for (GraphAxis* a : {&graphTables().XAxes[1], &graphTables().YAxes[1]}) {
            a->Start = 0;
            a->End = 100;
            a->Scale = 100 / a->Length;
        }
        TransformToScreenCoordinates("SCREEN", 1, graphTables().PlotPoints);
    }

    void Replay() {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);  // as the graph window paints
        PaintDisplayList(painter, Drawing().pictures.Find(1)->list(), FrameFor(image));
    }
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
    const auto& row = graphTables().PlotPoints[1];
    const double r = 0.1 * 567 / 15;
    auto shape = [&](QPainter& painter, int k, QPointF c) {
        switch (kShapes[k]) {
        case 1: painter.drawEllipse(c, r, r); break;
        case 2: painter.drawRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r)); break;
        case 7: painter.drawPolygon(QPolygonF({{c.x() - r, c.y()}, {c.x(), c.y() + r}, {c.x() + r, c.y()}, {c.x(), c.y() - r}})); break;
        case 8:
            painter.drawPolygon(QPolygonF({{c.x() - r, c.y() + r / 2}, {c.x() + r, c.y() + r / 2}, {c.x(), c.y() - r}}));
            break;
        default:
            painter.drawPolygon(QPolygonF({{c.x() - r, c.y() - r / 2}, {c.x() + r, c.y() - r / 2}, {c.x(), c.y() + r}}));
        }
    };
    for (auto _ : state) {
        g.image.fill(Qt::white);
        QPainter painter(&g.image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1));
        for (int p = 1; p <= kPoints; ++p) {
            const PlotPoint& pt = row[static_cast<std::size_t>(p)];
            const int k = p % kGroups;
            painter.setBrush(QColor(kColours[k] & 0xFF, (kColours[k] >> 8) & 0xFF, (kColours[k] >> 16) & 0xFF));
            shape(painter, k, QPointF(pt.DevX / 15, pt.DevY / 15));
        }
        painter.setPen(QPen(Qt::red, 1));
        painter.setBrush(Qt::red);
        for (int p = 1; p <= kPoints; ++p)
            if (ListBox().Selected[static_cast<std::size_t>(p)]) {
                const PlotPoint& pt = row[static_cast<std::size_t>(p)];
                shape(painter, p % kGroups, QPointF(pt.DevX / 15, pt.DevY / 15));
            }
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
