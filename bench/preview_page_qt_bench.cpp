// The sheet's page of six diagrams (Piper, Durov, scatter, ternary, Schoeller and histogram) of
// every sample of the 32,767-record benchmark database in the preview window, maximised in a main
// window of 1920 x 1000 pixels, side by side in one run:
// - composed afresh and shown in the preview at 100 %, against drawing the same shapes straight
//   through QPainter onto an image of the view's size: at most 3 times;
// - the preview uncovered, with the page unchanged, against drawing an image of the view's size
//   onto another: at most 2 times;
// - the preview scrolled by a wheel's step, with the bar shown and hidden, against the same floor,
//   for information only: either way a step takes far less time than a person notices.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QImage>
#include <QMdiArea>
#include <QPainter>
#include <QScrollBar>
#include <cstdlib>
#include <memory>
#include <string>

#include "FreshProcess.h"
#include "PageOfSix.h"
#include "SampleDatabaseGenerator.h"
#include "Targets.h"
#include "graph/DrawingContext.h"
#include "printing/SheetComposition.h"
#include "printing/SheetSession.h"
#include "printing/ui/SheetView.h"
#include "printing/ui/frmPreview.h"

namespace {

using namespace tembrel;

// Three lines of 20 pixels, as a wheel's notch scrolls.
constexpr int WheelStep = 60;

struct PreviewOfSix {
    bench::ScratchFolder folder;
    SheetSession* session = nullptr;
    std::unique_ptr<bench::PageShapes> shapes;
    QMdiArea area;
    frmPreview* preview = nullptr;
    SheetView* view = nullptr;
    bench::PaintCounter counter;

    PreviewOfSix() {
        session = &bench::StartSheetOfSix(folder.path());
        shapes = std::make_unique<bench::PageShapes>();

        area.resize(1920, 1000);
        area.show();
        preview = &frmPreview::Open(area);
        view = preview->View();
        // 100 %
        preview->ZoomList()->setCurrentIndex(preview->ZoomList()->findData(100));
        QApplication::processEvents();
        if (view->zoom() != 100) std::abort();
        view->viewport()->installEventFilter(&counter);
    }

    QSize viewSize() const { return view->viewport()->size(); }

    // Paints pending on the view, done; aborts when none was.
    void painted(int before) {
        QApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        if (counter.paints == before) std::abort();
    }
};

PreviewOfSix& ThePreview() {
    static PreviewOfSix* preview = new PreviewOfSix;
    return *preview;
}

std::string Work(const char* what) {
    return "page of six diagrams of " + bench::Thousands(bench::LargestDatabaseRecords) + " samples " + what;
}

void BM_ViewImageDirectly(benchmark::State& state) {
    PreviewOfSix& p = ThePreview();
    bench::TimePaintAsViewShows(state, *p.shapes, *p.view);
}

void BM_ComposeAndShowAt100(benchmark::State& state) {
    PreviewOfSix& p = ThePreview();
    p.view->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    for (auto _ : state) {
        const int renders = p.view->Renders(), paints = p.counter.paints;
        RefreshSheet(*p.session);
        p.view->CheckPage();
        p.painted(paints);
        if (p.view->Renders() != renders + 1) std::abort();
    }
    bench::HoldTo(state, "BM_ViewImageDirectly", 3, Work("composed and shown in the preview at 100 %"));
}

void BM_ViewportImageDrawn(benchmark::State& state) {
    PreviewOfSix& p = ThePreview();
    QImage source(p.viewSize(), QImage::Format_RGB32), target(p.viewSize(), QImage::Format_RGB32);
    source.fill(Qt::white);
    target.fill(Qt::black);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.drawImage(0, 0, source);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

// The view scrolled by a wheel's step, alternately down and up; with the scroll bar shown, or
// hidden (the view's own part, for information: what the style adds to draw the bar shows as the
// difference).
void ScrollBy(benchmark::State& state, bool bar) {
    PreviewOfSix& p = ThePreview();
    p.view->setVerticalScrollBarPolicy(bar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    QScrollBar* scroll = p.view->verticalScrollBar();
    scroll->setValue(scroll->maximum() / 2);
    QApplication::processEvents();
    const int renders = p.view->Renders();
    int direction = 1;
    for (auto _ : state) {
        const int paints = p.counter.paints;
        scroll->setValue(scroll->value() + direction * WheelStep);
        direction = -direction;
        p.painted(paints);
    }
    if (p.view->Renders() != renders) std::abort();
    p.view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QApplication::processEvents();
}

void BM_ScrollPreview(benchmark::State& state) {
    ScrollBy(state, true);
    bench::HoldTo(state, "BM_ViewportImageDrawn", 0, Work("in the preview at 100 %, scrolled by a wheel's step"));
}

void BM_ScrollPreviewBarHidden(benchmark::State& state) {
    ScrollBy(state, false);
    bench::HoldTo(state, "BM_ViewportImageDrawn", 0,
                  Work("in the preview at 100 %, scrolled by a wheel's step, the scroll bar hidden"));
}

void BM_UncoverPreview(benchmark::State& state) {
    PreviewOfSix& p = ThePreview();
    const int renders = p.view->Renders();
    for (auto _ : state) {
        const int paints = p.counter.paints;
        p.view->viewport()->update();
        p.painted(paints);
    }
    if (p.view->Renders() != renders) std::abort();
    bench::HoldTo(state, "BM_ViewportImageDrawn", 2, Work("in the preview at 100 %, uncovered"));
}

BENCHMARK(BM_ViewImageDirectly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeAndShowAt100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewportImageDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollPreview)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollPreviewBarHidden)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UncoverPreview)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    return tembrel::bench::BenchmarkMain(argc, argv);
}
