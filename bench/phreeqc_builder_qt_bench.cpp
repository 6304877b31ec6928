// The PHREEQC input builder opened offscreen on the 32,767-record benchmark database with
// phreeqc.dat read, first showing in a fresh process: at most twice the floor of a bare QListView
// of uniform item sizes over a bare model of the same list lines, shown in a fresh process.
#include <benchmark/benchmark.h>

#include <QAbstractListModel>
#include <QApplication>
#include <QListView>
#include <QMdiArea>
#include <cstdlib>
#include <memory>

#include "FreshProcess.h"
#include "SampleDatabaseGenerator.h"
#include "Targets.h"
#include "chemistry/ParameterCodeHooks.h"
#include "database/DatabaseFile.h"
#include "database/RecordTable.h"
#include "phreeqc/ThermoDatabaseReader.h"
#include "phreeqc/ui/frmPhrExport.h"
#include "records/ListBox.h"
#include "records/RecordList.h"

namespace {

using namespace tembrel;

// Shared set-up of both child runs, called before either starts its clock, so opening the database
// and reading phreeqc.dat stay out of the figures. Any failure aborts.
void openListed(const std::string& folder) {
    ChemistryHooksSlot::Install(MakeParameterCodeHooks());
    if (!bench::OpenGeneratedDatabase(bench::LargestDatabaseIn(folder))) std::abort();
    RecordTable& table = Records().RecordTable;
    // Records are numbered from 1, so the count itself is a valid index. Deleted records keep
    // their state; the others become listed before the record list is built.
    for (int n = 1; n <= table.Count(); ++n)
        if (table[n].ListState != list_state::Deleted) table[n].ListState = list_state::Listed;
    FillRecListArr();
    BuildRecList();
    if (!ReadPhreeqcDatabase(std::string(TEMBREL_SHARED_DATA_DIR) + "/phreeqc/databases/phreeqc.dat")) std::abort();
}

// The floor: the plainest model of the same lines.
class BareModel final : public QAbstractListModel {
public:
    std::vector<std::string> lines;
    int rowCount(const QModelIndex& parent = {}) const override {
        // A flat list: only the invalid root index has rows, as Qt expects of list models.
        return parent.isValid() ? 0 : static_cast<int>(lines.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        const std::string& text = lines[static_cast<std::size_t>(index.row())];
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }
};

int freshPlain(const std::vector<std::string>& args) {
    openListed(args.at(0));
    const double start = bench::NowMs();
    BareModel model;
    for (int p = 1; p <= LineCount(); ++p) model.lines.push_back(Records().RecordTable[RecordOfLine(p)].ListText());
    QListView view;
    // Lets the view measure one item instead of each of them.
    view.setUniformItemSizes(true);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.setModel(&model);
    view.resize(1100, 800);
    view.show();
    // Delivers the pending show and paint events, so the first painting falls inside the measured
    // time.
    QApplication::processEvents();
    bench::ReportFigure("ms", bench::NowMs() - start);
    return 0;
}

// The empty area is shown and its events handled before the clock starts, so the figure covers the
// builder window alone. Without a window it returns 1 and reports no figure.
int freshBuilder(const std::vector<std::string>& args) {
    openListed(args.at(0));
    QMdiArea area;
    area.resize(1100, 800);
    area.show();
    QApplication::processEvents();
    const double start = bench::NowMs();
    if (frmPhrExport::Show(area, args.at(1)) == nullptr) return 1;
    QApplication::processEvents();
    bench::ReportFigure("ms", bench::NowMs() - start);
    return 0;
}

std::vector<std::string> freshArgs() {
    // Static, so the folder outlives this call and its path stays good for the child processes.
    static bench::ScratchFolder inputs;
    return {bench::DatabaseOfSize(bench::LargestDatabaseRecords).folder.path(), inputs.path()};
}

void PlainListOfTheLines(benchmark::State& state) { bench::TimeFreshRuns(state, "plain", freshArgs()); }

void BuilderOpened(benchmark::State& state) {
    bench::TimeFreshRuns(state, "builder", freshArgs());
    bench::HoldTo(state, "PlainListOfTheLines", 2,
                  "PHREEQC input builder opened on 32,767 records, first showing in a fresh process");
}

// The floor is registered first because BuilderOpened is held against its result by name.
BENCHMARK(PlainListOfTheLines)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BuilderOpened)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // Must precede QApplication, which picks its platform when constructed; a platform already set
    // is kept.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    // These keys must match the names given to TimeFreshRuns.
    return bench::BenchmarkMain(argc, argv, {{"builder", freshBuilder}, {"plain", freshPlain}});
}
