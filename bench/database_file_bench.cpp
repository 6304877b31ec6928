// Opening a database file and reading every record's status and header into the record table, as
// opening does, side by side with the sequential read of the same file, at 1,000 and 32,767
// records, for each way the file can have entered the page cache (argument 2).
// Target: at most twice the sequential read, whichever way.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "FileSetUp.h"
#include "Floors.h"
#include "FreshProcess.h"
#include "SampleDatabaseGenerator.h"
#include "Targets.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"

namespace {

using namespace tembrel;

bench::BenchDatabase& openDatabase(int records) {
    bench::BenchDatabase& d = bench::DatabaseOfSize(records);
    if (Database().DatabasePath != d.database.databasePath && !bench::OpenGeneratedDatabase(d.database)) std::abort();
    return d;
}

std::string argsName(const benchmark::State& state) {
    return "/" + std::to_string(state.range(0)) + "/" + std::to_string(state.range(1));
}

bench::BenchDatabase& prepare(benchmark::State& state) {
    bench::BenchDatabase& d = openDatabase(static_cast<int>(state.range(0)));
    bench::PrepareCache(d.database.databasePath, d.recordLength(), static_cast<bench::CacheEntry>(state.range(1)));
    return d;
}

void SequentialRead(benchmark::State& state) {
    const std::string path = prepare(state).database.databasePath;
    std::int64_t bytes = 0;
    for (auto _ : state) bytes += bench::SequentialRead(path);
    state.SetBytesProcessed(bytes);
}

// What opening does after the template: open the file and read every status and header.
void OpenAndReadEveryHeader(benchmark::State& state) {
    const std::string path = prepare(state).database.databasePath;
    for (auto _ : state) {
        if (!OpenDatabaseFile(path)) state.SkipWithError("cannot open");
        InitIndArr();
        benchmark::DoNotOptimize(Records().RecordTable[Records().RecordTable.Count()].ListState);
    }
    auto entry = static_cast<bench::CacheEntry>(state.range(1));
    bench::HoldTo(state, "SequentialRead" + argsName(state), 2,
                  "open and read every status and header, " + bench::Thousands(state.range(0)) + " records, " +
                      bench::CacheEntryName(entry));
}

void sizesAndEntries(benchmark::internal::Benchmark* b) {
    for (int records : {bench::SmallDatabaseRecords, bench::LargestDatabaseRecords})
        for (auto entry : {bench::CacheEntry::LargeWrites, bench::CacheEntry::RecordWrites,
                           bench::CacheEntry::ReadAfterEviction})
            b->Args({records, static_cast<long>(entry)});
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(SequentialRead)->Apply(sizesAndEntries);
BENCHMARK(OpenAndReadEveryHeader)->Apply(sizesAndEntries);

}  // namespace

int main(int argc, char** argv) { return tembrel::bench::BenchmarkMain(argc, argv); }
