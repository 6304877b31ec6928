// The Schoeller diagram of 32,767 samples in five symbol groups over ten columns on a logarithmic
// axis, onto a 1920 x 1080 image, with 1,000 samples selected and an identify mode on, so the
// group pass and the red pass both run. RefreshWindow records the whole redraw into the graph's
// picture, which is replayed onto the image; against drawing the same lines and label texts
// straight through QPainter onto the same image, side by side in one run (target: at most 1.5
// times the floor).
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
constexpr int kColumns = 10;

// Every sample's ten columns: concentrations spread over four decades, about one in fifty missing.
struct Schoeller {
    QImage image{kImage, QImage::Format_ARGB32_Premultiplied};
    PlainPicture plain;

    Schoeller() {
        bench::OpenLineDiagram("SCHOELLER");
        Settings().CurrentSettings.SchoellerParamCount = kColumns;
        bench::MakeSymbolScatter([](std::mt19937&) { return 0.0f; }, [](std::mt19937&) { return 0.0f; });
        graphWindows().IdentifyMode = 2;
        for (SymbolGroup& g : graphTables().SymbolGroups) {
            g.LineColor = g.SymbolColor;
            g.LineWidth = 1;
        }
        graphTables().SizePointTables(1, kPoints, kColumns, false);
        GraphAxis& x = graphTables().XAxes[1];
        x.Start = 1;
        x.End = kColumns;
        GraphAxis& y = graphTables().YAxes[1];
        y.IsLog = -1;
        y.Title = "Concentration (meq/l)";
        std::mt19937 random(5);
        std::lognormal_distribution<float> value(1, 2);
        std::uniform_int_distribution<int> missing(0, 49);
        auto& row = graphTables().GlyphPoints[1];
        for (int i = 1; i <= kPoints; ++i)
            for (int k = 1; k <= kColumns; ++k) {
                const bool valid = missing(random) != 0;
                row[static_cast<std::size_t>((i - 1) * kColumns + k)] = {
                    .DataX = static_cast<float>(k),
                    .DataY = valid ? std::log10(0.01f + value(random)) : -999,
                    .Record = static_cast<std::int16_t>(i),
                    .Valid = static_cast<std::int16_t>(valid ? -1 : 0)};
            }
        RefreshWindow(1);
        plain.Take();
    }
};

Schoeller& TheSchoeller() {
    static auto* schoeller = new Schoeller;
    return *schoeller;
}

void BM_PaintSchoellerDirectly(benchmark::State& state) {
    bench::PaintPlainly(state, TheSchoeller().image, TheSchoeller().plain, [](QPainter&) {});
}

void BM_RefreshSchoeller(benchmark::State& state) {
    bench::RefreshAndReplay(state, TheSchoeller().image, "BM_PaintSchoellerDirectly",
                            "Schoeller of " + bench::Thousands(kPoints) + " samples over ten columns, " +
                                bench::Thousands(kSelected) + " selected with an identify mode on");
}

BENCHMARK(BM_PaintSchoellerDirectly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshSchoeller)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    return tembrel::bench::BenchmarkMain(argc, argv);
}
