// A small real database (twenty analyses of Yang et al., its columns as the template, symbol
// groups, a graph file and a selection file) is damaged one byte or one length at a time, each
// variant opened as the program opens a database, answering No to every question, and read
// whole: every record, every value, the calculated quantities, the graph and selection files.
// Each opening either gives values that are numbers or missing, or fails with a clear message;
// it shows a few messages at most, never one per record; the database file and its template stay
// byte for byte as they were, a damaged settings file is kept as it was under its kept name, and
// nothing else changes but the backup that opening makes.
//
// By default the sweep covers every count, section start and end word of the settings file, the
// version line, group titles and "#END" lines of the template, the status and index fields of
// every record and the lengths around every record boundary, and a stride elsewhere;
// TEMBREL_SWEEP=full runs every offset with every value. The folder is on a RAM file system
// where there is one.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "LifecycleTestSupport.h"
#include "chemistry/WaterChemistry.h"
#include "chemistry/WaterType.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SampleRecord.h"
#include "graph/GraphConfiguration.h"
#include "graph/GraphFile.h"
#include "graph/GraphSlots.h"
#include "graph/GraphTables.h"
#include "records/RecordList.h"
#include "records/SelectionFile.h"
#include "workspace/LoadDatabase.h"
#include "workspace/SettingsFile.h"
#include "workspace/SettingsFileFormat.h"

namespace tembrel {
namespace {

using namespace testing;

using FolderBytes = std::map<std::string, std::string>;

constexpr int Samples = 20;
constexpr std::size_t DefaultStride = 101;  // prime, so that it meets every field position in turn
// The damaging values; the one at FlipTopBit stands for the byte itself with its top bit flipped.
const char ChangedBytes[] = {'\x00', '\xff', 0, '"', '\t', '\n', '9'};
constexpr std::size_t FlipTopBit = 2;

bool FullSweep() {
    const char* sweep = std::getenv("TEMBREL_SWEEP");
    return sweep && std::strcmp(sweep, "full") == 0;
}

FolderBytes FolderNow(const std::filesystem::path& folder) {
    FolderBytes files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadFileBytes(entry.path());
    return files;
}

void PutFolderBack(const std::filesystem::path& folder, const FolderBytes& files) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
    for (const auto& [name, bytes] : files) WriteFileBytes(folder / name, bytes);
}

// The offsets of a file of size bytes to damage, each with whether every damaging value is tried
// there: the ones that must be covered with all of them, then a stride with one value in turn.
std::map<std::size_t, bool> OffsetsToTry(std::size_t size, const std::set<std::size_t>& mustCover) {
    std::map<std::size_t, bool> offsets;
    const std::size_t stride = FullSweep() ? 1 : DefaultStride;
    for (std::size_t at = 0; at < size; at += stride) offsets[at] = FullSweep();
    for (std::size_t at : mustCover)
        if (at < size) offsets[at] = true;
    return offsets;
}

void CoverAround(std::set<std::size_t>& offsets, std::size_t at, std::size_t before, std::size_t after) {
    for (std::size_t i = at >= before ? at - before : 0; i < at + after; ++i) offsets.insert(i);
}

SchoellerListText NoSchoellerLists() {
    return {[](const std::vector<std::int32_t>&) { return std::string(); },
            [](const std::string&, int) { return std::vector<std::int32_t>(); }};
}

class CorruptionSweep : public LifecycleFixture {
protected:
    void SetUp() override {
        LifecycleFixture::SetUp();
        {
            const bool ram = std::filesystem::is_directory("/dev/shm");
            ScopedEnvironmentVariable tmpdir("TMPDIR",
                                             ram ? "/dev/shm" : std::filesystem::temp_directory_path().string());
            folder.emplace();
        }
        path = BuildSampleDatabase(*folder, "SWEEP", YangDataset(), Samples);
        Database().DatabasePath = path;
        ASSERT_EQ(LoadDatabase(), LoadResult::Loaded);
        RecordTable& table = Records().RecordTable;
        std::vector<RecordGroup> listed;
        for (int n = 1; n <= Samples; ++n) {
            table[n].GroupNumber = static_cast<std::int16_t>(n % 4);
            if (n % 3 == 0) table[n].ListState = list_state::Selected;
            listed.push_back({static_cast<std::int16_t>(n), static_cast<std::int16_t>(n % 4)});
        }
        BuildRecList();
        ASSERT_TRUE(WriteDatasetDefaults());
        ASSERT_EQ(NewPlotProc(), 1);
        graphTables().GraphStates[1].DiagramType = "SCATTER";
        ASSERT_TRUE(SaveGraphFile(folder->file("SWEEP.GRF"), "SWEEP.QX3", graphTables(), listed, NoSchoellerLists()));
        SaveSelectionProc(folder->file("SWEEP.SEL"));
        CloseDatabaseFile();
        ASSERT_TRUE(ui->messages.empty());
        pristine = FolderNow(folder->path());
        pristine.erase("SWEEP.BAK");
        pristine.erase("SWEEP.CFG.BAK");
    }
    void TearDown() override {
        CloseDatabaseFile();
        folder.reset();
        LifecycleFixture::TearDown();
    }

    // Opens the database with file holding bytes and reads everything; false after a failed
    // check, so that the sweep stops at the first variant that shows a fault.
    bool OpenAndReadVariant(const std::string& file, const std::string& bytes) {
        FolderBytes variant = pristine;
        variant[file] = bytes;
        PutFolderBack(folder->path(), variant);
        ui->messages.clear();
        ui->answers.assign(20, vbNo);
        Database().DatabasePath = path;
        const LoadResult opened = LoadDatabase();
        if (opened == LoadResult::Loaded) ReadEverything();
        const std::size_t openingMessages = ui->messages.size();
        EXPECT_LE(openingMessages, 3u);
        if (opened == LoadResult::Loaded) {
            OpenGraphFile(folder->file("SWEEP.GRF"), CurrentGraphFileContext());
            OpenSelectionProc(folder->file("SWEEP.SEL"));
        } else {
            EXPECT_GE(openingMessages, 1u) << "a failed opening says why";
        }
        CloseDatabaseFile();
        CheckFilesAfter(variant, file);
        return !HasFailure();
    }

    void ReadEverything() {
        const int count = static_cast<int>(RecordCount());
        EXPECT_LE(count, Samples);
        for (int n = 1; n <= count; ++n) {
            SampleHeader header;
            GetHeader(n, header);
            for (int code = 1; code <= Database().ParameterCount; ++code) {
                ValueSlot slot;
                getPar(n, code, slot);
                EXPECT_TRUE(std::isfinite(slot.Value)) << "record " << n << ", parameter " << code;
                EXPECT_TRUE(std::isfinite(Element(n, code)) || Element(n, code) == MissingValue);
            }
            CalcIonBalance(n);
            CalcTDS(n);
            WaterType(n);
        }
    }

    // The database file and template as the variant had them; the graph and selection files
    // untouched; a damaged settings file kept as it was; new files only the backups.
    void CheckFilesAfter(const FolderBytes& variant, const std::string& damaged) {
        const FolderBytes after = FolderNow(folder->path());
        for (const char* name : {"SWEEP.QX3", "SWEEP.MSK", "SWEEP.GRF", "SWEEP.SEL"})
            EXPECT_TRUE(after.count(name) && after.at(name) == variant.at(name)) << name << " changed";
        for (const auto& [name, bytes] : after) {
            if (variant.count(name) && variant.at(name) == bytes) continue;
            if (name == "SWEEP.BAK" || name == "SWEEP.CFG.BAK") continue;
            if (name == "SWEEP.CFG" && damaged == "SWEEP.CFG") continue;
            if (name.rfind("SWEEP.CFG.damaged", 0) == 0 && damaged == "SWEEP.CFG") {
                EXPECT_EQ(bytes, variant.at("SWEEP.CFG")) << "the damaged settings file is kept as it was";
                continue;
            }
            ADD_FAILURE() << name << " was written by opening";
        }
    }

    // Every chosen byte of file set to each of the damaging values in turn.
    void CorruptEachByte(const std::string& file, const std::set<std::size_t>& mustCover) {
        const std::string original = pristine.at(file);
        std::size_t turn = 0;  // which value a strided offset gets
        for (const auto& [at, everyValue] : OffsetsToTry(original.size(), mustCover)) {
            const std::size_t only = everyValue ? std::size(ChangedBytes) : turn++ % std::size(ChangedBytes);
            for (std::size_t v = 0; v < std::size(ChangedBytes); ++v) {
                if (only != std::size(ChangedBytes) && v != only) continue;
                std::string bytes = original;
                bytes[at] = v == FlipTopBit ? static_cast<char>(original[at] ^ 0x80) : ChangedBytes[v];
                if (bytes == original) continue;
                SCOPED_TRACE(file + " byte " + std::to_string(at) + " set to " +
                             std::to_string(static_cast<unsigned char>(bytes[at])));
                ++variants;
                if (!OpenAndReadVariant(file, bytes)) return;
            }
        }
    }

    // The file cut at each chosen length.
    void CutAtEachLength(const std::string& file, const std::set<std::size_t>& mustCover) {
        const std::string original = pristine.at(file);
        for (const auto& entry : OffsetsToTry(original.size(), mustCover)) {
            const std::size_t length = entry.first;
            SCOPED_TRACE(file + " cut to " + std::to_string(length) + " bytes");
            ++variants;
            if (!OpenAndReadVariant(file, original.substr(0, length))) return;
        }
    }

    // The start of every line of the template that holds the version, a group title or "#END".
    std::set<std::size_t> TemplateMarks() const {
        std::set<std::size_t> marks;
        const std::string& mask = pristine.at("SWEEP.MSK");
        std::size_t start = 0;
        while (start < mask.size()) {
            std::size_t end = mask.find('\n', start);
            if (end == std::string::npos) end = mask.size() - 1;
            if (mask[start] != '"') {  // not a parameter line: its first and last bytes
                CoverAround(marks, start, 0, 2);
                CoverAround(marks, end, 2, 1);
            }
            start = end + 1;
        }
        return marks;
    }

    // The counts, section starts and the end word of the settings file.
    std::set<std::size_t> SettingsMarks() const {
        std::set<std::size_t> marks;
        const std::string& cfg = pristine.at("SWEEP.CFG");
        const SettingsFileReading reading = DecodeSettingsFile(cfg, Samples);
        EXPECT_TRUE(reading.ok()) << reading.Damage;
        std::size_t at = 0;
        for (std::size_t section : {std::size_t{DatabaseSettings::RecordSize},
                                    std::size_t{GradientSettings::RecordSize}, std::size_t{IsotopeSettings::RecordSize},
                                    std::size_t{DefaultParameterLists::RecordSize}, std::size_t{12714}}) {
            CoverAround(marks, at, 0, 2);
            at += section;
        }
        // The geothermometer count; the length of the list from a file without them.
        SettingsFileContents without = reading.Contents;
        without.Thermometers = cThermometers();
        const std::size_t thermometers = cfg.size() - EncodeSettingsFile(without).size();
        CoverAround(marks, at, 2, 4);
        at += 2 + thermometers;
        CoverAround(marks, at, 2, 4);  // the switches of the calculated quantities
        at += 2 * CalculatedQuantityCount;
        CoverAround(marks, at, 2, 4);  // the symbol groups' count
        const std::size_t pairs = 4 * reading.Contents.Groups.size();
        const std::size_t endWord = cfg.size() - SettingsEndWord.size();
        CoverAround(marks, endWord - pairs - 2, 2, 4);  // the pairs' count
        CoverAround(marks, endWord, 2, SettingsEndWord.size() + 2);
        return marks;
    }

    // The status and index fields of every record.
    std::set<std::size_t> RecordFields() const {
        std::set<std::size_t> marks;
        for (std::size_t r = 0; r < Samples; ++r) CoverAround(marks, r * RecordLength() + header_offset::Status, 0, 4);
        return marks;
    }
    // The lengths around every record boundary.
    std::set<std::size_t> RecordBoundaries() const {
        std::set<std::size_t> marks;
        for (std::size_t r = 0; r <= Samples; ++r) CoverAround(marks, r * RecordLength(), 2, 3);
        return marks;
    }
    std::size_t RecordLength() const { return pristine.at("SWEEP.QX3").size() / Samples; }

    std::optional<TempFolder> folder;
    std::string path;
    FolderBytes pristine;
    int variants = 0;
};

TEST_F(CorruptionSweep, EveryDamagedByteOfTheTemplateSettingsAndDatabase) {
    const auto start = std::chrono::steady_clock::now();
    CorruptEachByte("SWEEP.MSK", TemplateMarks());
    CorruptEachByte("SWEEP.CFG", SettingsMarks());
    CorruptEachByte("SWEEP.QX3", RecordFields());
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("%d damaged files opened in %.1f s\n", variants, took.count());
}

TEST_F(CorruptionSweep, EveryCutOfTheTemplateSettingsAndDatabase) {
    const auto start = std::chrono::steady_clock::now();
    CutAtEachLength("SWEEP.MSK", TemplateMarks());
    CutAtEachLength("SWEEP.CFG", SettingsMarks());
    CutAtEachLength("SWEEP.QX3", RecordBoundaries());
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("%d cut files opened in %.1f s\n", variants, took.count());
}

}  // namespace
}  // namespace tembrel
