// A histogram of Na over every sample of the 32,767-record database: Refresh_Histo reads the
// parameter's values again at every redraw (in the graph's unit), completes its axes, counts the
// classes and records the axes and bars; against the floor, a read() of the database file through
// one reused buffer of whole records decoding that parameter's stored value of each record
// (target: at most 3 times the floor).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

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
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SampleRecord.h"
#include "diagrams/HistogramDiagram.h"
#include "graph/DrawingContext.h"
#include "graph/GraphTables.h"

namespace {

using namespace tembrel;

constexpr int Graph = 1;
constexpr int Classes = 10;

bench::BenchDatabase& Largest() {
    bench::BenchDatabase& d = bench::DatabaseOfSize(bench::LargestDatabaseRecords);
    if (Database().DatabasePath != d.database.databasePath) {
        ChemistryHooksSlot::Install(MakeParameterCodeHooks());
        ResetChemistryState();
        if (!bench::OpenGeneratedDatabase(d.database)) std::abort();
    }
    return d;
}

// A histogram of Na in mg/l over every record, in ten classes, with Auto axes.
void MakeHistogram() {
    RecordsState& rs = Records();
    const int n = rs.RecordTable.Count();
    rs.ListOrder.resize(static_cast<std::size_t>(n) + 1);
    std::iota(rs.ListOrder.begin(), rs.ListOrder.end(), 0);
    for (int r = 1; r <= n; ++r) rs.RecordTable[r].ListState = list_state::Listed;
    GraphTables& t = graphTables();
    t.ResizeSlots(1, 4);
    t.SizePointTables(1, n, 4, false);
    t.SetHistogramClassCount(Classes);
    Drawing().pictures.Open(Graph);
    GraphState& state = t.GraphStates[Graph];
    state.DiagramType = "HISTOGRAM";
    state.UnitCode = 1;
    state.TickLabelFont = state.AxisTitleFont = state.TitleFont = {"ARIAL", 10, 0, 0};
    for (GraphAxis* a : {&t.XAxes[Graph], &t.YAxes[Graph]}) {
        a->Parameter = "Na";
        a->Start = a->End = a->MajorStep = -999;
        a->Format = "Auto";
    }
}

double ReadOneValueOfEveryRecord(const std::string& path, int recordLength, int offset) {
    static std::vector<char> buffer;
    buffer.resize((std::size_t{1} << 20) / static_cast<std::size_t>(recordLength) * static_cast<std::size_t>(recordLength));
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    double sum = 0;
    ssize_t got = 0;
    while ((got = ::read(fd, buffer.data(), buffer.size())) > 0)
        sum += bench::DecodeOneValuePerRecord({buffer.data(), static_cast<std::size_t>(got)}, recordLength, offset);
    ::close(fd);
    return sum;
}

void BM_ReadNaOfEveryRecord(benchmark::State& state) {
    bench::BenchDatabase& d = Largest();
    const int offset = HeaderLength + (Parindex(std::string_view("Na")) - Database().FirstValueParameter) * SlotLength + 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadOneValueOfEveryRecord(d.database.databasePath, d.recordLength(), offset));
}

void BM_RefreshHisto(benchmark::State& state) {
    Largest();
    MakeHistogram();
    for (auto _ : state) {
        Refresh_Histo("SCREEN", Graph);
        benchmark::DoNotOptimize(graphTables().HistogramClasses[Graph].data());
    }
    float counted = 0;
    for (const PlotPoint& c : graphTables().HistogramClasses[Graph]) counted += c.DataY;
    state.counters["counted"] = counted;
    bench::HoldTo(state, "BM_ReadNaOfEveryRecord", 3,
                  "Refresh_Histo of Na over " + bench::Thousands(bench::LargestDatabaseRecords) + " records");
}

BENCHMARK(BM_ReadNaOfEveryRecord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RefreshHisto)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return tembrel::bench::BenchmarkMain(argc, argv); }
