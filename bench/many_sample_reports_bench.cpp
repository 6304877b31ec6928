// The reports over every record of the 32,767-record database, each against its floor in the same
// run (targets in the labels):
//   - Reports > Statistics of ten parameters (pH and the calculated SAR among them) and the
//     correlation matrix of the same ten: at most 3 times reading the file through one buffer and
//     decoding the stored values the ten need (nine: SAR is made of Na, Ca and Mg). The values are
//     read once, not once per pair.
//   - Reports > Compare of one sample with every record over six ions, the sort and the writing
//     included: at most 4 times reading the file and decoding the six ions, plus the number texts
//     the report writes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <initializer_list>
#include <numeric>
#include <vector>

#include "FileSetUp.h"
#include "Floors.h"
#include "FreshProcess.h"
#include "SampleDatabaseGenerator.h"
#include "Targets.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodeHooks.h"
#include "chemistry/ParameterCodes.h"
#include "chemistry/WellKnownCodes.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "platform/UserInterface.h"
#include "records/ListBox.h"
#include "records/TextWindows.h"
#include "reports/ReportWriter.h"
#include "reports/SampleComparison.h"
#include "reports/StatisticsReport.h"

namespace {

using namespace tembrel;

constexpr const char* TenParameters = "Na, K, Ca, Mg, Cl, SO4, HCO3, NO3, PH, SAR";
constexpr const char* SixIons = "Na, Ca, Mg, Cl, SO4, HCO3";

// Where the Single of each named stored value lies in a record.
std::vector<std::size_t> valueOffsets(std::initializer_list<const char*> names) {
    std::vector<std::size_t> offsets;
    for (const char* name : names)
        offsets.push_back(HeaderLength +
                          static_cast<std::size_t>(Parindex(std::string_view(name)) - Database().FirstValueParameter) *
                              SlotLength +
                          1);
    return offsets;
}

// Reports hand their text to the active text window: one that keeps nothing.
class DiscardingView final : public TextWindowView {
public:
    std::string Text() const override { return {}; }
    void SetText(const std::string&) override {}
    void AppendText(const std::string&) override {}
    int Caret() const override { return 0; }
    void Select(int, int) override {}
    void ShowCaption(const ShownText&) override {}
    void ShowNavigation(bool) override {}
    void Activate() override {}
    void Close() override {}
};

class DiscardingScreens final : public TextScreenLink {
public:
    std::shared_ptr<TextDocument> NewWindow() override {
        last_ = std::make_shared<TextDocument>(view_);
        return last_;
    }
    TextDocument* ActiveWindow() override { return last_.get(); }

private:
    DiscardingView view_;
    std::shared_ptr<TextDocument> last_;
};

struct Setup {
    bench::BenchDatabase& d;
    std::vector<std::size_t> tenOffsets, sixOffsets;
    std::string scratch;
    std::int64_t comparisonNumbers = 0;
    int mainSample = 0;  // the first record that holds all six ions
    Setup() : d(bench::DatabaseOfSize(bench::LargestDatabaseRecords)) {
        ChemistryHooksSlot::Install(MakeParameterCodeHooks());
        ResetChemistryState();
        if (!bench::OpenGeneratedDatabase(d.database)) std::abort();
        FillElementIndexes();
        TextScreenSlot::Install(std::make_unique<DiscardingScreens>());
        // Every record listed, in record order, none selected.
        const int count = static_cast<int>(RecordCount());
        Records().ListOrder.resize(static_cast<std::size_t>(count) + 1);
        std::iota(Records().ListOrder.begin(), Records().ListOrder.end(), 0);
        ListBox().Selected.assign(static_cast<std::size_t>(count) + 1, 0);
        tenOffsets = valueOffsets({"Na", "K", "Ca", "Mg", "Cl", "SO4", "HCO3", "NO3", "PH"});
        sixOffsets = valueOffsets({"Na", "Ca", "Mg", "Cl", "SO4", "HCO3"});
        bench::SequentialRead(d.database.databasePath);
        scratch = d.folder.path() + "/UNTITLED.TXT";
        for (int n = 1; n <= count && mainSample == 0; ++n) {
            bool whole = true;
            for (const char* name : {"Na", "Ca", "Mg", "Cl", "SO4", "HCO3"})
                whole = whole && Element(n, Parindex(std::string_view(name))) > 0;
            if (whole) mainSample = n;
        }
        CompareOutput({mainSample, SixIons, std::nullopt}, scratch);
        comparisonNumbers = bench::NumbersIn(bench::ReadAll(scratch));
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void ReadingTheTenParameters(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            bench::DecodeValuesOfEveryRecord(s.d.database.databasePath, s.d.recordLength(), s.tenOffsets));
}

void StatisticsOfTenParameters(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) StatOutput({TenParameters, 1, false, false}, NewTextScreen(), s.scratch);
    bench::HoldTo(state, "ReadingTheTenParameters", 3, "Statistics of ten parameters over 32,767 records");
}

void CorrelationOfTenParameters(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) CorrelationOutput({TenParameters, 1, false, false}, NewTextScreen(), s.scratch);
    bench::HoldTo(state, "ReadingTheTenParameters", 3, "Correlation matrix of ten parameters over 32,767 records");
}

void ReadingTheSixIonsAndWritingTheNumbers(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            bench::DecodeValuesOfEveryRecord(s.d.database.databasePath, s.d.recordLength(), s.sixOffsets));
        benchmark::DoNotOptimize(bench::WriteNumberTexts(s.comparisonNumbers));
    }
    state.counters["numbers"] = static_cast<double>(s.comparisonNumbers);
}

void CompareOneSampleWithEveryRecord(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) CompareOutput({s.mainSample, SixIons, std::nullopt}, s.scratch);
    bench::HoldTo(state, "ReadingTheSixIonsAndWritingTheNumbers", 4,
                  "Compare one sample with 32,767 records over six ions");
}

BENCHMARK(ReadingTheTenParameters)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StatisticsOfTenParameters)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CorrelationOfTenParameters)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadingTheSixIonsAndWritingTheNumbers)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CompareOneSampleWithEveryRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return tembrel::bench::BenchmarkMain(argc, argv); }
