// The point tables of a graph of every sample of the 32,767-record database, computed by
// FillXYData for PIPER (six ions), SCATTER (two values), SCHOELLER (ten columns) and TIME (date,
// value and the sort by day, with the list in record order and in reverse date order), side by
// side with the floor: a sequential read() of the database file through one reused buffer that
// decodes the same stored values of every record into floats (target: at most 3 times the
// floor). The first computation in a fresh process is measured against the floor's first run.
#include <benchmark/benchmark.h>


#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "Floors.h"
#include "FreshProcess.h"
#include "SampleDatabaseGenerator.h"
#include "Targets.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodeHooks.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SampleRecord.h"
#include "database/SettingsRecords.h"
#include "diagrams/PointComputation.h"
#include "graph/GraphTables.h"

namespace {

using namespace tembrel;

constexpr int Graph = 1;
constexpr int SchoellerColumns = 10;

struct Case {
    const char* name;
    const char* keyword;
    std::vector<const char*> values;  // the stored values the computation reads of every record
    bool date = false;
    bool reverseDateOrder = false;
};
const Case Cases[] = {
    {"PIPER", "PIPER", {"Ca", "Mg", "Na", "Cl", "SO4", "HCO3"}},
    {"SCATTER", "SCATTER", {"Na", "Cl"}},
    {"SCHOELLER", "SCHOELLER", {"Ca", "Mg", "Na", "K", "Sr", "Cl", "SO4", "HCO3", "NO3", "F"}},
    {"TIME", "TIME", {"Na"}, true},
    {"TIME, list in reverse date order", "TIME", {"Na"}, true, true},
};

int code(const char* name) { return Parindex(std::string_view(name)); }

// The list of every record, in record order or from the latest sampling day to the earliest.
void ListEveryRecord(bool reverseDateOrder) {
    RecordsState& rs = Records();
    const int n = rs.RecordTable.Count();
    rs.ListOrder.resize(static_cast<std::size_t>(n) + 1);
    std::iota(rs.ListOrder.begin(), rs.ListOrder.end(), 0);
    for (int r = 1; r <= n; ++r) rs.RecordTable[r].ListState = list_state::Listed;
    if (!reverseDateOrder) return;
    std::vector<double> day(static_cast<std::size_t>(n) + 1, 0);
    for (int r = 1; r <= n; ++r) {
        SampleHeader h;
        if (GetHeader(r, h)) day[static_cast<std::size_t>(r)] = h.DATE;
    }
    std::stable_sort(rs.ListOrder.begin() + 1, rs.ListOrder.end(),
                     [&](int a, int b) { return day[static_cast<std::size_t>(a)] > day[static_cast<std::size_t>(b)]; });
}

// The graph of one case in slot 1, with point tables for the whole list.
void MakeGraph(const Case& c) {
    ListEveryRecord(c.reverseDateOrder);
    Settings().CurrentSettings.SchoellerParamCount = SchoellerColumns;
    GraphTables& t = graphTables();
    t.ResizeSlots(1, SchoellerColumns);
    t.SizePointTables(1, static_cast<int>(Records().ListOrder.size()) - 1, SchoellerColumns, false);
    GraphState& state = t.GraphStates[Graph];
    state.DiagramType = c.keyword;
    state.UnitCode = 3;
    std::vector<int> codes;
    for (const char* name : c.values) codes.push_back(code(name));
    if (c.keyword == std::string("PIPER")) {
        IonSet& ions = t.IonSets[Graph];
        for (std::size_t j = 1; j <= 3; ++j) {
            ions.ParamsA[j] = codes[j - 1];
            ions.ParamsB[j] = codes[j + 2];
            ions.FactorsA[j] = ions.FactorsB[j] = 1;
        }
    } else if (c.keyword == std::string("SCATTER")) {
        t.XAxes[Graph].Parameter = c.values[0];
        t.YAxes[Graph].Parameter = c.values[1];
    } else if (c.keyword == std::string("SCHOELLER")) {
        auto& elements = t.SchoellerElements[Graph];
        elements.assign(1, 0);
        elements.insert(elements.end(), codes.begin(), codes.end());
    } else {
        t.YAxes[Graph].Parameter = c.values[0];
    }
}

void Open(const bench::GeneratedDatabase& database) {
    ChemistryHooksSlot::Install(MakeParameterCodeHooks());
    ResetChemistryState();
    if (!bench::OpenGeneratedDatabase(database) || Chemistry().WellKnownCodes.Na == 0) std::abort();
}

bench::BenchDatabase& Largest() {
    bench::BenchDatabase& d = bench::DatabaseOfSize(bench::LargestDatabaseRecords);
    if (Database().DatabasePath != d.database.databasePath) Open(d.database);
    return d;
}

std::vector<std::size_t> ValueOffsets(const Case& c) {
    std::vector<std::size_t> offsets;
    for (const char* name : c.values)
        offsets.push_back(HeaderLength + static_cast<std::size_t>(code(name) - Database().FirstValueParameter) * SlotLength + 1);
    return offsets;
}

const Case& CaseOf(const benchmark::State& state) { return Cases[state.range(0)]; }
std::string Arg(const benchmark::State& state) { return "/" + std::to_string(state.range(0)); }

void Floor(benchmark::State& state) {
    bench::BenchDatabase& d = Largest();
    const Case& c = CaseOf(state);
    const std::vector<std::size_t> offsets = ValueOffsets(c);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::DecodeValuesOfEveryRecord(d.database.databasePath, d.recordLength(), offsets, c.date ? header_offset::DATE : -1));
    state.SetLabel(c.name);
}

void FillXYDataOfEverySample(benchmark::State& state) {
    Largest();
    const Case& c = CaseOf(state);
    MakeGraph(c);
    for (auto _ : state) FillXYData(Graph);
    int valid = 0;
    const GraphTables& t = graphTables();
    for (const auto* row : {&t.PlotPoints[Graph], &t.TrianglePoints[Graph], &t.GlyphPoints[Graph]})
        for (const PlotPoint& p : *row) valid += p.Valid != 0;
    state.counters["valid"] = valid;
    bench::HoldTo(state, "Floor" + Arg(state), 3,
                  std::string("FillXYData ") + c.name + ", " + bench::Thousands(bench::LargestDatabaseRecords) + " records");
}

// First runs, each in a fresh process that opens the database and then computes once.
void FirstFloor(benchmark::State& state) {
    bench::BenchDatabase& d = Largest();
    bench::TimeFreshRuns(state, "floor", {d.database.databasePath, d.database.maskPath, std::to_string(state.range(0))});
}

void FirstFillXYData(benchmark::State& state) {
    bench::BenchDatabase& d = Largest();
    bench::TimeFreshRuns(state, "fill", {d.database.databasePath, d.database.maskPath, std::to_string(state.range(0))});
    bench::HoldTo(state, "FirstFloor" + Arg(state), 3,
                  std::string("first FillXYData in a fresh process, ") + CaseOf(state).name);
}

void cases(benchmark::internal::Benchmark* b) {
    for (std::size_t i = 0; i < std::size(Cases); ++i) b->Arg(static_cast<long long>(i));
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(Floor)->Apply(cases)->UseRealTime();
BENCHMARK(FillXYDataOfEverySample)->Apply(cases)->UseRealTime();
BENCHMARK(FirstFloor)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(FirstFillXYData)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The fresh process's side: database path, template path and case.
int fresh(const std::vector<std::string>& args, bool floor) {
    bench::GeneratedDatabase database;
    database.databasePath = args.at(0);
    database.maskPath = args.at(1);
    Open(database);
    const Case& c = Cases[std::stoi(args.at(2))];
    MakeGraph(c);
    const std::vector<std::size_t> offsets = ValueOffsets(c);
    const int recordLength = Database().RecordLength();
    // The floor's buffer as touched as the program's block buffer, which the opening used.
    bench::DecodeValuesOfEveryRecord(database.databasePath, recordLength, {}, -1);
    const double start = bench::NowMs();
    if (floor) benchmark::DoNotOptimize(bench::DecodeValuesOfEveryRecord(database.databasePath, recordLength, offsets, c.date ? header_offset::DATE : -1));
    else FillXYData(Graph);
    bench::ReportFigure("ms", bench::NowMs() - start);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return tembrel::bench::BenchmarkMain(
        argc, argv,
        {{"floor", [](const std::vector<std::string>& a) { return fresh(a, true); }},
         {"fill", [](const std::vector<std::string>& a) { return fresh(a, false); }}});
}
