// The import of PHREEQC results at the format's 32,767 samples, side by side with the floors:
//   Read   a selected-output file of 32,767 rows as PHREEQC writes them (fields of 12 characters
//          and a TAB, a text state column and 40 numeric columns, among them the pH, pe,
//          temperature and 32 saturation indices and activities of the benchmark template), read
//          and mapped onto the grid's columns and its rows linked to their records. Floor: the
//          text floor on the same file (lines and fields split, every field read with from_chars).
//          Target: at least 1/3 of the floor's speed.
//   Save   the results of every row saved into the record it names (all 32,767 records of the
//          benchmark database), the record list refreshed. Floor: the durable copy of the
//          database file. Target: at most 3 times.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "FileSetUp.h"
#include "Floors.h"
#include "SampleDatabaseGenerator.h"
#include "Targets.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodeHooks.h"
#include "chemistry/WellKnownCodes.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "phreeqc/PhreeqcResultImport.h"
#include "platform/UserInterface.h"
#include "records/RecordList.h"

namespace {

using namespace tembrel;

constexpr int Rows = bench::LargestDatabaseRecords;

// Questions get their default button (Yes for Save's), messages go nowhere.
class QuietInterface final : public SilentUserInterface {
public:
    int MsgBox(const ShownText&, int style, const std::string&) override { return DefaultAnswer(style); }
};

std::string field(const char* text) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%12s\t", text);
    return buffer;
}
std::string field(double value, const char* format = "%12.4e\t") {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// The benchmark template's saturation indices and activities, named as PHREEQC heads them.
std::vector<std::string> resultHeadings() {
    std::vector<std::string> headings;
    for (int i = 1; headings.size() < 32; i += 3) {
        char si[32], la[32];
        std::snprintf(si, sizeof si, "si_Mineral%03d", i);
        std::snprintf(la, sizeof la, "la_Species%03d", i + 1);
        headings.push_back(si);
        headings.push_back(la);
    }
    return headings;
}

std::string selectedOutput() {
    const std::vector<std::string> results = resultHeadings();
    std::string text;
    for (const char* h : {"sim", "state", "soln", "dist_x", "time", "step", "pH", "pe", "temp"}) text += field(h);
    for (const std::string& h : results) text += field(h.c_str());
    text += "\n";
    std::mt19937 random(51);
    std::uniform_real_distribution<double> si(-4, 2), la(-9, -2);
    for (int row = 1; row <= Rows; ++row) {
        text += field(1.0, "%12.0f\t") + field("i_soln") + field(row, "%12.0f\t") + field(-99, "%12.0f\t") +
                field(-99, "%12.0f\t") + field(-99, "%12.0f\t");
        text += field(7 + la(random) / 10, "%12g\t") + field(4 + si(random), "%12g\t") + field(12.5, "%12.3f\t");
        for (std::size_t c = 0; c < results.size(); ++c) text += field(c % 2 == 0 ? si(random) : la(random));
        text += "\n";
    }
    return text;
}

struct Setup {
    bench::BenchDatabase& full = bench::DatabaseOfSize(bench::LargestDatabaseRecords);
    bench::ScratchFolder folder;
    std::string file = folder.path() + "/run.pun";
    std::string copyTarget = folder.path() + "/COPY.QX3";

    Setup() {
        UserInterfaceSlot::Install(std::make_unique<QuietInterface>());
        ChemistryHooksSlot::Install(MakeParameterCodeHooks());
        ResetChemistryState();
        bench::WriteAll(file, selectedOutput());
        if (!bench::OpenGeneratedDatabase(full.database)) std::abort();
        FillElementIndexes();
        FillRecListArr();
        BuildRecList();
        bench::SequentialRead(file);
        bench::PrepareCache(full.database.databasePath, full.recordLength(), bench::CacheEntry::LargeWrites);
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void ReadFloor(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) benchmark::DoNotOptimize(bench::ParseEveryNumber(s.file));
}

void ReadResults(benchmark::State& state) {
    Setup& s = setup();
    int rows = 0;
    for (auto _ : state) {
        PhreeqcResultImport import;
        if (!import.Load(s.file)) std::abort();
        rows = import.RowCount();
    }
    if (rows != Rows) state.SkipWithError("not every row was read");
    bench::HoldTo(state, "ReadFloor", 3,
                  "Read and map a selected-output file of 32,767 rows, 40 numeric columns and a state column");
}

void SaveFloor(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) benchmark::DoNotOptimize(bench::DurableCopy(s.full.database.databasePath, s.copyTarget));
}

void SaveResultsIntoEveryRecord(benchmark::State& state) {
    Setup& s = setup();
    PhreeqcResultImport import;
    if (!import.Load(s.file) || !import.CanSave()) std::abort();
    bool saved = false;
    for (auto _ : state) saved = import.Save({}, 46000);
    if (!saved) state.SkipWithError("the results were not saved");
    bench::HoldTo(state, "SaveFloor", 3, "Save PHREEQC results into the 32,767 records of the 150-parameter database");
}

}  // namespace

BENCHMARK(ReadFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadResults)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveResultsIntoEveryRecord)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
