// Record access on the largest database the format allows (32,767 records of 150 value
// parameters), side by side with a plain sequential read of the same file:
//   - reading every record's status and header into the record table, as opening does;
//   - reading one stored value of every record through Element, as a diagram or list does.
// Each should cost at most three sequential reads of the whole file.
#include <benchmark/benchmark.h>

#include <memory>

#include "PlainFileOperations.h"
#include "SampleDatabaseGenerator.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"

namespace {

using namespace tembrel;

struct Setup : bench::LargestDatabase {
    int calciumCode = 0;
    Setup() {
        if (!bench::OpenGeneratedDatabase(database)) std::abort();
        for (int code = 1; code <= Database().ParameterCount; ++code)
            if (Database().Parameters[static_cast<size_t>(code)].Name == "Ca") calciumCode = code;
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void SequentialReadOfTheWholeFile(benchmark::State& state) {
    bench::MeasureSequentialRead(state, setup().database.databasePath);
}

// What opening does after the template: open the file and read every header and status.
void OpenAndReadEveryHeader(benchmark::State& state) {
    const std::string& path = setup().database.databasePath;
    for (auto _ : state) {
        if (!OpenDatabaseFile(path)) state.SkipWithError("cannot open");
        Records().RecordTable.Clear();
        InitIndArr();
        benchmark::DoNotOptimize(Records().RecordTable[Records().RecordTable.Count()].ListState);
    }
    state.counters["records"] = RecordCount();
}

void ReadEveryHeader(benchmark::State& state) {
    setup();
    for (auto _ : state) {
        InitIndArr();
        benchmark::DoNotOptimize(Database().CurrentHeader.DBINDEX);
    }
}

void ElementOfEveryRecord(benchmark::State& state) {
    int code = setup().calciumCode;
    int count = RecordCount();
    for (auto _ : state) {
        double sum = 0;
        for (int n = 1; n <= count; ++n) {
            float v = Element(n, code);
            if (v > -998) sum += v;
        }
        benchmark::DoNotOptimize(sum);
    }
}

// The same on a freshly opened file, so the pages of the map are touched for the first time.
void ElementOfEveryRecordAfterOpening(benchmark::State& state) {
    const std::string& path = setup().database.databasePath;
    int code = setup().calciumCode;
    for (auto _ : state) {
        if (!OpenDatabaseFile(path)) state.SkipWithError("cannot open");
        int count = RecordCount();
        double sum = 0;
        for (int n = 1; n <= count; ++n) {
            float v = Element(n, code);
            if (v > -998) sum += v;
        }
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(SequentialReadOfTheWholeFile)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenAndReadEveryHeader)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadEveryHeader)->Unit(benchmark::kMillisecond);
BENCHMARK(ElementOfEveryRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(ElementOfEveryRecordAfterOpening)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
