#include "workspace/CompressDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <tuple>

#include "LifecycleTestSupport.h"
#include "base/ByteCodec.h"
#include "base/FileFaults.h"
#include "chemistry/WaterType.h"
#include "database/ChemistryHooks.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "records/ListBox.h"
#include "records/RecordList.h"
#include "workspace/LoadDatabase.h"
#include "workspace/SettingsFile.h"

namespace tembrel {
namespace {

using namespace testing;

const char* const Question =
    "This will physically remove deleted records and reorganize the database.\n"
    "Plot configuration files (*.grf) that have been saved with the former database\n"
    "might become unusuable\n"
    "Do you want to continue ?";

struct TableEntry {
    std::int16_t state;
    std::int16_t group;
    bool operator==(const TableEntry&) const = default;
};

std::vector<TableEntry> TableNow() {
    std::vector<TableEntry> out;
    const RecordTable& table = Records().RecordTable;
    for (int n = 1; n <= table.Count(); ++n) out.push_back({table[n].ListState, table[n].GroupNumber});
    return out;
}

std::vector<std::string> FolderNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Ten samples of Yang et al. in a database named like the old fixed temporary file; records 3
// and 7 deleted, records 4 and 8 in symbol groups 3 and 5, record 5 with a NUL in its SITE and
// record 6 with a water type of its own; the settings file holds the groups.
class CompressDatabaseTest : public LifecycleFixture {
protected:
    void SetUp() override {
        LifecycleFixture::SetUp();
        std::string built = BuildSampleDatabase(tmp, "Temp", YangDataset(), 10);
        path = tmp.file("Temp.qx3");
        std::filesystem::rename(built, path);
        Database().DatabasePath = path;
        ASSERT_EQ(LoadDatabase(), LoadResult::Loaded);
        SampleHeader& h = Database().CurrentHeader;
        for (int n : {3, 7}) {
            ASSERT_TRUE(GetHeader(n, h));
            h.Status = DeletedStatus;
            ASSERT_TRUE(SaveHeader(n, h));
            Records().RecordTable[n].ListState = list_state::Deleted;
        }
        ASSERT_TRUE(GetHeader(5, h));
        h.SITE = std::string("J1\0junk", 7);
        ASSERT_TRUE(SaveHeader(5, h));
        ASSERT_TRUE(GetHeader(6, h));
        h.WTYPE = "Given";
        ASSERT_TRUE(SaveHeader(6, h));
        Records().RecordTable[4].GroupNumber = 3;
        Records().RecordTable[8].GroupNumber = 5;
        ASSERT_TRUE(WriteDatasetDefaults());
        databaseBytes = ReadFileBytes(path);
        settingsBytes = ReadFileBytes(tmp.file("Temp.CFG"));
        table = TableNow();
        files = FolderNames(tmp.path());
        calls.clear();
        ui->progressLog.clear();
    }

    std::string path, databaseBytes, settingsBytes;
    std::vector<TableEntry> table;
    std::vector<std::string> files;
};

TEST_F(CompressDatabaseTest, DeletedRecordsGoTheRestAreRenumberedRepairedAndKeepTheirGroups) {
    const std::size_t length = static_cast<std::size_t>(RecordLengthOf(YangDataset()));
    const std::vector<int> kept = {1, 2, 4, 5, 6, 8, 9, 10};
    // What each kept record must become: its bytes with DBINDEX its new number, the NUL-cut
    // SITE padded with blanks, and the computed water type where it had none.
    std::string expected;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        int i = kept[k];
        std::string record = databaseBytes.substr(static_cast<std::size_t>(i - 1) * length, length);
        PutInteger(record, 268, static_cast<std::int16_t>(k + 1));
        if (i == 5) PutFixed(record, 0, "J1", 30);
        if (i != 6) {
            std::string type = WaterType(i);
            ASSERT_FALSE(type.empty());
            PutFixed(record, 196, type, 20);
        }
        expected += record;
    }
    ui->answers = {vbYes};

    EXPECT_TRUE(CompressDatabase());

    EXPECT_EQ(ui->messages.at(0).text, Question);
    EXPECT_EQ(ui->messages[0].style, mb::YesNo + mb::Exclamation);
    EXPECT_EQ(ReadFileBytes(path), expected);
    // The record table renumbered as the new files hold it.
    EXPECT_EQ(TableNow(), (std::vector<TableEntry>{{1, 0}, {1, 0}, {1, 3}, {1, 0}, {1, 0}, {1, 5}, {1, 0}, {1, 0}}));
    EXPECT_EQ(CallsStartingWith("caption:"), (std::vector<std::string>{"caption:Tembrel - " + path}));
    EXPECT_EQ(FolderNames(tmp.path()), (std::vector<std::string>{"Temp.CFG", "Temp.CFG.BAK", "Temp.MSK", "Temp.qx3"}));
    EXPECT_EQ(ui->progressLog.front(), "stage:Checking database");
}

// Everything the opening makes of a database, as far as the record numbers reach.
struct OpenedState {
    std::vector<std::tuple<std::int16_t, std::int16_t, int, std::string>> entries;  // state, group, line, text
    std::vector<int> order;
    std::vector<char> selected;
    int focus, current;
    std::string caption, title, settings, copy, problem;
    bool readOnly;
    bool operator==(const OpenedState&) const = default;
};

OpenedState StateNow(const std::string& settingsPath) {
    OpenedState s;
    const RecordTable& table = Records().RecordTable;
    for (int n = 1; n <= table.Count(); ++n)
        s.entries.emplace_back(table[n].ListState, table[n].GroupNumber, table[n].ListPosition, table[n].ListText());
    s.order = Records().ListOrder;
    s.selected = ListBox().Selected;
    s.focus = ListBox().FocusLine;
    s.current = Database().CurrentRecord;
    s.caption = ListBox().Caption;
    s.title = ListBox().Title;
    s.settings = ReadFileBytes(settingsPath);
    s.copy = ReadFileBytes(settingsPath + ".BAK");
    s.problem = Database().RecordsProblem;
    s.readOnly = DatabaseReadOnly();
    return s;
}

// The compressed database is not loaded again: memory takes the new numbers in place, and must
// then hold what opening the new files gives, whatever the list showed before (a selection, a
// record on the entry screen, lines sorted by a column that the compression repairs).
TEST_F(CompressDatabaseTest, MemoryHoldsWhatOpeningTheCompressedDatabaseGives) {
    const std::string settings = tmp.file("Temp.CFG");
    for (int indexFirst : {0, 1}) {
        SCOPED_TRACE(indexFirst);
        WriteFileBytes(path, databaseBytes);
        WriteFileBytes(settings, settingsBytes);
        ASSERT_EQ(LoadDatabase(), LoadResult::Loaded);
        Settings().CurrentSettings.IndexColumnFirst = indexFirst;
        Database().RecListColumns = {{1, 12}, {WellKnownCode("WTYPE"), 20}};
        FillRecListArr();
        Records().RecordTable[2].ListState = list_state::Selected;
        Records().RecordTable[9].ListState = list_state::NotListed;
        BuildRecList();
        ListBox().FocusLine = 3;
        Database().CurrentRecord = 9;
        ui->answers = {vbYes};
        ASSERT_TRUE(CompressDatabase());
        const OpenedState compressed = StateNow(settings);
        ASSERT_EQ(compressed.entries.size(), 8u);

        ASSERT_EQ(LoadDatabase(), LoadResult::Loaded);
        Settings().CurrentSettings.IndexColumnFirst = indexFirst;
        Database().RecListColumns = {{1, 12}, {WellKnownCode("WTYPE"), 20}};
        BuildRecListTitle();
        FillRecListArr();
        BuildRecList();
        EXPECT_EQ(compressed, StateNow(settings));
    }
}

// Every step of writing, flushing and renaming either file can fail, the flush of the settings
// copy made at opening included; the settings file is replaced first, so a database that then
// cannot take its name must give the settings file back. Each case starts from a fresh opening,
// whose copy of the settings file is not yet on the disk.
TEST_F(CompressDatabaseTest, AnyInterruptionLeavesDatabaseSettingsAndRecordTableAsTheyWere) {
    const std::string settings = tmp.file("Temp.CFG");
    const std::string copy = settings + ".BAK";
    struct Case {
        const char* name;
        std::optional<FileStep> step;  // none: the user answers No
        std::string target;
        std::string said;  // in the message, before ". The database was not changed."
    };
    const std::vector<Case> cases = {
        {"answered No", std::nullopt, "", ""},
        {"a write of the database fails", FileStep::Write, path, path + ": injected failure"},
        {"a write of the settings fails", FileStep::Write, settings, settings + ": injected failure"},
        {"the copy's flush fails", FileStep::Sync, copy,
         copy + " (the copy of the settings file made at opening) could not be written to the disk: injected failure; "
                "the settings file was not changed, and nothing of this database will be written until it is opened "
                "again"},
        {"the settings' flush fails", FileStep::Sync, settings, settings + ": injected failure"},
        {"the database's flush fails", FileStep::Sync, path, path + ": injected failure"},
        {"the settings' rename fails", FileStep::Rename, settings, settings + ": injected failure"},
        {"the database's rename fails", FileStep::Rename, path, path + ": injected failure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(LoadDatabase(), LoadResult::Loaded);
        const std::vector<std::string> opened = FolderNames(tmp.path());
        ui->messages.clear();
        ui->answers = {c.step ? vbYes : vbNo};
        SetFileFaultHook([&](FileStep step, const std::string& target) -> std::optional<std::string> {
            if (step == c.step && target == c.target) return "injected failure";
            return std::nullopt;
        });
        EXPECT_FALSE(CompressDatabase());
        SetFileFaultHook({});
        EXPECT_EQ(ReadFileBytes(path), databaseBytes);
        EXPECT_EQ(ReadFileBytes(settings), settingsBytes);
        EXPECT_EQ(TableNow(), table);
        EXPECT_EQ(FolderNames(tmp.path()), opened);
        if (c.step) {
            ASSERT_EQ(ui->messages.size(), 2u);
            const std::string& text = ui->messages[1].text;
            EXPECT_EQ(text.rfind("Error in Sub CompressDatabase: ", 0), 0u) << text;
            EXPECT_NE(text.find(c.said + ". The database was not changed."), std::string::npos) << text;
        } else {
            EXPECT_EQ(ui->messages.size(), 1u);
        }
        // A copy that never reached the disk leaves nothing of the database to be written.
        EXPECT_EQ(DatabaseReadOnly(), c.target == copy);
        // The database is still usable as it was.
        EXPECT_EQ(RecordCount(), 10);
    }
}

// Nothing is renamed before the copy of the settings made at opening and both new files are on
// the disk; the settings file takes its name first.
TEST_F(CompressDatabaseTest, BothFilesReachTheDiskBeforeEitherIsReplaced) {
    ASSERT_EQ(LoadDatabase(), LoadResult::Loaded);
    const std::string settings = tmp.file("Temp.CFG");
    std::vector<std::string> steps;
    SetFileFaultHook([&](FileStep step, const std::string& target) -> std::optional<std::string> {
        if (step == FileStep::Sync) steps.push_back("flush " + target);
        if (step == FileStep::Rename) steps.push_back("rename " + target);
        return std::nullopt;
    });
    ui->answers = {vbYes};
    EXPECT_TRUE(CompressDatabase());
    SetFileFaultHook({});
    EXPECT_EQ(steps, (std::vector<std::string>{"flush " + settings + ".BAK", "flush " + settings, "flush " + path,
                                               "rename " + settings, "rename " + path}));
    EXPECT_EQ(RecordCount(), 8);
}

// A file cut inside its last record (more than half of it left, so it still counts): a live
// last record cannot be kept whole and nothing changes; a deleted one is simply left out.
TEST_F(CompressDatabaseTest, ALastRecordCutShortStopsTheCompressionUnlessItIsDeleted) {
    const std::size_t length = static_cast<std::size_t>(RecordLengthOf(YangDataset()));
    const std::string cut = databaseBytes.substr(0, 9 * length + length * 3 / 4);
    for (bool deleted : {false, true}) {
        SCOPED_TRACE(deleted ? "deleted" : "live");
        // A file found cut short leaves the database read-only until it is opened again.
        WriteFileBytes(path, databaseBytes);
        ASSERT_EQ(LoadDatabase(), LoadResult::Loaded);
        const std::vector<std::string> opened = FolderNames(tmp.path());
        WriteFileBytes(path, cut);
        Records().RecordTable[10].ListState = deleted ? list_state::Deleted : list_state::Listed;
        ui->messages.clear();
        ui->answers = {vbYes};
        EXPECT_EQ(CompressDatabase(), deleted);
        if (deleted) {
            EXPECT_EQ(ReadFileBytes(path).size(), 7 * length);
            EXPECT_EQ(RecordCount(), 7);
        } else {
            EXPECT_EQ(ui->messages.at(1).text,
                      "Error in Sub CompressDatabase: record 10 cannot be read. The database was not changed.");
            EXPECT_EQ(ReadFileBytes(path), cut);
            EXPECT_EQ(FolderNames(tmp.path()), opened);
        }
    }
}

}  // namespace
}  // namespace tembrel
