// The grid at the size of the largest spreadsheet, 32,767 rows by 200 columns, side by side with
// the floor of a plain QTableView over a bare table model that holds the same texts:
//   - the first fill in a fresh process (shown, filled with redrawing suspended as the windows
//     fill large grids, and painted once), and the memory it takes per cell: at most twice the
//     plain view's first fill;
//   - a refill in a warm process, and scrolling with a full repaint per step, for information.
#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FreshProcess.h"
#include "Targets.h"
#include "platform/ui/FlexGrid.h"

namespace {

using tembrel::FlexGrid;
namespace bench = tembrel::bench;

constexpr int Rows = 32767;
constexpr int Cols = 200;
constexpr double Cells = static_cast<double>(Rows) * Cols;

// Cell texts as a spreadsheet shows them: numbers of a few digits, some blanks; the first column
// holds the row number.
const std::vector<std::string>& cellTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        for (int i = 0; i < 997; ++i)
            out.push_back(i % 13 == 0 ? std::string() : std::to_string(i * 37 % 10007) + "." + std::to_string(i % 100));
        return out;
    }();
    return texts;
}

template <class Put>
void forEachCell(Put put) {
    const auto& texts = cellTexts();
    std::size_t k = 0;
    for (int r = 1; r < Rows; ++r) {
        put(r, 0, std::to_string(r));
        for (int c = 1; c < Cols; ++c) {
            put(r, c, texts[k]);
            if (++k == texts.size()) k = 0;
        }
    }
}

void fill(FlexGrid& grid) {
    grid.SetRedraw(false);
    grid.SetRows(Rows);
    grid.SetCols(Cols);
    forEachCell([&](int r, int c, const std::string& text) { grid.SetTextMatrix(r, c, text); });
    grid.SetRedraw(true);
}

// The floor: the plainest model of the same texts, one std::string per cell.
class BareModel final : public QAbstractTableModel {
public:
    BareModel() : texts_(static_cast<std::size_t>(Rows) * Cols) {}
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Rows; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Cols; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        const std::string& text = texts_[static_cast<std::size_t>(index.row()) * Cols + index.column()];
        return text.empty() ? QVariant() : QVariant(QString::fromLatin1(text.data(), static_cast<int>(text.size())));
    }
    void Set(int row, int col, const std::string& text) { texts_[static_cast<std::size_t>(row) * Cols + col] = text; }

private:
    std::vector<std::string> texts_;
};

struct PlainView {
    BareModel model;
    QTableView view;
    PlainView() {
        forEachCell([&](int r, int c, const std::string& text) { model.Set(r, c, text); });
        view.setModel(&model);
    }
};

template <class Widget>
void showAndPaint(Widget& widget) {
    widget.resize(1200, 800);
    widget.show();
    QApplication::processEvents();
}

// The fresh process's side: one first fill, its time and the memory it added.
template <class Make>
int firstFill(Make make) {
    double before = bench::ResidentMB();
    double start = bench::NowMs();
    auto widget = make();
    bench::ReportFigure("ms", bench::NowMs() - start);
    bench::ReportFigure("bytes_per_cell", (bench::ResidentMB() - before) * (1 << 20) / Cells);
    return 0;
}

int freshFlexGrid(const std::vector<std::string>&) {
    return firstFill([] {
        auto grid = std::make_unique<FlexGrid>();
        grid->resize(1200, 800);
        grid->show();
        fill(*grid);
        QApplication::processEvents();
        return grid;
    });
}

int freshPlainView(const std::vector<std::string>&) {
    return firstFill([] {
        auto plain = std::make_unique<PlainView>();
        showAndPaint(plain->view);
        return plain;
    });
}

void freshRun(benchmark::State& state, const char* task) {
    if (auto figures = bench::TimeFreshRuns(state, task)) state.counters["bytes_per_cell"] = (*figures)["bytes_per_cell"];
}

void PlainViewFirstFill(benchmark::State& state) { freshRun(state, "plain"); }

void FlexGridFirstFill(benchmark::State& state) {
    freshRun(state, "flexgrid");
    bench::HoldTo(state, "PlainViewFirstFill", 2, "grid of 32,767 x 200 cells, first fill in a fresh process");
}

BENCHMARK(PlainViewFirstFill)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(FlexGridFirstFill)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// A refill of a new grid in this process, where the memory of the previous fill is reused.
void FlexGridRefill(benchmark::State& state) {
    for (auto _ : state) {
        auto grid = std::make_unique<FlexGrid>();
        grid->resize(1200, 800);
        grid->show();
        fill(*grid);
        QApplication::processEvents();
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(FlexGridRefill)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// One scroll step and the repaint it causes, headers included.
void scrollSteps(benchmark::State& state, QTableView& view, bool vertical, bool wholePage) {
    showAndPaint(view);
    QScrollBar* bar = vertical ? view.verticalScrollBar() : view.horizontalScrollBar();
    int step = wholePage ? std::max(bar->pageStep(), 1) : 3;
    for (auto _ : state) {
        int next = bar->value() + step;
        bar->setValue(next > bar->maximum() ? 0 : next);
        QApplication::processEvents();
    }
}

// The filled views the scroll steps share; they go before the application does.
struct ScrollViews {
    std::unique_ptr<FlexGrid> grid;
    std::unique_ptr<PlainView> plain;
};
ScrollViews& scrollViews() {
    static ScrollViews views;
    return views;
}

FlexGrid& filledGrid() {
    auto& grid = scrollViews().grid;
    if (!grid) {
        grid = std::make_unique<FlexGrid>();
        fill(*grid);
    }
    return *grid;
}

PlainView& plainView() {
    auto& plain = scrollViews().plain;
    if (!plain) plain = std::make_unique<PlainView>();
    return *plain;
}

void PlainScrollPageDown(benchmark::State& state) { scrollSteps(state, plainView().view, true, true); }
void PlainScrollThreeRows(benchmark::State& state) { scrollSteps(state, plainView().view, true, false); }
void PlainScrollPageRight(benchmark::State& state) { scrollSteps(state, plainView().view, false, true); }

void FlexGridScrollPageDown(benchmark::State& state) {
    scrollSteps(state, filledGrid(), true, true);
    bench::HoldTo(state, "PlainScrollPageDown", 0, "grid scroll a page down");
}
// A turn of the mouse wheel: three rows.
void FlexGridScrollThreeRows(benchmark::State& state) {
    scrollSteps(state, filledGrid(), true, false);
    bench::HoldTo(state, "PlainScrollThreeRows", 0, "grid scroll three rows");
}
void FlexGridScrollPageRight(benchmark::State& state) {
    scrollSteps(state, filledGrid(), false, true);
    bench::HoldTo(state, "PlainScrollPageRight", 0, "grid scroll a page right");
}

BENCHMARK(PlainScrollPageDown)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(PlainScrollThreeRows)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(PlainScrollPageRight)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(FlexGridScrollPageDown)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(FlexGridScrollThreeRows)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(FlexGridScrollPageRight)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    int result = bench::BenchmarkMain(argc, argv, {{"flexgrid", freshFlexGrid}, {"plain", freshPlainView}});
    scrollViews() = {};
    return result;
}
