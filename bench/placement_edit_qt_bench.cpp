// An X Length typed for six selected plots (Piper, Durov, scatter, ternary, Schoeller and
// histogram) of every sample of the 32,767-record benchmark database, from Enter in the print
// options' X Length box to the preview repainted at its opening zoom, maximised in a main window
// of 1920 x 1000 pixels; against drawing the same shapes straight through QPainter onto an image
// of the preview's size, side by side in one run: at most 3 times.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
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
#include "printing/ui/PreviewSheetLink.h"
#include "printing/ui/SheetView.h"
#include "printing/ui/frmPreview.h"
#include "printing/ui/frmPrinterOptions.h"

namespace {

using namespace tembrel;

void Key(QWidget* target, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

struct EditedSheet {
    bench::ScratchFolder folder;
    QMdiArea area;
    frmPrinterOptions* options = nullptr;
    frmPreview* preview = nullptr;
    SheetView* view = nullptr;
    QLineEdit* xLength = nullptr;
    bench::PaintCounter counter;
    std::unique_ptr<bench::PageShapes> shapes;

    EditedSheet() {
        bench::MakeSixGraphs();
        // As the program wires them: the sheet composes while the preview shows.
        SheetComposerSlot::Install(MakeSheetComposer());
        PreviewSheetSlot::Install(MakePreviewSheetLink());
        PreviewWindowSlot::Install(MakePreviewWindowLink());
        area.resize(1920, 1000);
        area.show();
        options = &frmPrinterOptions::Open(SheetStart{folder.path() + "/TEMPLATES.TXT", 9, 1, false});
        preview = &frmPreview::Open(area);
        view = preview->View();
        SheetSession& session = options->session();
        session.plots().FillAvailablePlots();
        bench::PlaceSixPlots(session, true);
        session.plots().SetCurrentPlot(0);
        session.Redraw();
        options->ShowSheet();
        QApplication::processEvents();
        xLength = options->findChild<QLineEdit*>("X_Len");
        if (!xLength || !xLength->isEnabled()) std::abort();
        view->viewport()->installEventFilter(&counter);
        shapes = std::make_unique<bench::PageShapes>();
    }

    // Focus in, everything selected, the text typed: the box holds it, not yet applied.
    void type(const QString& text) {
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(xLength, &in);
        xLength->selectAll();
        for (QChar c : text) Key(xLength, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_Period, QString(c));
    }
};

EditedSheet& TheSheet() {
    static EditedSheet* sheet = new EditedSheet;
    return *sheet;
}

void BM_PreviewImageDirectly(benchmark::State& state) {
    EditedSheet& s = TheSheet();
    bench::TimePaintAsViewShows(state, *s.shapes, *s.view);
}

void BM_XLengthEnterToPreview(benchmark::State& state) {
    EditedSheet& s = TheSheet();
    const std::vector<SheetPlot>& plots = s.options->session().sheet().Plots;
    for (auto _ : state) {
        state.PauseTiming();
        // Another length than the one the box shows, so that Enter applies it.
        const QString text = s.xLength->text() == "7" ? "7.5" : "7";
        s.type(text);
        const int renders = s.view->Renders(), paints = s.counter.paints;
        state.ResumeTiming();
        Key(s.xLength, Qt::Key_Return);
        // The preview looks for a page composed anew on its own; the wait ends when it showed it.
        for (int spins = 0; s.view->Renders() == renders || s.counter.paints == paints; ++spins) {
            if (spins > 1000) std::abort();
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        state.PauseTiming();
        for (const SheetPlot& p : plots)
            if (p.XLength != text.toFloat()) std::abort();
        state.ResumeTiming();
    }
    bench::HoldTo(state, "BM_PreviewImageDirectly", 3,
                  "X Length of six selected plots of " + bench::Thousands(bench::LargestDatabaseRecords) +
                      " samples, from Enter to the repainted preview");
}

BENCHMARK(BM_PreviewImageDirectly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XLengthEnterToPreview)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    return tembrel::bench::BenchmarkMain(argc, argv);
}
