// The time series over 32,767 samples in five symbol groups, onto a 1920 x 1080 image: every
// sample at its day with its symbol, each group's samples joined in date order, 1,000 selected
// drawn again in red. RefreshWindow records the whole redraw into the graph's picture, which is
// replayed onto the image; against drawing the same lines, symbols and label texts straight
// through QPainter onto the same image, side by side in one run (target: at most 1.5 times the
// floor).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "FreshProcess.h"
#include "LineDiagramBench.h"
#include "SymbolScatter.h"
#include "Targets.h"
#include "database/SettingsRecords.h"
#include "graph/DrawingContext.h"
#include "graph/GraphTables.h"
#include "graph/GraphWindows.h"
#include "graph/RedrawDispatch.h"

namespace {

using namespace tembrel;

using bench::kPoints;
using bench::kSelected;
using bench::PlainPicture;
const QSize kImage(1920, 1080);

// Every sample on a day between 1990 and 2020 with a concentration spread over three decades; the
// groups' lines solid, one pixel wide, in the group's colour.
struct TimeSeries {
    QImage image{kImage, QImage::Format_ARGB32_Premultiplied};
    PlainPicture plain;

    TimeSeries() {
        bench::OpenLineDiagram("TIME");
        GraphState& state = graphTables().GraphStates[1];
        state.ShowSymbols = -1;
        GraphAxis& x = graphTables().XAxes[1];
        x.TickUnit = 365;
        x.DateFormat = 4;
        graphTables().YAxes[1].Title = "NO3 (mg/l)";
        std::uniform_real_distribution<float> day(32874, 43830);  // 1 January 1990 to 31 December 2019
        std::lognormal_distribution<float> value(3, 1);
        bench::MakeSymbolScatter([&](std::mt19937& r) { return std::floor(day(r)); }, value);
        for (SymbolGroup& g : graphTables().SymbolGroups) {
            g.LineColor = g.SymbolColor;
            g.LineWidth = 1;
        }
        // The list positions by day, as the point computation orders them.
        const auto& row = graphTables().PlotPoints[1];
        std::vector<std::int16_t>& order = graphTables().DateOrder[1];
        order.resize(kPoints + 1);
        std::iota(order.begin(), order.end(), std::int16_t{0});
        std::stable_sort(order.begin() + 1, order.end(), [&](std::int16_t a, std::int16_t b) {
            return row[static_cast<std::size_t>(a)].DataX < row[static_cast<std::size_t>(b)].DataX;
        });
        RefreshWindow(1);
        plain.Take();
    }
};

TimeSeries& TheTimeSeries() {
    static auto* series = new TimeSeries;
    return *series;
}

void BM_PaintTimeSeriesDirectly(benchmark::State& state) {
    bench::PaintPlainly(state, TheTimeSeries().image, TheTimeSeries().plain,
                        [](QPainter& painter) { bench::PaintSymbolsDirectly(painter); });
}

void BM_RefreshTimeSeries(benchmark::State& state) {
    bench::RefreshAndReplay(
        state, TheTimeSeries().image, "BM_PaintTimeSeriesDirectly",
        "time series of " + bench::Thousands(kPoints) + " samples in five groups with symbols and connecting lines");
}

BENCHMARK(BM_PaintTimeSeriesDirectly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshTimeSeries)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    return tembrel::bench::BenchmarkMain(argc, argv);
}
