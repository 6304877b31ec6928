// The calculated quantities 201-220 and the water type of every record, side by side with the
// value floor (decoding every stored Single of the same records, already in memory), at 1,000 and
// 32,767 records of 150 value parameters: each record read once and every quantity computed from
// its values (target: at most 5 times the value floor), and, for information, one code of one
// record at a time through Fillvalue.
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
#include "chemistry/GeoFunctions.h"
#include "chemistry/ParameterCodeHooks.h"
#include "chemistry/ParameterCodes.h"
#include "chemistry/RecordQuantities.h"
#include "chemistry/WaterType.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/SettingsRecords.h"
#include "database/UnitFactor.h"

namespace {

using namespace tembrel;

// The settings are not read here: fixed isotope lines stand in for them (codes 215-218).
void SetFixedIsotopeLines() {
    IsotopeSettings& s = Settings().CurrentIsotopeSettings;
    s.OAlta = s.DAlta = s.OTempa = s.DTempa = -526.32f;
    s.OAltb = s.DAltb = s.OTempb = s.DTempb = -4526;
}

struct Setup {
    bench::BenchDatabase& d;
    std::string bytes;  // the database file in memory, for the value floor
    explicit Setup(int records) : d(bench::DatabaseOfSize(records)), bytes(bench::ReadAll(d.database.databasePath)) {}
};

Setup& setup(int records) {
    static std::map<int, std::unique_ptr<Setup>> made;
    auto& s = made[records];
    if (!s) s = std::make_unique<Setup>(records);
    // The database of this size is the open one.
    if (Database().DatabasePath != s->d.database.databasePath) {
        ChemistryHooksSlot::Install(MakeParameterCodeHooks());
        ResetChemistryState();
        SetFixedIsotopeLines();
        if (!bench::OpenGeneratedDatabase(s->d.database) || Chemistry().WellKnownCodes.Na == 0) std::abort();
    }
    return *s;
}

std::string arg(const benchmark::State& state) { return "/" + std::to_string(state.range(0)); }

void ValueFloor(benchmark::State& state) {
    Setup& s = setup(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(bench::DecodeEveryValue(s.bytes, s.d.recordLength(), HeaderLength));
    state.counters["values"] = static_cast<double>(s.d.database.records) * s.d.database.valueParameters;
}

// One code of one record at a time, as Fillvalue gives them.
void CalculatedQuantitiesThroughFillvalue(benchmark::State& state) {
    setup(static_cast<int>(state.range(0)));
    int count = RecordCount();
    std::size_t typeLength = 0;
    for (auto _ : state) {
        double sum = 0;
        for (int n = 1; n <= count; ++n) {
            for (int code = FirstCalculatedCode; code < FirstCalculatedCode + CalculatedCount; ++code) {
                float v = 0;
                if (Fillvalue(n, code, unit::MgPerL, v)) sum += v;
            }
            typeLength += WaterType(n).size();
        }
        benchmark::DoNotOptimize(sum);
    }
    benchmark::DoNotOptimize(typeLength);
    bench::HoldTo(state, "ValueFloor" + arg(state), 0,
                  "quantities 201-220 and water type, one code at a time, " + bench::Thousands(state.range(0)) +
                      " records");
}

// Each record read once (in blocks), every quantity computed from its values.
void CalculatedQuantitiesRecordAtATime(benchmark::State& state) {
    setup(static_cast<int>(state.range(0)));
    const int count = RecordCount();
    for (auto _ : state) {
        std::size_t typeLength = 0;
        ForEachRecordQuantities(1, count, [&](int, const RecordQuantities& q) {
            benchmark::DoNotOptimize(q.Values);
            typeLength += q.WaterType.size();
            return true;
        });
        benchmark::DoNotOptimize(typeLength);
    }
    bench::HoldTo(state, "ValueFloor" + arg(state), 5,
                  "quantities 201-220 and water type of every record, " + bench::Thousands(state.range(0)) + " records");
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(bench::SmallDatabaseRecords)->Arg(bench::LargestDatabaseRecords)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(ValueFloor)->Apply(sizes);
BENCHMARK(CalculatedQuantitiesThroughFillvalue)->Apply(sizes);
BENCHMARK(CalculatedQuantitiesRecordAtATime)->Apply(sizes);

}  // namespace

int main(int argc, char** argv) { return tembrel::bench::BenchmarkMain(argc, argv); }
