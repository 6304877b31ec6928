// The spreadsheet over the largest database (32,767 records of 150 value parameters), every
// record listed, one column per template parameter, side by side with the plain work on the same
// bytes:
//   - building the sheet (Init into the window's grid, shown offscreen): at most 2 times showing a
//     plain QTableView whose model reads and formats a cell from the file when the view asks for
//     it, warm and as the first run of a fresh process;
//   - the resident memory the open sheet adds: at most 3 times the length of the texts it shows;
//   - a unit change to meq/l: at most 3 times decoding, converting and formatting every value
//     cell of the file with std::to_chars;
//   - pasting 1,000 rows by 10 value columns (one of them a record-list column): at most 5 times
//     splitting the same text, reading its numbers with std::from_chars and writing the 10,000
//     slots into a copy of the file with one flush at the end, as the paste flushes once.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QTableView>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Floors.h"
#include "FreshProcess.h"
#include "SampleDatabaseGenerator.h"
#include "Targets.h"
#include "chemistry/ParameterCodeHooks.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SampleText.h"
#include "database/UnitFactor.h"
#include "platform/ui/FlexGrid.h"
#include "records/ListBox.h"
#include "records/ListLineText.h"
#include "records/RecordList.h"
#include "records/SheetCells.h"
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

// Where each sheet column's bytes lie in a record, and what they are, taken from the template
// once: the plain side then reads those bytes as any program reading the format would.
struct PlainColumn {
    int offset = 0;
    int width = 0;
    enum { Text, Date, Value } kind = Text;
};

std::vector<PlainColumn> plainColumns() {
    std::vector<PlainColumn> columns;
    for (std::int32_t code : defaults().codes) {
        const HeaderField field = HeaderFieldOf(code);
        if (field == HeaderField::DATE || field == HeaderField::TIME)
            columns.push_back(
                {field == HeaderField::DATE ? header_offset::DATE : header_offset::TIME, 8, PlainColumn::Date});
        else if (field != HeaderField::None)
            columns.push_back({PlaceOfTextField(field).offset, PlaceOfTextField(field).width, PlainColumn::Text});
        else
            columns.push_back(
                {HeaderLength + (code - Database().FirstValueParameter) * SlotLength, SlotLength, PlainColumn::Value});
    }
    return columns;
}

// A cell's text from its bytes: a text field without its trailing blanks, a Double or a Single
// (after its qualifier sign) in the shortest form of seven digits.
std::size_t plainCellText(const PlainColumn& column, const char* bytes, char* out) {
    if (column.kind == PlainColumn::Text) {
        std::size_t n = static_cast<std::size_t>(column.width);
        while (n > 0 && bytes[n - 1] == ' ') --n;
        std::memcpy(out, bytes, n);
        return n;
    }
    if (column.kind == PlainColumn::Date) {
        double value = 0;
        std::memcpy(&value, bytes, sizeof value);
        return static_cast<std::size_t>(std::to_chars(out, out + 48, value, std::chars_format::general, 7).ptr - out);
    }
    float value = 0;
    std::memcpy(&value, bytes + 1, sizeof value);
    if (value <= -998) return 0;
    char* p = out;
    if (bytes[0] == 1) *p++ = '<';
    if (bytes[0] == 2) *p++ = '>';
    return static_cast<std::size_t>(std::to_chars(p, out + 48, value, std::chars_format::general, 7).ptr - out);
}

// The plain table's model: a cell is read from the file (one pread of its bytes) and formatted
// when the view asks for it.
class PlainFileModel final : public QAbstractTableModel {
public:
    explicit PlainFileModel(const std::string& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)),
          columns_(plainColumns()),
          order_(Records().ListOrder),
          recordLength_(Database().RecordLength()) {}
    ~PlainFileModel() override { ::close(fd_); }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(order_.size()) - 1;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(columns_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole) return {};
        const PlainColumn& column = columns_[static_cast<std::size_t>(index.column())];
        const int n = order_[static_cast<std::size_t>(index.row()) + 1];
        char bytes[64], text[64];
        const off_t at = static_cast<off_t>(n - 1) * recordLength_ + column.offset;
        if (::pread(fd_, bytes, static_cast<std::size_t>(column.width), at) != column.width) return {};
        return QString::fromLatin1(text, static_cast<qsizetype>(plainCellText(column, bytes, text)));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole) return {};
        if (orientation == Qt::Vertical) return order_[static_cast<std::size_t>(section) + 1];
        return section;
    }

private:
    int fd_;
    std::vector<PlainColumn> columns_;
    std::vector<int> order_;
    int recordLength_;
};

struct PlainView {
    QTableView view;
    std::unique_ptr<PlainFileModel> model;
    PlainView() {
        view.resize(1200, 800);
        view.show();
        QApplication::processEvents();
    }
    void Show() {
        auto fresh = std::make_unique<PlainFileModel>(Database().DatabasePath);
        view.setModel(fresh.get());
        model = std::move(fresh);
        QApplication::processEvents();
    }
};

struct ShownSheet {
    SheetCells cells;  // before the grid, which shows them until it goes
    FlexGrid grid;
    FlexGridSheet sheet{grid};
    ShownSheet() {
        grid.SetCellSource(&cells);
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

void ShowingAPlainTableView(benchmark::State& state) {
    prepared();
    PlainView plain;
    for (auto _ : state) plain.Show();
}

void BuildingTheSheet(benchmark::State& state) {
    ShownSheet& shown = sharedSheet();
    for (auto _ : state) shown.Build();
    bench::HoldTo(state, "ShowingAPlainTableView", 2, std::string("spreadsheet Init to the grid shown, ") + Work);
}

// Fresh processes: the first showing of each, and the memory the open sheet adds.
int freshPlainView(const std::vector<std::string>& args) {
    openListed(bench::LargestDatabaseIn(args.at(0)));
    auto plain = std::make_unique<PlainView>();
    const double start = bench::NowMs();
    plain->Show();
    bench::ReportFigure("ms", bench::NowMs() - start);
    return 0;
}

int freshSheet(const std::vector<std::string>& args) {
    openListed(bench::LargestDatabaseIn(args.at(0)));
    auto shown = std::make_unique<ShownSheet>();
    const double before = bench::ResidentMB();
    const double start = bench::NowMs();
    shown->Build();
    bench::ReportFigure("ms", bench::NowMs() - start);
    bench::ReportFigure("growth_MB", bench::ResidentMB() - before);
    // Every cell's text produced once more is slow (a read of the file each): only where asked.
    if (args.size() < 2) return 0;
    double bytes = 0;
    for (int r = 0; r < shown->grid.Rows(); ++r)
        for (int c = 0; c < shown->grid.Cols(); ++c) bytes += static_cast<double>(shown->grid.TextMatrix(r, c).size());
    bench::ReportFigure("texts_MB", bytes / (1 << 20));
    return 0;
}

void freshRun(benchmark::State& state, const char* task) {
    auto figures =
        bench::TimeFreshRuns(state, task, {bench::DatabaseOfSize(bench::LargestDatabaseRecords).folder.path()});
    if (figures && figures->count("growth_MB")) state.counters["growth_MB"] = (*figures)["growth_MB"];
}

void FirstShowingOfAPlainTableView(benchmark::State& state) { freshRun(state, "plain"); }

void FirstBuildingOfTheSheet(benchmark::State& state) {
    freshRun(state, "sheet");
    bench::HoldTo(state, "FirstShowingOfAPlainTableView", 2,
                  std::string("spreadsheet Init to the grid shown, first run in a fresh process, ") + Work);
}

void MemoryOfTheOpenSheet(benchmark::State& state) {
    std::optional<bench::Figures> figures;
    for (auto _ : state)
        figures =
            bench::RunFresh("sheet", {bench::DatabaseOfSize(bench::LargestDatabaseRecords).folder.path(), "texts"});
    if (!figures) {
        state.SkipWithError("the fresh run failed");
        return;
    }
    bench::HoldMemoryTo(state, (*figures)["growth_MB"], 3 * (*figures)["texts_MB"],
                        std::string("resident memory the open spreadsheet adds, against its texts, ") + Work);
}

// Every value cell of the file decoded, converted to meq/l and formatted with std::to_chars into
// one reused buffer, the file read through one reused buffer of whole records.
void ConvertingTheValueCells(benchmark::State& state) {
    prepared();
    const DatabaseState& db = Database();
    std::vector<float> factors;
    for (int code = db.FirstValueParameter; code <= db.ParameterCount; ++code) {
        float factor = 0;
        factors.push_back(getFactor(unit::MgPerL, unit::MeqPerL, code, factor, 1) ? factor : 0);
    }
    const auto length = static_cast<std::size_t>(db.RecordLength());
    std::vector<char> records(256 * length);
    std::vector<char> texts(records.size() / SlotLength * 16);
    std::size_t written = 0;
    for (auto _ : state) {
        const int fd = ::open(db.DatabasePath.c_str(), O_RDONLY | O_CLOEXEC);
        ssize_t got = 0;
        while ((got = ::read(fd, records.data(), records.size())) > 0) {
            char* out = texts.data();
            for (const char* r = records.data(); r + length <= records.data() + got; r += length)
                for (std::size_t k = 0; k < factors.size(); ++k) {
                    const char* slot = r + HeaderLength + k * SlotLength;
                    float value = 0;
                    std::memcpy(&value, slot + 1, sizeof value);
                    if (value <= -998 || factors[k] == 0) continue;
                    out = std::to_chars(out, out + 16, value * factors[k], std::chars_format::general, 7).ptr;
                }
            written += static_cast<std::size_t>(out - texts.data());
        }
        ::close(fd);
    }
    benchmark::DoNotOptimize(written);
}

void UnitChangeToMeq(benchmark::State& state) {
    ShownSheet& shown = sharedSheet();
    for (auto _ : state) {
        state.PauseTiming();
        ChangeSheetUnit(shown.sheet, 1);
        state.ResumeTiming();
        ChangeSheetUnit(shown.sheet, 3);
        shown.grid.viewport()->update();  // as the window does: every value cell changed
        QApplication::processEvents();
    }
    bench::HoldTo(state, "ConvertingTheValueCells", 3, std::string("spreadsheet unit change to meq/l, ") + Work);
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

// The pasted text split into rows and cells, each read with std::from_chars and written as its
// slot into a copy of the database file (so that the sheet's own file keeps what the paste will
// change), flushed once at the end.
void WritingThePastedSlots(benchmark::State& state) {
    prepared();
    const DatabaseState& db = Database();
    const std::string copy = bench::DatabaseOfSize(bench::LargestDatabaseRecords).folder.path() + "/PLAIN.QX3";
    bench::PlainCopy(db.DatabasePath, copy);
    const int fd = ::open(copy.c_str(), O_WRONLY | O_CLOEXEC);
    const std::vector<int>& order = Records().ListOrder;
    const off_t length = db.RecordLength();
    int iteration = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string text = pastedBlock(iteration++);
        state.ResumeTiming();
        const char* p = text.data();
        const char* end = p + text.size();
        for (int r = 1; p < end; ++r) {
            const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
            if (!lineEnd) lineEnd = end;
            for (int c = 0; p < lineEnd; ++c) {
                const char* cellEnd =
                    static_cast<const char*>(std::memchr(p, '\t', static_cast<std::size_t>(lineEnd - p)));
                if (!cellEnd) cellEnd = lineEnd;
                char slot[SlotLength] = {0};
                float value = 0;
                std::from_chars(p, cellEnd, value);
                std::memcpy(slot + 1, &value, sizeof value);
                const off_t at = (order[static_cast<std::size_t>(r)] - 1) * length + HeaderLength + c * SlotLength;
                if (::pwrite(fd, slot, SlotLength, at) != SlotLength) state.SkipWithError("write failed");
                p = cellEnd == lineEnd ? lineEnd : cellEnd + 1;
            }
            p = lineEnd + 1;
        }
        ::fdatasync(fd);
    }
    ::close(fd);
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
    bench::HoldTo(state, "WritingThePastedSlots", 5,
                  "spreadsheet paste of 1,000 rows by 10 value columns, one a list column, list lines patched");
}

BENCHMARK(ShowingAPlainTableView)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BuildingTheSheet)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FirstShowingOfAPlainTableView)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(FirstBuildingOfTheSheet)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(MemoryOfTheOpenSheet)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ConvertingTheValueCells)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(UnitChangeToMeq)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WritingThePastedSlots)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PastingABlock)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    return bench::BenchmarkMain(argc, argv, {{"plain", freshPlainView}, {"sheet", freshSheet}});
}
