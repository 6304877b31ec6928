// The record list over the largest database (32,767 records of 150 value parameters), with the
// columns SITE (12), DATE (10, sortable) and one value (10) and half the records selected, side
// by side with the sequential read of the database file:
//   - what opening does for the list (FillRecListArr, BuildRecListTitle, BuildRecList), warm and
//     as the first run of a fresh process: at most 5 times the read;
//   - DataChangedProc with no graph open, as Omit not selected on half the list and Show All run
//     it: at most 5 times the read each. It reads nothing from the file and sorts nothing when no
//     list text changed.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "FileSetUp.h"
#include "Floors.h"
#include "FreshProcess.h"
#include "SampleDatabaseGenerator.h"
#include "Targets.h"
#include "chemistry/ParameterCodeHooks.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "records/ListBox.h"
#include "records/ListSelection.h"
#include "records/RecordList.h"
#include "records/SelectionCommands.h"

namespace {

using namespace tembrel;

constexpr int Site = 1, Date = 3;
const char* const Work = "32,767 records";

// The generated database open with the list's columns and settings.
void openWithColumns(const bench::GeneratedDatabase& database) {
    ChemistryHooksSlot::Install(MakeParameterCodeHooks());
    if (!bench::OpenGeneratedDatabase(database)) std::abort();
    DatabaseState& db = Database();
    db.RecListColumns = {{Site, 12}, {Date, 10}, {db.FirstValueParameter, 10}};
    Settings().CurrentSettings.ListDatesSortable = -1;
    Settings().CurrentSettings.IndexColumnFirst = 0;
}

// Every other record remembered as selected, as a list with half its lines selected leaves them.
void selectHalf() {
    RecordTable& table = Records().RecordTable;
    for (int n = 1; n <= table.Count(); ++n)
        if (table[n].ListState > 0) table[n].ListState = n % 2 ? list_state::Selected : list_state::Listed;
}

void openList() {
    FillRecListArr();
    BuildRecListTitle();
    BuildRecList();
}

const bench::BenchDatabase& prepared() {
    static const bench::BenchDatabase& d = [] () -> const bench::BenchDatabase& {
        bench::BenchDatabase& made = bench::DatabaseOfSize(bench::LargestDatabaseRecords);
        openWithColumns(made.database);
        bench::PrepareCache(made.database.databasePath, made.recordLength(), bench::CacheEntry::LargeWrites);
        return made;
    }();
    return d;
}

void SequentialReadOfTheDatabase(benchmark::State& state) {
    const std::string& path = prepared().database.databasePath;
    std::int64_t bytes = 0;
    for (auto _ : state) bytes += bench::SequentialRead(path);
    state.SetBytesProcessed(bytes);
}

void OpeningTheList(benchmark::State& state) {
    prepared();
    for (auto _ : state) {
        state.PauseTiming();
        ResetListBox();  // as every opening starts: no list, no order kept
        selectHalf();
        state.ResumeTiming();
        openList();
    }
    bench::HoldTo(state, "SequentialReadOfTheDatabase", 5,
                  std::string("record list at opening (texts, title, list), ") + Work);
}

// Selects every other line, as a user's Ctrl-clicks would.
void selectHalfOfTheLines() {
    SelectLines(1, LineCount(), false);
    for (int p = 1; p <= LineCount(); p += 2) SelectLines(p, p, true);
}

void OmitNotSelectedOnHalf(benchmark::State& state) {
    prepared();
    openList();
    for (auto _ : state) {
        state.PauseTiming();
        ShowAllRecords();
        selectHalfOfTheLines();
        state.ResumeTiming();
        OmitNotSelected();
    }
    bench::HoldTo(state, "SequentialReadOfTheDatabase", 5,
                  std::string("Omit not selected on half the list (DataChangedProc), ") + Work);
}

void ShowAllAfterOmitting(benchmark::State& state) {
    prepared();
    openList();
    for (auto _ : state) {
        state.PauseTiming();
        selectHalfOfTheLines();
        OmitNotSelected();
        state.ResumeTiming();
        ShowAllRecords();
    }
    bench::HoldTo(state, "SequentialReadOfTheDatabase", 5,
                  std::string("Show All after omitting half (DataChangedProc), ") + Work);
}

// The first of each in a fresh process; the child reports its own time.
void freshRun(benchmark::State& state, const char* task) {
    bench::TimeFreshRuns(state, task, {bench::DatabaseOfSize(bench::LargestDatabaseRecords).folder.path()});
}

void FirstSequentialReadOfTheDatabase(benchmark::State& state) { freshRun(state, "read"); }

void FirstOpeningOfTheList(benchmark::State& state) {
    freshRun(state, "open-list");
    bench::HoldTo(state, "FirstSequentialReadOfTheDatabase", 5,
                  std::string("record list at opening, first run in a fresh process, ") + Work);
}

BENCHMARK(SequentialReadOfTheDatabase)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpeningTheList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OmitNotSelectedOnHalf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ShowAllAfterOmitting)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FirstSequentialReadOfTheDatabase)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(FirstOpeningOfTheList)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The fresh process's side: the folder of the generated database as its argument. The list is
// built after the opening has read the record states, as opening builds it.
int freshOpenList(const std::vector<std::string>& args) {
    openWithColumns(bench::LargestDatabaseIn(args.at(0)));
    selectHalf();
    double start = bench::NowMs();
    openList();
    bench::ReportFigure("ms", bench::NowMs() - start);
    return LineCount() > 0 ? 0 : 1;
}

int freshRead(const std::vector<std::string>& args) {
    const std::string path = bench::LargestDatabaseIn(args.at(0)).databasePath;
    double start = bench::NowMs();
    bench::SequentialRead(path);
    bench::ReportFigure("ms", bench::NowMs() - start);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return tembrel::bench::BenchmarkMain(argc, argv, {{"open-list", freshOpenList}, {"read", freshRead}});
}
