// The general report of every record of the 32,767-record database, made in memory: the text of
// the report's own window, and the rows of the entry screen's grid. Each against its floor in the
// same run: the sequential read of the file, decoding every stored value once, and std::to_chars
// of as many numbers as the report wrote (target: at most 4 times the floor).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>

#include "FileSetUp.h"
#include "Floors.h"
#include "FreshProcess.h"
#include "SampleDatabaseGenerator.h"
#include "Targets.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodeHooks.h"
#include "chemistry/RecordQuantities.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordBlocks.h"
#include "platform/CellTable.h"
#include "reports/CalculatedValuesGrid.h"
#include "reports/GeneralQuantities.h"
#include "reports/GeneralReport.h"
#include "reports/ReportWriter.h"

namespace {

using namespace tembrel;

// Makes the report of every record: the text (mode 0) or the grid's rows; gives how many numbers
// they hold when counting.
template <bool Grid>
std::int64_t everyReport(bool count) {
    QuantityCalculator calculator;
    GeneralQuantities q;
    ReportWriter report;
    CellTable grid;
    std::int64_t numbers = 0;
    ForEachRecord(1, RecordCount(), [&](int n, std::string_view bytes) {
        PrepareGeneralQuantities(RecordView(n, bytes, calculator.Layout()), calculator, q);
        if constexpr (Grid) {
            FillCalculatedGrid(grid, q);
            if (count)
                for (int r = 0; r < grid.Rows(); ++r)
                    for (int c = 1; c < grid.Cols(); ++c) numbers += bench::NumbersIn(grid.Get(r, c));
        } else {
            report.Clear();
            WriteGeneralReport(report, q, general_mode::OwnWindow);
            if (count) numbers += bench::NumbersIn(report.FileBytes());
            benchmark::DoNotOptimize(report.FileBytes().data());
        }
        return true;
    });
    return numbers;
}

struct Setup {
    bench::BenchDatabase& d;
    std::string bytes;  // the database file in memory, for decoding every value
    std::int64_t textNumbers = 0, gridNumbers = 0;
    Setup() : d(bench::DatabaseOfSize(bench::LargestDatabaseRecords)) {
        ChemistryHooksSlot::Install(MakeParameterCodeHooks());
        ResetChemistryState();
        if (!bench::OpenGeneratedDatabase(d.database) || Chemistry().WellKnownCodes.Na == 0) std::abort();
        bytes = bench::ReadAll(d.database.databasePath);
        textNumbers = everyReport<false>(true);
        gridNumbers = everyReport<true>(true);
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void floor(benchmark::State& state, std::int64_t numbers) {
    Setup& s = setup();
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench::SequentialRead(s.d.database.databasePath));
        benchmark::DoNotOptimize(bench::DecodeEveryValue(s.bytes, s.d.recordLength(), HeaderLength));
        benchmark::DoNotOptimize(bench::WriteNumberTexts(numbers));
    }
    state.counters["numbers"] = static_cast<double>(numbers);
}

void ReportTextFloor(benchmark::State& state) { floor(state, setup().textNumbers); }
void CalculatedGridFloor(benchmark::State& state) { floor(state, setup().gridNumbers); }

void GeneralReportTextOfEveryRecord(benchmark::State& state) {
    setup();
    for (auto _ : state) everyReport<false>(false);
    bench::HoldTo(state, "ReportTextFloor", 4, "general report text of every record, in memory, 32,767 records");
}

void CalculatedGridOfEveryRecord(benchmark::State& state) {
    setup();
    for (auto _ : state) everyReport<true>(false);
    bench::HoldTo(state, "CalculatedGridFloor", 4, "calculated-values grid rows of every record, 32,767 records");
}

BENCHMARK(ReportTextFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(GeneralReportTextOfEveryRecord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CalculatedGridFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CalculatedGridOfEveryRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return tembrel::bench::BenchmarkMain(argc, argv); }
