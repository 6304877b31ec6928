// Repainting a graph window whose picture holds 32,767 symbols, the picture unchanged (the window
// uncovered, another dragged across it), against drawing an image of the window's size onto a
// surface of that size, side by side in one run, offscreen. The repaint should cost at most 2
// times the copy. The first paint after the picture changed is shown for information.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <cstdlib>
#include <random>

#include "FreshProcess.h"
#include "Targets.h"
#include "database/RecordTable.h"
#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphSlots.h"
#include "graph/GraphTables.h"
#include "graph/GraphWindows.h"
#include "graph/ui/frmGraphScrType.h"

namespace {

using namespace tembrel;

constexpr int kSymbols = 32767;
constexpr QSize kWindow(900, 700);  // the sub-window, pixels

struct Fixture {
    QMdiArea area;
    frmGraphScrType* window = nullptr;
    int id = 0;

    Fixture() {
        area.resize(1200, 900);
        area.show();
        GraphWindowFactorySlot::Install(MakeQtGraphWindows(area));
        Records().ListOrder.assign(1, 0);
        id = NewPlotProc();
        graphTables().GraphStates[static_cast<std::size_t>(id)].DiagramType = "SCATTER";
        graphWindows().Window(id)->SetCaption("bench /1");
        for (QWidget* w : QApplication::allWidgets())
            if (auto* g = qobject_cast<frmGraphScrType*>(w)) window = g;
        window->SubWindow()->resize(kWindow);
        QApplication::processEvents();
        Draw();
        window->repaint();
    }
    // The symbols, scattered over the window: a filled circle each.
    void Draw() const {
        std::mt19937 random(7);
        const QSize inner = window->size();
        std::uniform_real_distribution<float> x(0, static_cast<float>(inner.width()) * 15),
            y(0, static_cast<float>(inner.height()) * 15);
        Drawing().pictures.Find(id)->Clear();
        SetDefault("SCREEN", id);
        SetFillStyle("SCREEN", id, 0);
        SetFillColor("SCREEN", id, 0x00A0FF);
        for (int i = 0; i < kSymbols; ++i) CircleProc("SCREEN", id, x(random), y(random), 60);
    }
};

// Made once and never destroyed: its windows must not outlive the application object.
Fixture& Window() {
    static Fixture* fixture = new Fixture;
    return *fixture;
}

void BM_DrawWindowSizedImage(benchmark::State& state) {
    Fixture& f = Window();
    const qreal ratio = f.window->devicePixelRatioF();
    QImage source(f.window->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::white);
    source.setDevicePixelRatio(ratio);
    QImage target(source.size(), QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.drawImage(QPoint(), source);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

void BM_RepaintUnchangedPicture(benchmark::State& state) {
    Fixture& f = Window();
    QImage target(f.window->size() * f.window->devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(f.window->devicePixelRatioF());
    f.window->render(&target);
    for (auto _ : state) {
        f.window->render(&target, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        benchmark::DoNotOptimize(target.constBits());
    }
    tembrel::bench::HoldTo(state, "BM_DrawWindowSizedImage", 2,
                           "repaint a graph window of " + tembrel::bench::Thousands(kSymbols) + " symbols, unchanged");
}

void BM_RepaintChangedPicture(benchmark::State& state) {
    Fixture& f = Window();
    QImage target(f.window->size() * f.window->devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(f.window->devicePixelRatioF());
    for (auto _ : state) {
        // One more line makes it a new picture, drawn again from its list.
        LineProc("SCREEN", f.id, 0, 0, 15, 15, 0);
        f.window->render(&target, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        benchmark::DoNotOptimize(target.constBits());
    }
    tembrel::bench::HoldTo(state, "BM_DrawWindowSizedImage", 0,
                           "first paint of a graph window of " + tembrel::bench::Thousands(kSymbols) + " symbols");
}

BENCHMARK(BM_DrawWindowSizedImage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintUnchangedPicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintChangedPicture)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    return tembrel::bench::BenchmarkMain(argc, argv);
}
