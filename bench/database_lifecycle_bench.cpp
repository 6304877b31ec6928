// Opening and compressing the largest database the format allows (32,767 records of 150 value
// parameters), side by side with the plain file operations they are held to:
//   - opening it through every step of the loading sequence that exists (settings copy, template,
//     record table, settings file, record list) should cost at most three sequential reads of
//     the file;
//   - compressing it with a tenth of its records deleted (writing the kept records with their
//     water types to a temporary file, flushing it to the disk, renaming it over the database,
//     writing the settings and loading it anew) should cost at most four plain copies of the file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "PlainFileOperations.h"
#include "SampleDatabaseGenerator.h"
#include "base/ByteCodec.h"
#include "chemistry/ParameterCodeHooks.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SampleRecord.h"
#include "workspace/CompressDatabase.h"
#include "workspace/LoadDatabase.h"

namespace {

using namespace tembrel;

struct Setup : bench::LargestDatabase {
    std::string withDeleted;  // the database with exactly every tenth record deleted
    Setup() {
        ::setenv("XDG_DATA_HOME", (folder.path() + "/data").c_str(), 1);
        ChemistryHooksSlot::Install(MakeParameterCodeHooks());
        withDeleted = bench::ReadAll(database.databasePath);
        const size_t length = HeaderLength + static_cast<size_t>(database.valueParameters) * SlotLength;
        for (int n = 1; n <= database.records; ++n)
            PutInteger(withDeleted, (n - 1) * length + header_offset::Status, n % 10 == 0 ? DeletedStatus : 0);
        Load();
    }
    void Load() {
        Database().DatabasePath = database.databasePath;
        if (LoadDatabase() != LoadResult::Loaded) std::abort();
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void SequentialReadOfTheWholeFile(benchmark::State& state) {
    bench::MeasureSequentialRead(state, setup().database.databasePath);
}

void LoadDatabaseEveryStep(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) s.Load();
    state.counters["records"] = static_cast<double>(Records().RecordTable.Count());
}

void PlainCopyOfTheFile(benchmark::State& state) {
    const std::string& path = setup().database.databasePath;
    const std::string copy = setup().folder.path() + "/COPY.QX3";
    for (auto _ : state) bench::WriteAll(copy, bench::ReadAll(path), state.range(0) != 0);
    std::filesystem::remove(copy);
}

void CompressWithATenthDeleted(benchmark::State& state) {
    Setup& s = setup();
    const std::string original = bench::ReadAll(s.database.databasePath);
    for (auto _ : state) {
        state.PauseTiming();
        bench::WriteAll(s.database.databasePath, s.withDeleted);
        s.Load();
        state.ResumeTiming();
        if (!CompressDatabase()) state.SkipWithError("not compressed");
    }
    state.counters["records"] = static_cast<double>(Records().RecordTable.Count());
    bench::WriteAll(s.database.databasePath, original);
    s.Load();
}

BENCHMARK(SequentialReadOfTheWholeFile)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadDatabaseEveryStep)->Unit(benchmark::kMillisecond);
// Argument 1: the copy is flushed to the disk, as the compression flushes its file.
BENCHMARK(PlainCopyOfTheFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CompressWithATenthDeleted)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

BENCHMARK_MAIN();
