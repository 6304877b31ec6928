// The sheet's page of six diagrams (Piper, Durov, scatter, ternary, Schoeller and histogram) of
// every sample of the 32,767-record benchmark database, composed afresh (every diagram's full
// redraw onto the page) and written to a PDF file, and to an SVG file, against drawing the same
// shapes straight through QPainter into the same QPdfWriter and QSvgGenerator, side by side in one
// run. Each may cost at most 3 times its floor.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cstdlib>
#include <memory>
#include <string>

#include "FreshProcess.h"
#include "PageOfSix.h"
#include "SampleDatabaseGenerator.h"
#include "Targets.h"
#include "graph/DrawingContext.h"
#include "graph/ui/PictureExport.h"
#include "printing/SheetComposition.h"
#include "printing/SheetSession.h"

namespace {

using namespace tembrel;

constexpr double PdfDpi = 1200, SvgDpi = 1440;

struct PageOfSix {
    bench::ScratchFolder folder;
    SheetSession* session = nullptr;
    std::unique_ptr<bench::PageShapes> shapes;

    PageOfSix() {
        session = &bench::StartSheetOfSix(folder.path());
        shapes = std::make_unique<bench::PageShapes>();
    }

    std::string file(const char* extension) const { return folder.path() + "/page." + extension; }
};

PageOfSix& ThePage() {
    static PageOfSix* page = new PageOfSix;
    return *page;
}

std::string Work(const char* format) {
    return "page of six diagrams of " + bench::Thousands(bench::LargestDatabaseRecords) +
           " samples composed and written to " + format;
}

void BM_PdfDirectly(benchmark::State& state) {
    PageOfSix& p = ThePage();
    const PageSurface& page = Drawing().page;
    for (auto _ : state) {
        QPdfWriter pdf(QString::fromStdString(p.file("pdf")));
        pdf.setResolution(static_cast<int>(PdfDpi));
        pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(page.PageWidth(), page.PageHeight()) / 20, QPageSize::Point,
                                                QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter(&pdf);
        painter.setRenderHint(QPainter::Antialiasing);
        p.shapes->paint(painter, PdfDpi);
        painter.end();
    }
}

void BM_ComposeAndWritePdf(benchmark::State& state) {
    PageOfSix& p = ThePage();
    for (auto _ : state) {
        RefreshSheet(*p.session);
        if (!SavePagePdf(Drawing().page, QString::fromStdString(p.file("pdf")))) std::abort();
    }
    bench::HoldTo(state, "BM_PdfDirectly", 3, Work("PDF"));
}

void BM_SvgDirectly(benchmark::State& state) {
    PageOfSix& p = ThePage();
    const PageSurface& page = Drawing().page;
    for (auto _ : state) {
        QSvgGenerator svg;
        svg.setFileName(QString::fromStdString(p.file("svg")));
        svg.setResolution(static_cast<int>(SvgDpi));
        const QSize size(page.PageWidth(), page.PageHeight());
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        QPainter painter(&svg);
        painter.setRenderHint(QPainter::Antialiasing);
        p.shapes->paint(painter, SvgDpi);
        painter.end();
    }
}

void BM_ComposeAndWriteSvg(benchmark::State& state) {
    PageOfSix& p = ThePage();
    for (auto _ : state) {
        RefreshSheet(*p.session);
        if (!SavePageSvg(Drawing().page, QString::fromStdString(p.file("svg")))) std::abort();
    }
    bench::HoldTo(state, "BM_SvgDirectly", 3, Work("SVG"));
}

BENCHMARK(BM_PdfDirectly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeAndWritePdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SvgDirectly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeAndWriteSvg)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    return tembrel::bench::BenchmarkMain(argc, argv);
}
