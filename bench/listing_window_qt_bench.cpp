// The data listing of the first 8,000 records of the 32,767-record database (about 56 MB, below
// the largest text a text window shows) shown offscreen in a "Print Records..." window, against
// the floor of a bare QPlainTextEdit given the same text once (target: at most 1.5 times).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <cstdlib>
#include <memory>
#include <numeric>

#include "FreshProcess.h"
#include "SampleDatabaseGenerator.h"
#include "Targets.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodeHooks.h"
#include "database/DatabaseFile.h"
#include "database/RecordTable.h"
#include "records/ListBox.h"
#include "records/TextWindows.h"
#include "records/ui/TextScreens.h"
#include "reports/DataListing.h"
#include "reports/ReportOutput.h"
#include "shell/ui/frmMainMDI.h"

namespace {

using namespace tembrel;

constexpr int ListedRecords = 8000;

struct Setup {
    bench::BenchDatabase& d;
    std::string scratch;
    std::string text;  // as the window holds it: lines joined by "\n"
    std::unique_ptr<frmMainMDI> main;
    std::optional<TextScreenSlot::Scope<>> screens;
    Setup() : d(bench::DatabaseOfSize(bench::LargestDatabaseRecords)) {
        ChemistryHooksSlot::Install(MakeParameterCodeHooks());
        ResetChemistryState();
        if (!bench::OpenGeneratedDatabase(d.database)) std::abort();
        const int count = RecordCount();
        Records().ListOrder.resize(static_cast<std::size_t>(count) + 1);
        std::iota(Records().ListOrder.begin(), Records().ListOrder.end(), 0);
        ListBox().Selected.assign(static_cast<std::size_t>(count) + 1, 0);
        for (int line = 1; line <= ListedRecords; ++line) ListBox().Selected[static_cast<std::size_t>(line)] = 1;
        scratch = d.folder.path() + "/UNTITLED.TXT";
        ReportWriter w;
        if (!WriteDataListing(w) || !WriteReportFile(w, scratch, report_procedure::PrintAllData)) std::abort();
        text = w.WindowText();
        main = std::make_unique<frmMainMDI>();
        main->resize(1200, 860);
        main->show();
        screens.emplace(MakeTextScreens());
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void BarePlainTextEdit(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        QPlainTextEdit edit;
        edit.resize(1000, 700);
        edit.setPlainText(QString::fromLatin1(s.text.data(), static_cast<qsizetype>(s.text.size())));
        edit.show();
        QApplication::processEvents();
    }
    state.counters["MB"] = static_cast<double>(s.text.size()) / (1 << 20);
}

void ListingWindow(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        if (!NewPrintForm(s.scratch)) state.SkipWithError("the listing window was not made");
        QApplication::processEvents();
        state.PauseTiming();
        CloseTextWindows();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    bench::HoldTo(state, "BarePlainTextEdit", 1.5, "Reports > Data listing of 8,000 records shown in its window");
}

BENCHMARK(BarePlainTextEdit)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ListingWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return tembrel::bench::BenchmarkMain(argc, argv);
}
