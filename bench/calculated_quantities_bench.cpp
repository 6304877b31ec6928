// The calculated quantities on the largest database the format allows (32,767 records of 150
// value parameters), side by side with reading the records' values:
//   - reading every stored value of every record through Element, as a list of all values does;
//   - reading the major ions (cations, anions, uncharged) of every record, in meq/l;
//   - computing the twenty calculated quantities 201-220 and the water type of every record.
// The calculations should cost at most ten times reading every record's values.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "SampleDatabaseGenerator.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/GeoFunctions.h"
#include "chemistry/ParameterCodeHooks.h"
#include "chemistry/ParameterCodes.h"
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

struct Setup : bench::LargestDatabase {
    Setup() {
        ChemistryHooksSlot::Install(MakeParameterCodeHooks());
        ResetChemistryState();
        SetFixedIsotopeLines();
        if (!bench::OpenGeneratedDatabase(database) || Chemistry().WellKnownCodes.Na == 0) std::abort();
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void ReadEveryValueOfEveryRecord(benchmark::State& state) {
    setup();
    const DatabaseState& db = Database();
    int count = RecordCount();
    for (auto _ : state) {
        double sum = 0;
        for (int n = 1; n <= count; ++n)
            for (int code = db.FirstValueParameter; code <= db.ParameterCount; ++code) {
                float v = Element(n, code);
                if (v > -998) sum += v;
            }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["values"] = static_cast<double>(count) * (db.ParameterCount - db.FirstValueParameter + 1);
}

void ReadMajorIonsOfEveryRecordInMeq(benchmark::State& state) {
    setup();
    const DatabaseState& db = Database();
    int first = db.ParameterGroups[group::Cations].First, last = db.ParameterGroups[group::Uncharged].Last;
    int count = RecordCount();
    for (auto _ : state) {
        double sum = 0;
        for (int n = 1; n <= count; ++n)
            for (int code = first; code <= last; ++code) {
                float v = 0;
                if (Fillvalue(n, code, unit::MeqPerL, v)) sum += v;
            }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["values"] = static_cast<double>(count) * (last - first + 1);
}

void CalculatedQuantitiesAndWaterTypeOfEveryRecord(benchmark::State& state) {
    setup();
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
    state.counters["records"] = count;
}

BENCHMARK(ReadEveryValueOfEveryRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadMajorIonsOfEveryRecordInMeq)->Unit(benchmark::kMillisecond);
BENCHMARK(CalculatedQuantitiesAndWaterTypeOfEveryRecord)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
