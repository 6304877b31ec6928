// The ASCII import and export at the format's 32,767 samples, side by side with the floors:
//   Append     a tab-separated file of 32,767 lines made of the published analyses of
//              data_Yang_et_al_2020.csv (repeated, CR LF line ends), imported into an empty
//              database of the 150-parameter benchmark template, the final rebuild of the record
//              table and list included. Floor: the file split into lines and fields (std::getline
//              and a tab search) plus one sequential write of the bytes the import adds, flushed
//              as the import flushes its records. Target: at least 1/3 of the floor's speed.
//   Overwrite  the 32,767-record benchmark database's own export imported back over it. Floor:
//              the same for that file and the bytes the import writes. Same target.
//   Export     the 32,767 records. Floor: every exported value decoded from records already in
//              memory and formatted with std::to_chars, plus one sequential write of a file of
//              the export's size, flushed as the export's file is. Target: at most 3 times.
// The floors without the flush are shown too, for information. Without the published analyses
// (the shared data folder beside the checkout) the append cases say which file they need and are
// skipped; the others run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "FileSetUp.h"
#include "FreshProcess.h"
#include "SampleDatabaseGenerator.h"
#include "Targets.h"
#include "base/AtomicFile.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodeHooks.h"
#include "chemistry/WellKnownCodes.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SampleRecord.h"
#include "platform/UserInterface.h"
#include "records/AsciiExport.h"
#include "records/AsciiImport.h"
#include "records/ImportAssignment.h"
#include "records/ImportFile.h"
#include "records/RecordList.h"

namespace {

using namespace tembrel;

constexpr int Lines = bench::LargestDatabaseRecords;

// Questions get their default button, messages go nowhere.
class QuietInterface final : public SilentUserInterface {
public:
    int MsgBox(const ShownText&, int style, const std::string&) override { return DefaultAnswer(style); }
};

const std::string PublishedCsv = std::string(TEMBREL_SHARED_DATA_DIR) + "/samples/data_Yang_et_al_2020.csv";

// The published analyses as a spreadsheet saves them as text: commas become tabs, CR LF. Empty
// when the file holds no analyses.
std::string publishedAnalysesAsText(int lines) {
    std::ifstream csv(PublishedCsv);
    std::string heading, line;
    std::getline(csv, heading);
    std::vector<std::string> rows;
    while (std::getline(csv, line))
        if (!line.empty()) rows.push_back(line);
    if (rows.empty()) return {};
    auto tabbed = [](std::string text) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        for (char& c : text)
            if (c == ',') c = '\t';
        return text + "\r\n";
    };
    std::string text = tabbed(heading);
    for (int i = 0; i < lines; ++i) text += tabbed(rows[static_cast<std::size_t>(i) % rows.size()]);
    return text;
}

void writeFlushed(const std::string& path, std::string_view bytes, bool flush) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) std::abort();
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put <= 0) std::abort();
        done += static_cast<std::size_t>(put);
    }
    if (flush) ::fdatasync(fd);
    ::close(fd);
}

std::size_t splitIntoFields(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    std::size_t fields = 0;
    while (std::getline(in, line)) {
        for (std::size_t at = line.find('\t'); at != std::string::npos; at = line.find('\t', at + 1)) ++fields;
        ++fields;
    }
    return fields;
}

struct Setup {
    bench::BenchDatabase& full = bench::DatabaseOfSize(bench::LargestDatabaseRecords);
    bench::ScratchFolder folder;
    bench::GeneratedDatabase empty = bench::GenerateSampleDatabase(folder.path(), 0, bench::BenchValueParameters);
    std::string published = folder.path() + "/published.txt";
    std::string exported = folder.path() + "/export.txt";
    std::string floorTarget = folder.path() + "/floor.bin";
    std::string exportTarget = folder.path() + "/BENCH.TXT";
    std::string fullRecords;
    std::size_t exportSize = 0;
    int exportedRecords = 0;  // the listed ones: the generator deletes a few
    bool havePublished = false;
    const bench::GeneratedDatabase* open = nullptr;

    Setup() {
        UserInterfaceSlot::Install(std::make_unique<QuietInterface>());
        ChemistryHooksSlot::Install(MakeParameterCodeHooks());
        ResetChemistryState();
        const std::string analyses = publishedAnalysesAsText(Lines);
        havePublished = !analyses.empty();
        if (havePublished) writeFlushed(published, analyses, false);
        else
            std::fprintf(stderr, "ascii_import_bench: %s is missing or empty; the append cases are skipped\n",
                         PublishedCsv.c_str());
        use(full.database);
        std::string text;
        ShownText why;
        if (!AsciiExportText(text, why)) std::abort();
        writeFlushed(exported, text, false);
        exportSize = text.size();
        exportedRecords = static_cast<int>(Records().ListOrder.size()) - 1;
        fullRecords = bench::ReadAll(full.database.databasePath);
    }
    // Makes the database the open one, its record list built, as the program has it when the
    // user starts an import or export.
    void use(const bench::GeneratedDatabase& database) {
        CloseDatabaseFile();
        if (&database == &empty) writeFlushed(empty.databasePath, "", false);
        if (!bench::OpenGeneratedDatabase(database)) std::abort();
        FillElementIndexes();
        FillRecListArr();
        BuildRecList();
        open = &database;
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

ImportSummary importFile(const std::string& path, bool overwrite, bool publishedColumns) {
    ShownText why;
    std::optional<ImportFile> file = ImportFile::Read(path, &why);
    if (!file) std::abort();
    std::vector<ImportRow> rows = FillImportParameters(*file);
    if (publishedColumns) {
        rows[0].parameter = "SITE";
        rows[4].parameter = "PROJECT";
    }
    PlannedImport planned = PlanImport(rows, overwrite);
    if (planned.outcome != PlanOutcome::Run) std::abort();
    DateReplacementList replacements;
    return ImportProc(*file, planned.plan, replacements, {});
}

// False, the case marked skipped with the file it needs, when the published analyses are missing;
// a case with work in words shows in the table as skipped.
bool published(benchmark::State& state, const std::string& work = {}) {
    if (setup().havePublished) return true;
    if (!work.empty()) bench::HoldTo(state, "", 0, work);
    state.SkipWithError(("skipped: needs " + PublishedCsv).c_str());
    return false;
}

void importFloor(benchmark::State& state, const std::string& path, std::size_t bytesWritten, bool flush) {
    Setup& s = setup();
    const std::string bytes(bytesWritten, '\x01');
    for (auto _ : state) {
        benchmark::DoNotOptimize(splitIntoFields(path));
        writeFlushed(s.floorTarget, bytes, flush);
    }
}

void AppendFloor(benchmark::State& state) {
    if (!published(state)) return;
    Setup& s = setup();
    importFloor(state, s.published, static_cast<std::size_t>(Lines) * static_cast<std::size_t>(s.full.recordLength()),
                true);
}
void AppendFloorUnflushed(benchmark::State& state) {
    if (!published(state)) return;
    Setup& s = setup();
    importFloor(state, s.published, static_cast<std::size_t>(Lines) * static_cast<std::size_t>(s.full.recordLength()),
                false);
}
void OverwriteFloor(benchmark::State& state) {
    Setup& s = setup();
    importFloor(state, s.exported, s.fullRecords.size(), true);
}
void OverwriteFloorUnflushed(benchmark::State& state) {
    Setup& s = setup();
    importFloor(state, s.exported, s.fullRecords.size(), false);
}

void AppendImport(benchmark::State& state) {
    if (!published(state, "Append import of 32,767 published analyses, 150-parameter template")) return;
    Setup& s = setup();
    ImportSummary summary;
    for (auto _ : state) {
        state.PauseTiming();
        s.use(s.empty);
        state.ResumeTiming();
        summary = importFile(s.published, false, true);
    }
    if (summary.Imported != Lines) state.SkipWithError("not every line was imported");
    state.counters["missing_fields"] = summary.MissingFields;
    bench::HoldTo(state, "AppendFloor", 3, "Append import of 32,767 published analyses, 150-parameter template");
}

void OverwriteImport(benchmark::State& state) {
    Setup& s = setup();
    ImportSummary summary;
    for (auto _ : state) {
        if (s.open != &s.full.database) {
            state.PauseTiming();
            s.use(s.full.database);
            state.ResumeTiming();
        }
        summary = importFile(s.exported, true, false);
    }
    if (summary.Imported != s.exportedRecords) state.SkipWithError("not every line was imported");
    bench::HoldTo(state, "OverwriteFloor", 3, "Overwrite import of the database's own export, 32,767 records");
}

void AppendAgainstUnflushed(benchmark::State& state) {
    if (!published(state, "Append import against a floor without the flush")) return;
    AppendImport(state);
    bench::HoldTo(state, "AppendFloorUnflushed", 0, "Append import against a floor without the flush");
}
void OverwriteAgainstUnflushed(benchmark::State& state) {
    OverwriteImport(state);
    bench::HoldTo(state, "OverwriteFloorUnflushed", 0, "Overwrite import against a floor without the flush");
}

// Every exported value decoded and formatted, the header texts copied, one line a record.
void exportFloor(benchmark::State& state, bool flush) {
    Setup& s = setup();
    const std::string& records = s.fullRecords;
    const auto length = static_cast<std::size_t>(s.full.recordLength());
    std::string text;
    for (auto _ : state) {
        text.clear();
        text.reserve(s.exportSize);
        char number[32];
        for (std::size_t at = 0; at + length <= records.size(); at += length) {
            text.append(records, at, HeaderLength);
            for (std::size_t slot = at + HeaderLength; slot + SlotLength <= at + length; slot += SlotLength) {
                float value;
                std::memcpy(&value, records.data() + slot + 1, sizeof value);
                if (value > -998) text.append(number, std::to_chars(number, number + sizeof number, value).ptr);
                text += '\t';
            }
            text += "\r\n";
        }
        writeFlushed(s.floorTarget, text, flush);
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["floor_MB"] = static_cast<double>(text.size()) / 1e6;
}
void ExportFloor(benchmark::State& state) { exportFloor(state, true); }
void ExportFloorUnflushed(benchmark::State& state) { exportFloor(state, false); }

void Export(benchmark::State& state) {
    Setup& s = setup();
    if (s.open != &s.full.database) s.use(s.full.database);
    for (auto _ : state)
        if (!WriteAsciiExport(s.exportTarget)) state.SkipWithError("the export failed");
    state.counters["export_MB"] = static_cast<double>(s.exportSize) / 1e6;
    bench::HoldTo(state, "ExportFloor", 3, "Export of 32,767 records, 150 parameters");
}
void ExportAgainstUnflushed(benchmark::State& state) {
    Export(state);
    bench::HoldTo(state, "ExportFloorUnflushed", 0, "Export against a floor without the flush");
}

BENCHMARK(AppendFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AppendFloorUnflushed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AppendImport)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AppendAgainstUnflushed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OverwriteFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OverwriteFloorUnflushed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OverwriteImport)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OverwriteAgainstUnflushed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ExportFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ExportFloorUnflushed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Export)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ExportAgainstUnflushed)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return tembrel::bench::BenchmarkMain(argc, argv); }
