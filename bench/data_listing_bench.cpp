// Reports > Data with every record of the 32,767-record database selected: the listing made and
// written to the report scratch file, against its floor in the same run: the sequential read of
// the file, decoding every stored value once, std::to_chars of as many numbers as the listing
// holds, and one write() of as many bytes (target: at most 3 times the floor). Beside it, for
// information, the geothermometer report of every record (the default geothermometers).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <numeric>

#include "FileSetUp.h"
#include "Floors.h"
#include "FreshProcess.h"
#include "SampleDatabaseGenerator.h"
#include "Targets.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodeHooks.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "records/ListBox.h"
#include "reports/DataListing.h"
#include "reports/ReportOutput.h"
#include "reports/ThermometerReport.h"

namespace {

using namespace tembrel;

struct Setup {
    bench::BenchDatabase& d;
    std::string bytes;  // the database file in memory, for decoding every value
    std::string scratch;
    std::string floorFile;
    std::int64_t listingBytes = 0, listingNumbers = 0;
    Setup() : d(bench::DatabaseOfSize(bench::LargestDatabaseRecords)) {
        ChemistryHooksSlot::Install(MakeParameterCodeHooks());
        ResetChemistryState();
        if (!bench::OpenGeneratedDatabase(d.database)) std::abort();
        Chemistry().Thermometers.Init();
        // Every record listed and selected, in record order.
        const int count = RecordCount();
        Records().ListOrder.resize(static_cast<std::size_t>(count) + 1);
        std::iota(Records().ListOrder.begin(), Records().ListOrder.end(), 0);
        ListBox().Selected.assign(static_cast<std::size_t>(count) + 1, 1);
        ListBox().Selected[0] = 0;
        bytes = bench::ReadAll(d.database.databasePath);
        scratch = d.folder.path() + "/UNTITLED.TXT";
        floorFile = d.folder.path() + "/FLOOR.TXT";
        ReportWriter w;
        if (!WriteDataListing(w)) std::abort();
        listingBytes = static_cast<std::int64_t>(w.FileBytes().size());
        listingNumbers = bench::NumbersIn(w.FileBytes());
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void DataListingFloor(benchmark::State& state) {
    Setup& s = setup();
    const std::string text(static_cast<std::size_t>(s.listingBytes), ' ');
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench::SequentialRead(s.d.database.databasePath));
        benchmark::DoNotOptimize(bench::DecodeEveryValue(s.bytes, s.d.recordLength(), HeaderLength));
        benchmark::DoNotOptimize(bench::WriteNumberTexts(s.listingNumbers));
        benchmark::DoNotOptimize(bench::WriteOnce(s.floorFile, text));
    }
    state.counters["bytes"] = static_cast<double>(s.listingBytes);
    state.counters["numbers"] = static_cast<double>(s.listingNumbers);
}

void DataListingOfEveryRecord(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        ReportWriter w;
        WriteDataListing(w);
        WriteReportFile(w, s.scratch, report_procedure::PrintAllData);
    }
    bench::HoldTo(state, "DataListingFloor", 3, "Reports > Data of every record to the scratch file, 32,767 records");
}

// No target: the figure of the geothermometer report of every record, made in memory.
void ThermometerReportOfEveryRecord(benchmark::State& state) {
    setup();
    ReportWriter w;
    for (auto _ : state) {
        for (int n = 1; n <= RecordCount(); ++n) {
            w.Clear();
            WriteThermometerReport(w, n);
        }
        benchmark::DoNotOptimize(w.FileBytes().data());
    }
}

BENCHMARK(DataListingFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DataListingOfEveryRecord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ThermometerReportOfEveryRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return tembrel::bench::BenchmarkMain(argc, argv); }
