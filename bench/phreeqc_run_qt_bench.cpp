// From "Run PHREEQC" to the output window, offscreen, with a program that writes its output and
// exits at once: at most 1.5 times the floor of starting and waiting for the same program with a
// bare QProcess, a read() of the same output file and a bare QPlainTextEdit given its text.
#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProcess>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "FileSetUp.h"
#include "Floors.h"
#include "FreshProcess.h"
#include "SampleDatabaseGenerator.h"
#include "Targets.h"
#include "database/PhreeqcDatabasePath.h"
#include "phreeqc/PhreeqcRun.h"
#include "phreeqc/ThermoDatabaseReader.h"
#include "phreeqc/ui/PhreeqcRunner.h"
#include "phreeqc/ui/frmPhrExport.h"
#include "records/TextWindows.h"
#include "records/ui/TextScreens.h"
#include "shell/ui/frmMainMDI.h"

namespace {

using namespace tembrel;

// An output of some two hundred lines, as a short PHREEQC run prints.
constexpr const char* Program = R"(#!/bin/sh
i=0
while [ $i -lt 40 ]; do
    printf 'Initial solution %s.\n\n-----------------------------Solution composition------------------------------\n\n\tElements           Molality       Moles\n\n' $i
    i=$((i + 1))
done >"$2"
)";

struct Setup {
    bench::ScratchFolder folder;
    std::string program, input, output, database;
    std::unique_ptr<frmMainMDI> main;
    std::optional<TextScreenSlot::Scope<>> screens;
    frmPhrExport* window = nullptr;
    Setup() {
        program = folder.path() + "/phreeqc";
        bench::WriteAll(program, Program);
        ::chmod(program.c_str(), 0755);
        database = folder.path() + "/phreeqc.dat";
        std::filesystem::copy_file(std::string(TEMBREL_SHARED_DATA_DIR) + "/phreeqc/databases/phreeqc.dat", database);
        if (!StorePhreeqcDatabasePath(database) || !ReadPhreeqcDatabase(database)) std::abort();
        SavePhreeqcProgramSetting(program);
        main = std::make_unique<frmMainMDI>();
        main->resize(1200, 860);
        main->show();
        screens.emplace(MakeTextScreens());
        window = frmPhrExport::Show(*main->mdiArea(), folder.path());
        input = window->Builder().Inputfile();
        bench::WriteAll(input, "SOLUTION 1\nEND\n");
        output = window->Builder().Outputs().Output;
        QApplication::processEvents();
        runOnce();  // both sides find the program and its output in the page cache
    }
    void runOnce() const {
        QProcess process;
        process.setWorkingDirectory(QString::fromStdString(folder.path()));
        process.start(QString::fromStdString(program), {QString::fromStdString(input), QString::fromStdString(output),
                                                        QString::fromStdString(database)});
        process.waitForFinished(-1);
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

// Closes the output windows and deletes them, as the program's event loop does once they are
// closed: no hidden window is left in the area to weigh on the next iteration.
void closeOutputWindows() {
    CloseTextWindows();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Sleeps until the next event, as the program's event loop does while PHREEQC runs. (The overload
// with a time limit drops WaitForMoreEvents and would spin on the core the program shares with it.)
void waitForEvents() { QApplication::processEvents(QEventLoop::WaitForMoreEvents); }

void BareProcessAndTextEdit(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        s.runOnce();
        benchmark::DoNotOptimize(bench::SequentialRead(s.output));
        const std::string text = bench::ReadAll(s.output);
        QPlainTextEdit edit;
        edit.resize(1000, 700);
        edit.setPlainText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
        edit.show();
        QApplication::processEvents();
    }
}

void RunToTheOutputWindow(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        const int before = TextWindowCount();
        s.window->RunOrStop();
        while (s.window->Runner().Running()) waitForEvents();
        QApplication::processEvents();
        if (TextWindowCount() != before + 1) state.SkipWithError("no output window");
        state.PauseTiming();
        closeOutputWindows();
        state.ResumeTiming();
    }
    bench::HoldTo(state, "BareProcessAndTextEdit", 1.5,
                  "Run PHREEQC to the output window, a program that exits at once");
}

// For information, the two halves of the road: the run without the window, and the output
// window without the run.
void RunnerAlone(benchmark::State& state) {
    Setup& s = setup();
    PhreeqcRunner runner;
    bool done = false;
    runner.OnFinished = [&](const RunVerdict&) { done = true; };
    const PlannedRun planned = PlanRun(s.input, SetOutputFile(s.input), s.database, s.program, "");
    for (auto _ : state) {
        done = false;
        runner.Start(*planned.Plan);
        while (!done) waitForEvents();
    }
    bench::HoldTo(state, "BareProcessAndTextEdit", 0, "the run alone: started, followed and judged");
}

void OutputWindowAlone(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        NewTextScreenOnFile(s.output, doc_type::PhreeqcOutput, "PHREEQC output file");
        QApplication::processEvents();
        state.PauseTiming();
        closeOutputWindows();
        state.ResumeTiming();
    }
    bench::HoldTo(state, "BareProcessAndTextEdit", 0, "the output window alone, over the builder in the main window");
}

BENCHMARK(BareProcessAndTextEdit)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RunToTheOutputWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RunnerAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OutputWindowAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    return tembrel::bench::BenchmarkMain(argc, argv);
}
