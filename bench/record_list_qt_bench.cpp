// The record list window showing 32,767 lines with 16,384 of them selected (every other line, the
// most ranges a selection can have), side by side with the floor of a bare QListView of uniform
// item sizes over a bare model of the same texts, given the same selection as one QItemSelection:
//   - the first showing in a fresh process: at most twice the floor;
//   - a rebuild in a warm process (the list built anew and painted), for information.
// Selecting rows one at a time is quadratic in Qt 6.4; both sides select in one call.
#include <benchmark/benchmark.h>

#include <QAbstractListModel>
#include <QApplication>
#include <QItemSelection>
#include <QListView>
#include <QMdiArea>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FreshProcess.h"
#include "ListLineTexts.h"
#include "Targets.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "records/ListBox.h"
#include "records/RecordList.h"
#include "records/ui/frmRecList.h"

namespace {

using namespace tembrel;

constexpr int Lines = bench::ListLines;

const std::vector<std::string>& lineTexts() { return bench::ListLineTexts(); }

bool selected(int line) { return line % 2 == 1; }

void showAndPaint(QWidget& widget) {
    widget.resize(1000, 700);
    widget.show();
    QApplication::processEvents();
}

// The floor: the plainest model of the same texts.
class BareModel final : public QAbstractListModel {
public:
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Lines; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        const std::string& text = lineTexts()[static_cast<std::size_t>(index.row())];
        return QString::fromLatin1(text.data(), static_cast<int>(text.size()));
    }
};

struct PlainList {
    BareModel model;
    QListView view;
    PlainList() {
        view.setUniformItemSizes(true);
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        view.setModel(&model);
        QItemSelection selection;
        for (int line = 1; line <= Lines; ++line)
            if (selected(line)) selection.select(model.index(line - 1), model.index(line - 1));
        view.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }
};

// The records whose lines the window shows, in the record table; the list not built yet.
void fillRecordTable() {
    RecordTable& table = Records().RecordTable;
    table.Resize(Lines);
    for (int n = 1; n <= Lines; ++n) {
        table.ListTextToChange(n) = lineTexts()[static_cast<std::size_t>(n - 1)];
        table[n].ListState = selected(n) ? list_state::Selected : list_state::Listed;
    }
    Settings().CurrentSettings.IndexColumnFirst = 1;  // lines in record order, as the floor has them
}

struct RecordListWindow {
    QMdiArea area;
    RecordListWindow() {
        frmRecList::Create(area);
        showAndPaint(area);
    }
};

template <class Make>
int firstShowing(Make make) {
    lineTexts();
    double start = bench::NowMs();
    auto shown = make();
    bench::ReportFigure("ms", bench::NowMs() - start);
    return 0;
}

int freshPlain(const std::vector<std::string>&) {
    return firstShowing([] {
        auto plain = std::make_unique<PlainList>();
        showAndPaint(plain->view);
        return plain;
    });
}

int freshRecordList(const std::vector<std::string>&) {
    fillRecordTable();
    return firstShowing([] {
        auto window = std::make_unique<RecordListWindow>();
        BuildRecList();
        QApplication::processEvents();
        return window;
    });
}

void PlainListFirstShowing(benchmark::State& state) { bench::TimeFreshRuns(state, "plain"); }

void RecordListFirstShowing(benchmark::State& state) {
    bench::TimeFreshRuns(state, "record-list");
    bench::HoldTo(state, "PlainListFirstShowing", 2,
                  "record list window, 32,767 lines, 16,384 selected, first showing in a fresh process");
}

BENCHMARK(PlainListFirstShowing)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(RecordListFirstShowing)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Warm: the same views made and shown again in this process.
void PlainListAgain(benchmark::State& state) {
    for (auto _ : state) {
        auto plain = std::make_unique<PlainList>();
        showAndPaint(plain->view);
        state.PauseTiming();
        plain.reset();
        state.ResumeTiming();
    }
}

void RecordListRebuilt(benchmark::State& state) {
    fillRecordTable();
    RecordListWindow window;
    for (auto _ : state) {
        BuildRecList();
        QApplication::processEvents();
    }
    bench::HoldTo(state, "PlainListAgain", 0, "record list window rebuilt, 32,767 lines, 16,384 selected");
}

BENCHMARK(PlainListAgain)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RecordListRebuilt)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    return bench::BenchmarkMain(argc, argv, {{"record-list", freshRecordList}, {"plain", freshPlain}});
}
