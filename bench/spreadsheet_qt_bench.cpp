// The spreadsheet over the largest database (32,767 records of 150 value parameters), every
// record listed, one column per template parameter, side by side with the plain work on the same
// cells:
//   - building the sheet (Init into the window's grid, shown offscreen): at most 2 times
//     formatting the same cells with GetCellString into a plain vector of strings, warm and as
//     the first run of a fresh process;
//   - the resident memory the open sheet adds: at most 3 times the length of the texts it shows;
//   - a unit change to meq/l: at most 3 times Fillvalue of the cells of the columns it changes;
//   - pasting 1,000 rows by 10 value columns (one of them a record-list column): at most 5 times
//     writing the same 10,000 slots with SaveElement and building the 1,000 list lines.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FreshProcess.h"
#include "SampleDatabaseGenerator.h"
#include "Targets.h"
#include "chemistry/ParameterCodeHooks.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SampleText.h"
#include "platform/ui/FlexGrid.h"
#include "records/ListBox.h"
#include "records/ListLineText.h"
#include "records/RecordList.h"
#include "records/SheetSettingsFile.h"
#include "records/Spreadsheet.h"
#include "records/ui/FlexGridSheet.h"

namespace {

using namespace tembrel;

const char* const Work = "32,767 records by 159 columns";
constexpr int PasteRows = 1000, PasteCols = 10;

// The database open with every record listed and the first value parameter a list column.
void openListed(const bench::GeneratedDatabase& database) {
    ChemistryHooksSlot::Install(MakeParameterCodeHooks());
    if (!bench::OpenGeneratedDatabase(database)) std::abort();
    DatabaseState& db = Database();
    db.RecListColumns = {{1, 12}, {db.FirstValueParameter, 10}};
    RecordTable& table = Records().RecordTable;
    for (int n = 1; n <= table.Count(); ++n)
        if (table[n].ListState != list_state::Deleted) table[n].ListState = list_state::Listed;
    FillRecListArr();
    BuildRecListTitle();
    BuildRecList();
}

const bench::BenchDatabase& prepared() {
    static const bench::BenchDatabase& d = []() -> const bench::BenchDatabase& {
        bench::BenchDatabase& made = bench::DatabaseOfSize(bench::LargestDatabaseRecords);
        openListed(made.database);
        return made;
    }();
    return d;
}

SheetSettings defaults() { return DefaultSheetSettings(1, 1); }

// The floor: every cell of the sheet formatted into a plain vector.
void formatCells(std::vector<std::string>& out) {
    const std::vector<std::int32_t> codes = defaults().codes;
    const std::vector<int>& order = Records().ListOrder;
    out.clear();
    SampleHeader header;
    for (std::size_t i = 1; i < order.size(); ++i) {
        GetHeader(order[i], header);
        for (std::int32_t code : codes) out.push_back(GetCellString(header, order[i], code, 1));
    }
}

struct ShownSheet {
    FlexGrid grid;
    FlexGridSheet sheet{grid};
    ShownSheet() {
        grid.resize(1200, 800);
        grid.show();
        QApplication::processEvents();
    }
    void Build() {
        grid.SetRedraw(false);
        Init(sheet, defaults());
        grid.SetRedraw(true);
        QApplication::processEvents();
    }
};

ShownSheet& sharedSheet() {
    static std::unique_ptr<ShownSheet> sheet;
    if (!sheet) {
        prepared();
        sheet = std::make_unique<ShownSheet>();
        sheet->Build();
    }
    return *sheet;
}

void FormattingTheCells(benchmark::State& state) {
    prepared();
    std::vector<std::string> cells;
    cells.reserve(static_cast<std::size_t>(bench::LargestDatabaseRecords) * 160);
    for (auto _ : state) formatCells(cells);
}

void BuildingTheSheet(benchmark::State& state) {
    ShownSheet& shown = sharedSheet();
    for (auto _ : state) shown.Build();
    bench::HoldTo(state, "FormattingTheCells", 2, std::string("spreadsheet Init to the grid shown, ") + Work);
}

// Fresh processes: the first build, and the memory the open sheet adds.
int freshCells(const std::vector<std::string>& args) {
    openListed(bench::LargestDatabaseIn(args.at(0)));
    std::vector<std::string> cells;
    const double start = bench::NowMs();
    formatCells(cells);
    bench::ReportFigure("ms", bench::NowMs() - start);
    return cells.empty() ? 1 : 0;
}

int freshSheet(const std::vector<std::string>& args) {
    openListed(bench::LargestDatabaseIn(args.at(0)));
    auto shown = std::make_unique<ShownSheet>();
    const double before = bench::ResidentMB();
    const double start = bench::NowMs();
    shown->Build();
    bench::ReportFigure("ms", bench::NowMs() - start);
    bench::ReportFigure("growth_MB", bench::ResidentMB() - before);
    double bytes = 0;
    for (int r = 0; r < shown->grid.Rows(); ++r)
        for (int c = 0; c < shown->grid.Cols(); ++c) bytes += static_cast<double>(shown->grid.TextMatrix(r, c).size());
    bench::ReportFigure("texts_MB", bytes / (1 << 20));
    return 0;
}

void freshRun(benchmark::State& state, const char* task) {
    auto figures = bench::TimeFreshRuns(state, task, {bench::DatabaseOfSize(bench::LargestDatabaseRecords).folder.path()});
    if (figures && figures->count("growth_MB")) {
        state.counters["growth_MB"] = (*figures)["growth_MB"];
        state.counters["texts_MB"] = (*figures)["texts_MB"];
    }
}

void FirstFormattingOfTheCells(benchmark::State& state) { freshRun(state, "cells"); }

void FirstBuildingOfTheSheet(benchmark::State& state) {
    freshRun(state, "sheet");
    bench::HoldTo(state, "FirstFormattingOfTheCells", 2,
                  std::string("spreadsheet Init to the grid shown, first run in a fresh process, ") + Work);
}

void MemoryOfTheOpenSheet(benchmark::State& state) {
    std::optional<bench::Figures> figures;
    for (auto _ : state)
        figures = bench::RunFresh("sheet", {bench::DatabaseOfSize(bench::LargestDatabaseRecords).folder.path()});
    if (!figures) {
        state.SkipWithError("the fresh run failed");
        return;
    }
    bench::HoldMemoryTo(state, (*figures)["growth_MB"], 3 * (*figures)["texts_MB"],
                        std::string("resident memory the open spreadsheet adds, against its texts, ") + Work);
}

void FillvalueOfTheValueCells(benchmark::State& state) {
    prepared();
    const DatabaseState& db = Database();
    const std::vector<int>& order = Records().ListOrder;
    double sum = 0;
    for (auto _ : state) {
        for (int code = db.FirstValueParameter; code <= db.ParameterCount; ++code)
            for (std::size_t i = 1; i < order.size(); ++i) {
                float value = 0;
                if (Fillvalue(order[i], code, 3, value)) sum += value;
            }
    }
    benchmark::DoNotOptimize(sum);
}

void UnitChangeToMeq(benchmark::State& state) {
    ShownSheet& shown = sharedSheet();
    for (auto _ : state) {
        state.PauseTiming();
        ChangeSheetUnit(shown.sheet, 1);
        state.ResumeTiming();
        ChangeSheetUnit(shown.sheet, 3);
        QApplication::processEvents();
    }
    bench::HoldTo(state, "FillvalueOfTheValueCells", 3, std::string("spreadsheet unit change to meq/l, ") + Work);
}

// Rows 1..1000 of the value columns from the first, values that differ at every iteration.
std::string pastedBlock(int iteration) {
    std::string text;
    for (int r = 0; r < PasteRows; ++r) {
        for (int c = 0; c < PasteCols; ++c) {
            if (c) text += '\t';
            text += std::to_string(r % 97 + c) + (iteration % 2 ? ".25" : ".75");
        }
        text += '\n';
    }
    return text;
}

void WritingTheSlotsAndLines(benchmark::State& state) {
    prepared();
    const int first = Database().FirstValueParameter;
    const std::vector<int>& order = Records().ListOrder;
    std::string line;
    static int iteration = 0;
    for (auto _ : state) {
        RecordWriteBatch batch;
        for (int r = 1; r <= PasteRows; ++r) {
            for (int c = 0; c < PasteCols; ++c) {
                ValueSlot slot{0, static_cast<float>(r % 97 + c) + (iteration % 2 ? 0.25f : 0.75f)};
                SaveElement(order[static_cast<std::size_t>(r)], first + c, 1, slot);
            }
            BuildRecListString(order[static_cast<std::size_t>(r)], line);
        }
        batch.Finish("sub", "bench");
        ++iteration;
    }
}

void PastingABlock(benchmark::State& state) {
    ShownSheet& shown = sharedSheet();
    ChangeSheetUnit(shown.sheet, 1);
    const int col = Database().FirstValueParameter;
    // Kept across repetitions, so that every paste changes what the cells show.
    static int iteration = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string text = pastedBlock(iteration++);
        state.ResumeTiming();
        PasteIntoBlock(shown.sheet, NormalBlock(1, col, 1, col, shown.grid.Rows() - 1), text);
    }
    bench::HoldTo(state, "WritingTheSlotsAndLines", 5,
                  "spreadsheet paste of 1,000 rows by 10 value columns, one a list column, list lines patched");
}

BENCHMARK(FormattingTheCells)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BuildingTheSheet)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FirstFormattingOfTheCells)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(FirstBuildingOfTheSheet)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(MemoryOfTheOpenSheet)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FillvalueOfTheValueCells)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(UnitChangeToMeq)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WritingTheSlotsAndLines)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PastingABlock)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    return bench::BenchmarkMain(argc, argv, {{"cells", freshCells}, {"sheet", freshSheet}});
}
