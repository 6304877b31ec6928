// Record access side by side with the machine's own work on the same bytes, at 1,000 and 32,767
// records of 150 value parameters:
//   - opening a database file and reading every record's status and header into the record
//     table, as opening does, against the sequential read of the same file, for each way the
//     file can have entered the page cache (argument 2): at most twice the sequential read;
//   - writing every record whole into an empty database in one call (flushed to the disk before
//     it returns), against one write of the same bytes into an empty file, flushed: at most twice.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>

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

// The database's bytes, an empty file for the plain write and an empty database of its template to
// write into.
struct WriteSetup {
    std::string records, copy, target;
    explicit WriteSetup(bench::BenchDatabase& d)
        : records(bench::ReadAll(d.database.databasePath)),
          copy(d.folder.path() + "/COPY.QX3"),
          target(d.folder.path() + "/WRITTEN.QX3") {}
};

WriteSetup& writeSetup(int records) {
    static std::map<int, std::unique_ptr<WriteSetup>> made;
    auto& s = made[records];
    if (!s) s = std::make_unique<WriteSetup>(openDatabase(records));
    return *s;
}

void FlushedWriteOfTheSameBytes(benchmark::State& state) {
    WriteSetup& s = writeSetup(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        bench::WriteAll(s.copy, "");
        state.ResumeTiming();
        bench::WriteAll(s.copy, s.records, true);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(s.records.size()));
}

void WriteEveryRecordWhole(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    WriteSetup& s = writeSetup(records);
    openDatabase(records);
    for (auto _ : state) {
        state.PauseTiming();
        bench::WriteAll(s.target, "");
        if (!OpenDatabaseFile(s.target)) state.SkipWithError("cannot open");
        Records().RecordTable.Clear();
        state.ResumeTiming();
        if (!SaveRecords(1, s.records)) state.SkipWithError("not written");
    }
    OpenDatabaseFile(Database().DatabasePath);
    InitIndArr();
    bench::HoldTo(state, "FlushedWriteOfTheSameBytes/" + std::to_string(records), 2,
                  "write every record whole in one call, " + bench::Thousands(records) + " records");
}

void sizesAndEntries(benchmark::internal::Benchmark* b) {
    for (int records : {bench::SmallDatabaseRecords, bench::LargestDatabaseRecords})
        for (auto entry :
             {bench::CacheEntry::LargeWrites, bench::CacheEntry::RecordWrites, bench::CacheEntry::ReadAfterEviction})
            b->Args({records, static_cast<long>(entry)});
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(SequentialRead)->Apply(sizesAndEntries);
BENCHMARK(OpenAndReadEveryHeader)->Apply(sizesAndEntries);
BENCHMARK(FlushedWriteOfTheSameBytes)
    ->Arg(bench::SmallDatabaseRecords)
    ->Arg(bench::LargestDatabaseRecords)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(WriteEveryRecordWhole)
    ->Arg(bench::SmallDatabaseRecords)
    ->Arg(bench::LargestDatabaseRecords)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return tembrel::bench::BenchmarkMain(argc, argv); }
