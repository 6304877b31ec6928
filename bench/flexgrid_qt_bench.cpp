// The grid at the size of the largest spreadsheet: 32,767 rows by 200 columns. Measures filling
// it (redraw suspended, as the windows fill large grids, and redraw on while it is shown) and
// scrolling it with a full repaint per step.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ui/FlexGrid.h"

namespace {

using tembrel::FlexGrid;

constexpr int Rows = 32767;
constexpr int Cols = 200;

// Cell texts as a spreadsheet shows them: numbers of a few digits, some blanks.
const std::vector<std::string>& cellTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        for (int i = 0; i < 997; ++i)
            out.push_back(i % 13 == 0 ? std::string() : std::to_string(i * 37 % 10007) + "." + std::to_string(i % 100));
        return out;
    }();
    return texts;
}

void fill(FlexGrid& grid) {
    const auto& texts = cellTexts();
    size_t k = 0;
    for (int r = 1; r < Rows; ++r) {
        grid.SetTextMatrix(r, 0, std::to_string(r));
        for (int c = 1; c < Cols; ++c) {
            grid.SetTextMatrix(r, c, texts[k]);
            if (++k == texts.size()) k = 0;
        }
    }
}

long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

void BM_FillSuspended(benchmark::State& state) {
    bool first = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = std::make_unique<FlexGrid>();
        grid->resize(1200, 800);
        grid->show();
        long before = residentKilobytes();
        state.ResumeTiming();
        grid->SetRedraw(false);
        grid->SetRows(Rows);
        grid->SetCols(Cols);
        fill(*grid);
        grid->SetRedraw(true);
        QApplication::processEvents();
        state.PauseTiming();
        // Memory freed by one run is reused by the next, so only the first run shows the growth.
        if (first) state.counters["MB"] = static_cast<double>(residentKilobytes() - before) / 1024;
        first = false;
        grid.reset();
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(Rows) * Cols;
}
BENCHMARK(BM_FillSuspended)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FillShown(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = std::make_unique<FlexGrid>();
        grid->resize(1200, 800);
        grid->show();
        QApplication::processEvents();
        state.ResumeTiming();
        grid->SetRows(Rows);
        grid->SetCols(Cols);
        fill(*grid);
        QApplication::processEvents();
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FillShown)->Unit(benchmark::kMillisecond)->Iterations(3);

// One scroll step and the repaint it causes, headers included; the slowest step is reported too.
void scrollSteps(benchmark::State& state, bool vertical, bool wholePage) {
    FlexGrid grid;
    grid.resize(1200, 800);
    grid.SetRedraw(false);
    grid.SetRows(Rows);
    grid.SetCols(Cols);
    fill(grid);
    grid.SetRedraw(true);
    grid.show();
    QApplication::processEvents();
    QScrollBar* bar = vertical ? grid.verticalScrollBar() : grid.horizontalScrollBar();
    double slowest = 0;
    int step = wholePage ? std::max(bar->pageStep(), 1) : 3;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        int next = bar->value() + step;
        bar->setValue(next > bar->maximum() ? 0 : next);
        // The window system's repaint of what the step exposed (the whole page for a page step).
        QApplication::processEvents();
        slowest = std::max(slowest,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["slowest_ms"] = slowest;
}

void BM_ScrollPageDown(benchmark::State& state) { scrollSteps(state, true, true); }
BENCHMARK(BM_ScrollPageDown)->Unit(benchmark::kMicrosecond);

// A turn of the mouse wheel: three rows.
void BM_ScrollThreeRows(benchmark::State& state) { scrollSteps(state, true, false); }
BENCHMARK(BM_ScrollThreeRows)->Unit(benchmark::kMicrosecond);

void BM_ScrollPageRight(benchmark::State& state) { scrollSteps(state, false, true); }
BENCHMARK(BM_ScrollPageRight)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
