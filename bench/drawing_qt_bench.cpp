// 100,000 symbols, a circle and a filled triangle each, on a 1920 x 1080 image: recorded through
// the drawing layer, replayed from the display list, and drawn straight through QPainter, side
// by side in one run. Recording and replaying should each cost at most 5 times the direct drawing.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <array>
#include <cstdlib>
#include <random>
#include <vector>

#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/ui/DisplayListPainter.h"
#include "Targets.h"
#include "FreshProcess.h"

namespace {

using namespace tembrel;

constexpr int kSymbols = 100000;
constexpr float kHalfSize = 75;  // twips: 5 pixels at 96 dpi
constexpr double kTwipsPerPixel = 15;
// The direct drawing's brush spells the same three bytes in the opposite order, QColor(0xFF, 0xA0,
// 0x00), so a change of colour has to be made in both places.
constexpr Colour kFill = 0x00A0FF;

struct Symbol {
    float x, y;
};

const std::vector<Symbol>& Symbols() {
    // Built on the first call and kept for the life of the process, so the benchmarks all work on
    // the same positions; the fixed seed repeats them from run to run.
    static const std::vector<Symbol> symbols = [] {
        std::mt19937 random(42);
        // Centres span 0 to 28,800 by 0 to 16,200 twips, the whole image at 15 twips a pixel; a
        // symbol near an edge is partly cut off.
        std::uniform_real_distribution<float> x(0, 1920 * kTwipsPerPixel), y(0, 1080 * kTwipsPerPixel);
        std::vector<Symbol> out(kSymbols);
        for (Symbol& s : out) s = {x(random), y(random)};
        return out;
    }();
    return symbols;
}

// Whole twips, with the first corner repeated at the end to close the outline. A centre of (1000,
// 1000) gives (925, 1037), (1075, 1037), (1000, 925) and (925, 1037) again, since 75 / 2 truncates
// to 37.
std::array<PolyPoint, 4> Triangle(const Symbol& s) {
    auto x = static_cast<std::int32_t>(s.x), y = static_cast<std::int32_t>(s.y),
         r = static_cast<std::int32_t>(kHalfSize);
    return {PolyPoint{x - r, y + r / 2}, PolyPoint{x + r, y + r / 2}, PolyPoint{x, y - r}, PolyPoint{x - r, y + r / 2}};
}

void RecordSymbols() {
    GraphPicture& picture = Drawing().pictures.Open(1);
    // Each pass starts from an empty picture; otherwise the symbols of earlier iterations would
    // pile up in it.
    picture.Clear();
    SetDefault("SCREEN", 1);
    SetFillStyle("SCREEN", 1, 0);
    SetFillColor("SCREEN", 1, kFill);
    for (const Symbol& s : Symbols()) {
        CircleProc("SCREEN", 1, s.x, s.y, kHalfSize);
        auto triangle = Triangle(s);
        PolygonProc("SCREEN", 1, triangle);
    }
}

QImage& Canvas() {
    static QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    return image;
}

void BM_DirectQPainter(benchmark::State& state) {
    QImage& image = Canvas();
    for (auto _ : state) {
        image.fill(Qt::white);
        // Made anew in each pass, so that painting on the image has ended before the next fill.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(QColor(0xFF, 0xA0, 0x00));
        const double r = kHalfSize / kTwipsPerPixel;
        for (const Symbol& s : Symbols()) {
            QPointF centre(s.x / kTwipsPerPixel, s.y / kTwipsPerPixel);
            painter.drawEllipse(centre, r, r);
            std::array<QPointF, 4> points;
            // The corners are worked out in twips here too, inside the timed loop, so this side
            // does the same geometry as the recording.
            auto triangle = Triangle(s);
            for (std::size_t i = 0; i < 4; ++i)
                points[i] = QPointF(triangle[i].x / kTwipsPerPixel, triangle[i].y / kTwipsPerPixel);
            painter.drawPolygon(points.data(), 4);
        }
    }
    state.SetItemsProcessed(state.iterations() * kSymbols);
}

void BM_RecordSymbols(benchmark::State& state) {
    ResetDrawing();
    for (auto _ : state) {
        RecordSymbols();
        benchmark::DoNotOptimize(Drawing().pictures.Find(1)->list().size());
    }
    state.SetItemsProcessed(state.iterations() * kSymbols);
    ResetDrawing();
    // The floor is found by its registered name, so renaming that benchmark means changing this
    // string as well.
    tembrel::bench::HoldTo(state, "BM_DirectQPainter", 5, "record 100,000 symbols in the display list");
}

void BM_ReplaySymbols(benchmark::State& state) {
    ResetDrawing();
    // Recorded once, outside the timed loop, so only the replay is measured.
    RecordSymbols();
    // A reference into the picture's own list, so the drawing may be reset only after the last
    // replay.
    const DisplayList& list = Drawing().pictures.Find(1)->list();
    QImage& image = Canvas();
    // Scales twips to pixels: 75 twips become 5 pixels, as in the direct drawing.
    const ReplayFrame frame{1 / kTwipsPerPixel, 1 / kTwipsPerPixel, {}};
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintDisplayList(painter, list, frame);
    }
    state.SetItemsProcessed(state.iterations() * kSymbols);
    ResetDrawing();
    tembrel::bench::HoldTo(state, "BM_DirectQPainter", 5, "replay 100,000 symbols through QPainter");
}

BENCHMARK(BM_DirectQPainter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordSymbols)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaySymbols)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Must come before the application object, which picks its platform plugin when constructed; a
    // value the user has set is kept.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    return tembrel::bench::BenchmarkMain(argc, argv);
}
