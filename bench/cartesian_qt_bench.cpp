// A scatter of 32,767 points in five symbol groups with 1,000 selected, on a logarithmic Y axis
// with grid and labels: RefreshWindow records the whole redraw (Auto axes, ticks, labels, grid,
// frame, points, the selected again in red) into the graph's picture, which is replayed onto a
// 1920 x 1080 image; against drawing the same symbols, tick and grid lines and label texts
// straight through QPainter onto the same image, side by side in one run (target: at most 1.5
// times the floor).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "FreshProcess.h"
#include "SymbolScatter.h"
#include "Targets.h"
#include "database/RecordTable.h"
#include "diagrams/RegisterDiagramTypes.h"
#include "graph/DrawingContext.h"
#include "graph/GraphTables.h"
#include "graph/GraphWindows.h"
#include "graph/RedrawDispatch.h"
#include "graph/ui/DisplayListPainter.h"
#include "records/ListBox.h"

namespace {

using namespace tembrel;

using bench::kPoints;
using bench::kSelected;
const QSize kImage(1920, 1080);

// The lines and texts of the background, taken once from a recorded redraw, for the floor.
struct Background {
    struct Line {
        QLineF at;
        bool dotted;
    };
    std::vector<Line> lines;
    std::vector<std::pair<QPointF, QString>> texts;
};

struct Scatter {
    QImage image{kImage, QImage::Format_ARGB32_Premultiplied};
    Background background;

    Scatter() {
        RegisterDiagramTypes();
        bench::OpenFullHdGraph();
        GraphState& state = graphTables().GraphStates[1];
        state.DiagramType = "SCATTER";
        state.SlotFree = 0;
        state.RedrawEnabled = -1;
        state.ShowGrid = -1;
        state.TickLabelFont = state.AxisTitleFont = state.TitleFont = {"ARIAL", 10, 0, 0};
        graphTables().XAxes[1].Title = "Na (mg/l)";
        graphTables().YAxes[1].Title = "Cl (mg/l)";
        for (GraphAxis* a : {&graphTables().XAxes[1], &graphTables().YAxes[1]}) {
            a->Start = a->End = a->MajorStep = -999;
            a->MinorTicks = 1;
            a->Format = "Auto";
        }
        graphTables().YAxes[1].IsLog = -1;
        // Concentrations spread over four decades, as trace and major ions are.
        std::uniform_real_distribution<float> x(0, 100);
        std::lognormal_distribution<float> y(3, 2);
        bench::MakeSymbolScatter(x, [&](std::mt19937& random) { return 0.01f + y(random); });
        RefreshWindow(1);
        TakeBackground();
    }

    void TakeBackground() {
        const DisplayList& list = Drawing().pictures.Find(1)->list();
        for (const Primitive& p : list.primitives()) {
            if (p.kind == PrimitiveKind::Line)
                background.lines.push_back({QLineF(p.x1 / 15, p.y1 / 15, p.x2 / 15, p.y2 / 15), list.state(p.state).lineStyle == 2});
            else if (p.kind == PrimitiveKind::Text)
                background.texts.emplace_back(QPointF(p.x1 / 15, p.y1 / 15), QString::fromLatin1(list.text(p).data(), static_cast<int>(list.text(p).size())));
        }
    }

    void Replay() { bench::ReplayPicture(image); }
};

Scatter& TheScatter() {
    static Scatter* scatter = new Scatter;
    return *scatter;
}

void BM_PaintScatterDirectly(benchmark::State& state) {
    Scatter& s = TheScatter();
    QFont font("Liberation Sans");
    font.setPointSizeF(10);
    for (auto _ : state) {
        s.image.fill(Qt::white);
        QPainter painter(&s.image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(font);
        const QPen solid(Qt::black, 1), dotted(Qt::black, 1, Qt::DotLine);
        for (const Background::Line& l : s.background.lines) {
            painter.setPen(l.dotted ? dotted : solid);
            painter.drawLine(l.at);
        }
        for (const auto& [at, text] : s.background.texts) painter.drawText(at + QPointF(0, 12), text);
        bench::PaintSymbolsDirectly(painter);
        painter.end();
        benchmark::DoNotOptimize(s.image.constBits());
    }
    state.counters["lines"] = static_cast<double>(s.background.lines.size());
    state.counters["texts"] = static_cast<double>(s.background.texts.size());
}

void BM_RefreshScatter(benchmark::State& state) {
    Scatter& s = TheScatter();
    for (auto _ : state) {
        RefreshWindow(1);
        s.Replay();
        benchmark::DoNotOptimize(s.image.constBits());
    }
    bench::HoldTo(state, "BM_PaintScatterDirectly", 1.5,
                  "scatter of " + bench::Thousands(kPoints) + " points, " + bench::Thousands(kSelected) +
                      " selected, logarithmic Y with grid and labels, recorded and replayed on 1920 x 1080");
}

BENCHMARK(BM_PaintScatterDirectly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshScatter)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    return tembrel::bench::BenchmarkMain(argc, argv);
}
