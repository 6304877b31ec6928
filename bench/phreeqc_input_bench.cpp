// The PHREEQC input builder's work on large inputs, each against the machine's plain work on the
// same bytes:
//   - reading llnl.dat into the name tables: at most 4 times splitting its lines and fields and
//     parsing every number (the text floor);
//   - one SOLUTION per record for all 32,767 records of the benchmark database, appended to the
//     input file: at most 3 times a sequential read of the database plus writing as many numbers
//     with std::to_chars as the file holds values;
//   - attaching that input file (the scan for its solutions): at most 2 times the text floor over it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <numeric>

#include "FileSetUp.h"
#include "Floors.h"
#include "FreshProcess.h"
#include "SampleDatabaseGenerator.h"
#include "Targets.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodeHooks.h"
#include "database/DatabaseFile.h"
#include "database/RecordTable.h"
#include "phreeqc/InputFile.h"
#include "phreeqc/PhreeqcBuilder.h"
#include "phreeqc/PhreeqcTables.h"
#include "phreeqc/ThermoDatabaseReader.h"
#include "records/ListBox.h"

namespace {

using namespace tembrel;

std::string thermoDatabase(const char* name) {
    return std::string(TEMBREL_SHARED_DATA_DIR) + "/phreeqc/databases/" + name;
}

struct Setup {
    bench::BenchDatabase& d;
    std::vector<RecordLine> lines;
    std::string input;
    std::int64_t values = 0;  // element, pH, temperature and density values of the input file
    Setup() : d(bench::DatabaseOfSize(bench::LargestDatabaseRecords)) {
        ChemistryHooksSlot::Install(MakeParameterCodeHooks());
        ResetChemistryState();
        if (!bench::OpenGeneratedDatabase(d.database)) std::abort();
        if (!ReadPhreeqcDatabase(thermoDatabase("phreeqc.dat"))) std::abort();
        for (int n = 1; n <= RecordCount(); ++n) lines.push_back({n, Records().RecordTable[n].ListText()});
        input = d.folder.path() + "/ALL.IN";
        writeInput();
        const std::string text = bench::ReadAll(input);
        for (std::size_t at = 0; (at = text.find("\n\t", at)) != std::string::npos; ++at) ++values;
        bench::ReadAll(d.database.databasePath);
    }
    void writeInput() const {
        std::filesystem::remove(input);
        PhreeqcBuilder builder;
        if (!builder.SetInputfile(input)) std::abort();
        SolutionTab tab;
        if (!builder.AddSolution(solution_source::Records, tab, 0, lines, PhreeqcNames().MasterSpeciesTable))
            std::abort();
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void ThermoDatabaseFloor(benchmark::State& state) {
    const std::string path = thermoDatabase("llnl.dat");
    bench::ReadAll(path);
    for (auto _ : state) benchmark::DoNotOptimize(bench::ParseEveryNumber(path));
}

void ReadLlnlDatabase(benchmark::State& state) {
    const std::string path = thermoDatabase("llnl.dat");
    bench::ReadAll(path);
    for (auto _ : state)
        if (!ReadPhreeqcDatabase(path)) state.SkipWithError("llnl.dat was not read");
    state.counters["phases"] = static_cast<double>(PhreeqcNames().PhaseTable.size());
    bench::HoldTo(state, "ThermoDatabaseFloor", 4, "llnl.dat read into the PHREEQC name tables");
}

void SolutionsFloor(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench::SequentialRead(s.d.database.databasePath));
        benchmark::DoNotOptimize(bench::WriteNumberTexts(s.values));
    }
    state.counters["values"] = static_cast<double>(s.values);
}

void SolutionsOfEveryRecord(benchmark::State& state) {
    Setup& s = setup();
    const SolutionTab tab;
    for (auto _ : state)
        benchmark::DoNotOptimize(RecordSolutionBlocks(s.lines, PhreeqcNames().MasterSpeciesTable, tab).Text.size());
    bench::HoldTo(state, "SolutionsFloor", 3, "one SOLUTION per record composed from the records, 32,767 records");
}

// For information: the same blocks added through the builder, appended and flushed to the disk.
void SolutionsOfEveryRecordAdded(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) s.writeInput();
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(s.input)) / (1 << 20);
    bench::HoldTo(state, "SolutionsFloor", 0, "one SOLUTION per record added to a new input file and flushed, 32,767 records");
}

void InputFileFloor(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) benchmark::DoNotOptimize(bench::ParseEveryNumber(s.input));
}

void AttachInputFile(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        SolutionList found;
        OpenFile(s.input, found);
        benchmark::DoNotOptimize(found.Count());
    }
    bench::HoldTo(state, "InputFileFloor", 2, "an input file of 32,767 SOLUTION blocks attached (its solutions found)");
}

BENCHMARK(ThermoDatabaseFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadLlnlDatabase)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SolutionsFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SolutionsOfEveryRecord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SolutionsOfEveryRecordAdded)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(InputFileFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AttachInputFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return tembrel::bench::BenchmarkMain(argc, argv); }
