// Search queries over the 32,767-record database, every record listed, side by side with the
// floor: a read() of the whole file through one reused buffer plus decoding one stored value of
// every record from memory. Targets: a one-line text query and a one-line numeric query in meq/l
// at most 2 times the floor, a three-line query at most 4 times. Each query runs as the dialog's
// OK runs it: the scratch file written, the lines read, every record matched, the states set and
// the list's selection brought up to date.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "FileSetUp.h"
#include "Floors.h"
#include "FreshProcess.h"
#include "SampleDatabaseGenerator.h"
#include "Targets.h"
#include "base/DateText.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodeHooks.h"
#include "chemistry/WellKnownCodes.h"
#include "database/DatabaseState.h"
#include "database/SampleRecord.h"
#include "database/UnitFactor.h"
#include "records/ListBox.h"
#include "records/ListSelection.h"
#include "records/RecordList.h"
#include "records/SearchRecords.h"

namespace {

using namespace tembrel;

struct Setup {
    bench::BenchDatabase& d = bench::DatabaseOfSize(bench::LargestDatabaseRecords);
    bench::ScratchFolder scratchFolder;
    std::string scratch = scratchFolder.path() + "/UNTITLED.TXT";
    int clOffset = 0;

    Setup() {
        ChemistryHooksSlot::Install(MakeParameterCodeHooks());
        ResetChemistryState();
        if (!bench::OpenGeneratedDatabase(d.database)) std::abort();
        FillElementIndexes();
        const int cl = Chemistry().WellKnownCodes.Cl;
        if (cl == 0) std::abort();
        clOffset = HeaderLength + (cl - Database().FirstValueParameter) * SlotLength;
        FillRecListArr();
        BuildRecList();
        bench::PrepareCache(d.database.databasePath, d.recordLength(), bench::CacheEntry::LargeWrites);
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void SearchFloor(benchmark::State& state) {
    Setup& s = setup();
    const std::string& path = s.d.database.databasePath;
    const std::string bytes = bench::ReadAll(path);
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench::SequentialRead(path));
        benchmark::DoNotOptimize(bench::DecodeOneValuePerRecord(bytes, s.d.recordLength(), s.clOffset));
    }
}

void runQuery(benchmark::State& state, const std::string& criteria, SearchOptions options, double target,
              const std::string& work) {
    Setup& s = setup();
    for (auto _ : state)
        if (!RunQuery(criteria, options, s.scratch)) state.SkipWithError("the query was refused");
    state.counters["selected"] = static_cast<double>(NoOfSelected());
    bench::HoldTo(state, "SearchFloor", target, work);
}

void TextQuery(benchmark::State& state) {
    runQuery(state, "OR SITE LIKE J7", {false, 0, false}, 2, "one-line text query, 32,767 records");
}

void NumericQueryInMeq(benchmark::State& state) {
    runQuery(state, "OR CL > 1.5", {false, unit::MeqPerL, false}, 2, "one-line query in meq/l, 32,767 records");
}

void ThreeLineQuery(benchmark::State& state) {
    const std::string date = DateText(DayNumber(std::chrono::year{1995} / 1 / 1));
    runQuery(state, "SITE = WELL J7\nAND CL > 1.5\nOR DATE < " + date, {true, unit::MeqPerL, false}, 4,
             "three-line query (SITE =, AND meq/l, OR DATE <), 32,767 records");
}

BENCHMARK(SearchFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TextQuery)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(NumericQueryInMeq)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ThreeLineQuery)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return tembrel::bench::BenchmarkMain(argc, argv); }
