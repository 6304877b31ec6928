// Opening and compressing a database, side by side with the machine's own work on the same bytes,
// at 1,000 and 32,767 records of 150 value parameters:
//   - LoadDatabase, every step but building the record list, against the sequential read
//     of its three files (database, template, settings) and the plain copy of the settings file
//     that opening makes: at most 10 times at 1,000 records (where fixed costs show), 3 times at
//     32,767; also the first opening in a fresh process against the same floor in a fresh process;
//   - compressing with a tenth of the records deleted, against the durable copy of the bytes the
//     compressed database holds: at most twice; for information also the plain durable
//     replacement of the database and its settings file that compressing makes;
//   - the peak resident memory of a fresh process that opens the database: at most the file's size
//     plus 10 MB.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "FileSetUp.h"
#include "Floors.h"
#include "FreshProcess.h"
#include "SampleDatabaseGenerator.h"
#include "Targets.h"
#include "base/ByteCodec.h"
#include "chemistry/ParameterCodeHooks.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SampleRecord.h"
#include "platform/UserInterface.h"
#include "workspace/CompressDatabase.h"
#include "workspace/LoadDatabase.h"

namespace {

using namespace tembrel;

void startProgram(const std::string& dataFolder) {
    ::setenv("XDG_DATA_HOME", dataFolder.c_str(), 1);
    ChemistryHooksSlot::Install(MakeParameterCodeHooks());
}

bool load(const std::string& path) {
    Database().DatabasePath = path;
    return LoadDatabase() == LoadResult::Loaded;
}

struct Setup {
    bench::BenchDatabase& d;
    std::string settings, settingsCopy;
    std::string withDeleted;  // the database with every tenth record deleted
    std::string settingsBytes;  // its settings file before compressing: a group for every record
    std::string compressed;   // a file holding what compressing withDeleted gives
    std::string copy;

    explicit Setup(int records) : d(bench::DatabaseOfSize(records)) {
        const std::string folder = d.folder.path();
        startProgram(folder + "/data");
        settings = folder + "/BENCH.CFG";
        settingsCopy = folder + "/COPY.CFG";
        copy = folder + "/COPY.QX3";
        compressed = folder + "/KEPT.QX3";
        std::string original = bench::ReadAll(d.database.databasePath);
        withDeleted = original;
        const auto length = static_cast<std::size_t>(d.recordLength());
        for (int n = 1; n <= d.database.records; ++n)
            PutInteger(withDeleted, (n - 1) * length + header_offset::Status, n % 10 == 0 ? DeletedStatus : 0);
        // The first opening makes the settings file; compressing once gives the kept bytes.
        bench::WriteAll(d.database.databasePath, withDeleted);
        if (!load(d.database.databasePath)) std::abort();
        settingsBytes = bench::ReadAll(settings);
        if (!CompressDatabase()) std::abort();
        bench::WriteAll(compressed, bench::ReadAll(d.database.databasePath));
        bench::WriteAll(d.database.databasePath, original);
        bench::WriteAll(settings, settingsBytes);
        if (!load(d.database.databasePath)) std::abort();
    }
};

Setup& setup(int records) {
    static std::map<int, std::unique_ptr<Setup>> made;
    auto& s = made[records];
    if (!s) s = std::make_unique<Setup>(records);
    return *s;
}

std::int64_t loadFloor(const Setup& s) {
    return bench::SequentialRead(s.d.database.databasePath) + bench::SequentialRead(s.d.database.maskPath) +
           bench::SequentialRead(s.settings) + bench::PlainCopy(s.settings, s.settingsCopy);
}

std::string records(const benchmark::State& state) { return bench::Thousands(state.range(0)) + " records"; }
std::string arg(const benchmark::State& state) { return "/" + std::to_string(state.range(0)); }

void LoadFloor(benchmark::State& state) {
    Setup& s = setup(static_cast<int>(state.range(0)));
    std::int64_t bytes = 0;
    for (auto _ : state) bytes += loadFloor(s);
    state.SetBytesProcessed(bytes);
}

// The opening's stages as it reports them, each with the time it began; everything else as the
// silent interface does it.
class StageClock final : public SilentUserInterface {
public:
    std::vector<std::pair<std::string, double>> stages;
    void ProgressStage(const std::string& text) override { stages.emplace_back(text, bench::NowMs()); }
    // The time from the start of one stage to the start of the next.
    double StageMs(const std::string& stage) const {
        for (std::size_t i = 0; i + 1 < stages.size(); ++i)
            if (stages[i].first == stage) return stages[i + 1].second - stages[i].second;
        return 0;
    }
};

// Every step but building the record list, which the record list's own benchmark measures: the
// opening's stage "Initializing record list" (from its start to the next stage's) is left out.
void LoadDatabaseEveryStep(benchmark::State& state) {
    Setup& s = setup(static_cast<int>(state.range(0)));
    UserInterfaceSlot::Scope<StageClock> clock(std::make_unique<StageClock>());
    std::map<std::string, double> stageMs;
    double before = 0;
    for (auto _ : state) {
        clock->stages.clear();
        const double start = bench::NowMs();
        if (!load(s.d.database.databasePath)) state.SkipWithError("not loaded");
        const double whole = bench::NowMs() - start;
        state.SetIterationTime((whole - clock->StageMs("Initializing record list")) / 1000);
        if (!clock->stages.empty()) before += clock->stages.front().second - start;
        for (const auto& [stage, at] : clock->stages) stageMs[stage] += clock->StageMs(stage);
    }
    for (const auto& [stage, ms] : stageMs) state.counters["ms:" + stage] = ms / static_cast<double>(state.iterations());
    state.counters["ms:before"] = before / static_cast<double>(state.iterations());
    bench::HoldTo(state, "LoadFloor" + arg(state), state.range(0) <= bench::SmallDatabaseRecords ? 10 : 3,
                  "LoadDatabase but the record list, " + records(state));
}

// The same with the record list built, for information.
void LoadDatabaseWithTheRecordList(benchmark::State& state) {
    Setup& s = setup(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (!load(s.d.database.databasePath)) state.SkipWithError("not loaded");
    bench::HoldTo(state, "LoadFloor" + arg(state), 0, "LoadDatabase with the record list, " + records(state));
}

// The first of each in a fresh process; the child reports its own time (the opening's without
// building the record list, whose time comes back as list_ms).
void freshRun(benchmark::State& state, const char* task) {
    auto figures = bench::TimeFreshRuns(state, task, {setup(static_cast<int>(state.range(0))).d.folder.path()});
    if (figures && figures->count("list_ms")) state.counters["list_ms"] = (*figures)["list_ms"];
}

void FirstLoadFloor(benchmark::State& state) { freshRun(state, "load-floor"); }

void FirstLoadDatabase(benchmark::State& state) {
    freshRun(state, "load");
    bench::HoldTo(state, "FirstLoadFloor" + arg(state),
                  state.range(0) <= bench::SmallDatabaseRecords ? 10 : 3,
                  "first LoadDatabase but the record list in a fresh process, " + records(state));
}

void DurableCopyOfTheCompressedBytes(benchmark::State& state) {
    Setup& s = setup(static_cast<int>(state.range(0)));
    std::int64_t bytes = 0;
    for (auto _ : state) bytes += bench::DurableCopy(s.compressed, s.copy);
    state.SetBytesProcessed(bytes);
}

// For information, what compressing must make durable, as plain work on the same bytes: the
// compressed database and its settings file copied and flushed, the settings copy that the
// opening left unflushed flushed as well, both renamed and the folder flushed once. Against this
// the compression pays the same flushes, so the ratio shows what its own work adds.
void DurableReplacementOfDatabaseAndSettings(benchmark::State& state) {
    Setup& s = setup(static_cast<int>(state.range(0)));
    const std::string unflushed = s.settingsCopy + ".BAK";
    std::int64_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::PlainCopy(s.settings, unflushed);
        state.ResumeTiming();
        bytes += bench::DurableCopies({{s.compressed, s.copy}, {s.settings, s.settingsCopy}}, {unflushed});
    }
    state.SetBytesProcessed(bytes);
}

void CompressWithATenthDeleted(benchmark::State& state) {
    Setup& s = setup(static_cast<int>(state.range(0)));
    const std::string& path = s.d.database.databasePath;
    const std::string original = bench::ReadAll(path);
    for (auto _ : state) {
        state.PauseTiming();
        // The settings file as the user's would be: it names the groups of the records about to
        // go, so compressing has to rewrite it.
        bench::WriteAll(path, s.withDeleted);
        bench::WriteAll(s.settings, s.settingsBytes);
        if (!load(path)) state.SkipWithError("not loaded");
        state.ResumeTiming();
        if (!CompressDatabase()) state.SkipWithError("not compressed");
    }
    bench::WriteAll(path, original);
    bench::WriteAll(s.settings, s.settingsBytes);
    load(path);
    bench::HoldTo(state, "DurableCopyOfTheCompressedBytes" + arg(state), 2,
                  "compress with a tenth deleted, " + records(state));
}

void PeakMemoryOpening(benchmark::State& state) {
    Setup& s = setup(static_cast<int>(state.range(0)));
    double peak = 0;
    for (auto _ : state) {
        auto figures = bench::RunFresh("load", {s.d.folder.path()});
        if (!figures) {
            state.SkipWithError("the fresh process failed");
            return;
        }
        peak = (*figures)["peak_MB"];
        state.counters["start_MB"] = (*figures)["start_MB"];
        state.SetIterationTime((*figures)["ms"] / 1000);
    }
    double fileMB = static_cast<double>(std::filesystem::file_size(s.d.database.databasePath)) / (1 << 20);
    bench::HoldMemoryTo(state, peak, fileMB + 10, "peak memory of a fresh process opening " + records(state));
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(bench::SmallDatabaseRecords)->Arg(bench::LargestDatabaseRecords)->Unit(benchmark::kMillisecond);
}

BENCHMARK(LoadFloor)->Apply(sizes)->UseRealTime();
BENCHMARK(LoadDatabaseEveryStep)->Apply(sizes)->UseManualTime();
BENCHMARK(LoadDatabaseWithTheRecordList)->Apply(sizes)->UseRealTime();
BENCHMARK(FirstLoadFloor)->Apply(sizes)->UseManualTime()->Iterations(5);
BENCHMARK(FirstLoadDatabase)->Apply(sizes)->UseManualTime()->Iterations(5);
BENCHMARK(DurableCopyOfTheCompressedBytes)->Apply(sizes)->UseRealTime();
BENCHMARK(DurableReplacementOfDatabaseAndSettings)->Apply(sizes)->UseRealTime()->Iterations(8);
BENCHMARK(CompressWithATenthDeleted)->Apply(sizes)->UseRealTime()->Iterations(8);
BENCHMARK(PeakMemoryOpening)->Arg(bench::LargestDatabaseRecords)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The fresh process's side: the folder of the generated database as its argument.
int freshLoad(const std::vector<std::string>& args) {
    startProgram(args.at(0) + "/data");
    bench::ReportFigure("start_MB", bench::ResidentMB());
    UserInterfaceSlot::Scope<StageClock> clock(std::make_unique<StageClock>());
    double start = bench::NowMs();
    bool loaded = load(args.at(0) + "/BENCH.QX3");
    const double whole = bench::NowMs() - start;
    const double list = clock->StageMs("Initializing record list");
    bench::ReportFigure("ms", whole - list);
    bench::ReportFigure("list_ms", list);
    return loaded ? 0 : 1;
}

int freshLoadFloor(const std::vector<std::string>& args) {
    const std::string folder = args.at(0);
    double start = bench::NowMs();
    bench::SequentialRead(folder + "/BENCH.QX3");
    bench::SequentialRead(folder + "/BENCH.MSK");
    bench::SequentialRead(folder + "/BENCH.CFG");
    bench::PlainCopy(folder + "/BENCH.CFG", folder + "/COPY.CFG");
    bench::ReportFigure("ms", bench::NowMs() - start);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return tembrel::bench::BenchmarkMain(argc, argv, {{"load", freshLoad}, {"load-floor", freshLoadFloor}});
}
