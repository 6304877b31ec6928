// Display Graph Data for a scatter of 32,767 samples in five visible groups: the graph data
// window filled and shown, first in a fresh process, side by side with the floor of formatting
// the same numbers with std::to_chars into one reused buffer and showing their texts in a plain
// QTableView over a bare model of the same shape. Target: at most twice the floor.
#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QMdiArea>
#include <QTableView>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "FreshProcess.h"
#include "Targets.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "graph/GraphSlots.h"
#include "graph/GraphTables.h"
#include "graph/ui/frmGridScrType.h"

namespace {

using namespace tembrel;
namespace bench = tembrel::bench;

constexpr int Samples = 32767;
constexpr int Groups = 5;

// Every sample listed, in groups 0 to 4 by turns, one scatter graph whose every point is plotted.
int MakeScatter() {
    Settings().CurrentSettings.SchoellerParamCount = 10;
    RecordsState& records = Records();
    records.RecordTable.Resize(Samples);
    records.ListOrder.assign(1, 0);
    for (int n = 1; n <= Samples; ++n) {
        records.ListOrder.push_back(n);
        records.RecordTable[n].ListState = list_state::Listed;
        records.RecordTable[n].GroupNumber = static_cast<std::int16_t>(n % Groups);
    }
    GraphTables& t = graphTables();
    for (int g = 0; g < Groups; ++g) t.SymbolGroups[static_cast<std::size_t>(g)].Visible = 1;
    const int id = NewPlotProc();
    t.GraphStates[static_cast<std::size_t>(id)].DiagramType = "SCATTER";
    std::mt19937 random(7);
    std::uniform_real_distribution<float> value(0, 2000);
    auto& points = t.PlotPoints[static_cast<std::size_t>(id)];
    for (int k = 1; k <= Samples; ++k) {
        PlotPoint& p = points[static_cast<std::size_t>(k)];
        p.DataX = value(random);
        p.DataY = value(random) / 7;
        p.Valid = -1;
    }
    return id;
}

int gridRows() { return 3 * Samples + 10; }
int gridCols() { return 4 * (static_cast<int>(graphTables().SymbolGroups.size()) - 1) + 10; }

// The floor's model: the same shape, holding only the texts there are, one column of texts per
// data column.
class BareModel final : public QAbstractTableModel {
public:
    BareModel() : rows_(gridRows()), cols_(gridCols()), columns_(2 * Groups) {}
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols_; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || static_cast<std::size_t>(index.column()) >= columns_.size()) return {};
        const auto& column = columns_[static_cast<std::size_t>(index.column())];
        if (static_cast<std::size_t>(index.row()) >= column.size()) return {};
        const std::string& text = column[static_cast<std::size_t>(index.row())];
        return QVariant(QString::fromLatin1(text.data(), static_cast<int>(text.size())));
    }
    void Append(int col, const char* text, std::size_t n) { columns_[static_cast<std::size_t>(col)].emplace_back(text, n); }

private:
    int rows_, cols_;
    std::vector<std::vector<std::string>> columns_;
};

int freshPlain(const std::vector<std::string>&) {
    const int id = MakeScatter();
    const double start = bench::NowMs();
    auto model = std::make_unique<BareModel>();
    const auto& points = graphTables().PlotPoints[static_cast<std::size_t>(id)];
    char buffer[32];
    for (int k = 1; k <= Samples; ++k) {
        const PlotPoint& p = points[static_cast<std::size_t>(k)];
        const int group = k % Groups;
        for (int c = 0; c < 2; ++c) {
            const auto done = std::to_chars(buffer, buffer + sizeof buffer, c == 0 ? p.DataX : p.DataY);
            model->Append(2 * group + c, buffer, static_cast<std::size_t>(done.ptr - buffer));
        }
    }
    QTableView view;
    view.setModel(model.get());
    view.resize(1200, 900);
    view.show();
    QApplication::processEvents();
    bench::ReportFigure("ms", bench::NowMs() - start);
    return 0;
}

int freshWindow(const std::vector<std::string>&) {
    const int id = MakeScatter();
    QMdiArea area;
    area.resize(1400, 1000);
    area.show();
    QApplication::processEvents();
    const double start = bench::NowMs();
    frmGridScrType::Open(area).ShowGraphData(id);
    QApplication::processEvents();
    bench::ReportFigure("ms", bench::NowMs() - start);
    return 0;
}

void PlainFormatAndViewFirstShow(benchmark::State& state) { bench::TimeFreshRuns(state, "plain"); }

void DisplayGraphDataFirstShow(benchmark::State& state) {
    bench::TimeFreshRuns(state, "window");
    bench::HoldTo(state, "PlainFormatAndViewFirstShow", 2,
                  "Display Graph Data, scatter of 32,767 samples in 5 groups, first show in a fresh process");
}

BENCHMARK(PlainFormatAndViewFirstShow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(DisplayGraphDataFirstShow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    return bench::BenchmarkMain(argc, argv, {{"plain", freshPlain}, {"window", freshWindow}});
}
