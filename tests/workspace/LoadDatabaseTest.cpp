#include "workspace/LoadDatabase.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <vector>

#include "ChildProcess.h"
#include "LifecycleTestSupport.h"
#include "SettingsTestSupport.h"
#include "base/ByteCodec.h"
#include "base/FileFaults.h"
#include "base/LocaleSettings.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "records/ListBox.h"
#include "shell/ShellState.h"
#include "workspace/ConvertDatabase.h"
#include "workspace/SettingsFile.h"

namespace tembrel {
namespace {

using namespace testing;

class LoadDatabaseTest : public LifecycleFixture {
protected:
    std::string Yang(int records) { return BuildSampleDatabase(tmp, "YANG", YangDataset(), records); }

    LoadResult Load(const std::string& path) {
        Database().DatabasePath = path;
        return LoadDatabase();
    }
};

TEST_F(LoadDatabaseTest, ARealDatabaseOpensThroughEveryStepInOrder) {
    const std::string path = Yang(50);
    std::filesystem::create_directories(DataFolder());
    WriteFileBytes(DataFolder() + "/PHREEQC.DAT", "");  // the default thermodynamic database

    ASSERT_EQ(Load(path), LoadResult::Loaded);

    const DatabaseState& db = Database();
    EXPECT_EQ(db.MaskPath, tmp.file("YANG.MSK"));
    EXPECT_EQ(db.SettingsPath, tmp.file("YANG.CFG"));
    EXPECT_EQ(db.WorkPath, tmp.path().string());
    EXPECT_EQ(db.SheetSettingsPath, tmp.file("DEFAULT.RPT"));
    EXPECT_EQ(Records().RecordTable.Count(), 50);
    EXPECT_EQ(Records().RecordTable[50].ListState, list_state::Listed);
    EXPECT_EQ(db.ParameterCount, HeaderParameters + static_cast<int>(YangDataset().values.size()));
    // No settings file yet: one is made from the defaults, and there was nothing to keep a copy of.
    EXPECT_EQ(ReadFileBytes(tmp.file("YANG.CFG")).size(), cfg::FreshSize(50));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("YANG.CFG.BAK")));
    EXPECT_EQ(calls, (std::vector<std::string>{"EmptyWindowTables", "EmptyPhreeqcTables", "ReadPhreeqcDatabase",
                                               "caption:Tembrel - " + path}));
    // The record list shows every record under its column title.
    EXPECT_EQ(ListBox().Caption, " 50 active records");
    EXPECT_EQ(ListBox().Title.substr(0, 6), " SITE ");
    EXPECT_EQ(LineCount(), 50);
    EXPECT_FALSE(Records().RecordTable[50].ListText().empty());
    EXPECT_EQ(ui->progressLog,
              (std::vector<std::string>{
                  "stage:", "value:0", "stage:Initializing template", "value:20", "stage:Initializing thermometers",
                  "value:40", "stage:Initializing plot vbdefaults", "value:60", "stage:Initializing record list",
                  "stage:Reading PHREEQC parameters", "value:100", "done"}));
    EXPECT_TRUE(ui->messages.empty());

    // The next opening keeps a copy of the settings file as it was.
    const std::string settings = ReadFileBytes(tmp.file("YANG.CFG"));
    ASSERT_EQ(Load(path), LoadResult::Loaded);
    EXPECT_EQ(ReadFileBytes(tmp.file("YANG.CFG.BAK")), settings);
    EXPECT_EQ(ReadFileBytes(tmp.file("YANG.CFG")), settings);
}

// Opening does not wait for its copy of the settings file to reach the disk; the first write of
// the settings file does. A copy that cannot be flushed keeps the settings file unchanged and makes
// the database read-only, as a copy that cannot be made at opening does.
TEST_F(LoadDatabaseTest, TheSettingsCopyIsFlushedBeforeTheSettingsFileIsFirstReplaced) {
    const std::string path = Yang(5);
    ASSERT_EQ(Load(path), LoadResult::Loaded);
    const std::string settings = ReadFileBytes(tmp.file("YANG.CFG"));
    const std::string copy = tmp.file("YANG.CFG.BAK");
    std::vector<std::string> flushed;
    bool diskFails = true;
    SetFileFaultHook([&](FileStep step, const std::string& file) -> std::optional<std::string> {
        if (step != FileStep::Sync) return std::nullopt;
        flushed.push_back(file);
        if (diskFails && file == copy) return "Input/output error";
        return std::nullopt;
    });
    ASSERT_EQ(Load(path), LoadResult::Loaded);
    EXPECT_TRUE(flushed.empty());
    EXPECT_EQ(ReadFileBytes(copy), settings);

    Records().RecordTable[2].GroupNumber = 3;
    EXPECT_FALSE(WriteDatasetDefaults());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find(copy + " (the copy of the settings file made at opening)"), std::string::npos);
    EXPECT_NE(ui->messages[0].text.find("Input/output error"), std::string::npos);
    EXPECT_NE(ui->messages[0].text.find("nothing of this database will be written"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(tmp.file("YANG.CFG")), settings);
    EXPECT_TRUE(DatabaseReadOnly());
    diskFails = false;
    flushed.clear();
    EXPECT_TRUE(WriteDatasetDefaults());  // read-only: nothing written, nothing said again
    EXPECT_TRUE(flushed.empty());
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ReadFileBytes(tmp.file("YANG.CFG")), settings);

    ASSERT_EQ(Load(path), LoadResult::Loaded);
    EXPECT_FALSE(DatabaseReadOnly());
    Records().RecordTable[2].GroupNumber = 3;
    flushed.clear();
    EXPECT_TRUE(WriteDatasetDefaults());
    EXPECT_EQ(flushed, (std::vector<std::string>{copy, tmp.file("YANG.CFG")}));
    EXPECT_NE(ReadFileBytes(tmp.file("YANG.CFG")), settings);
    flushed.clear();
    Records().RecordTable[2].GroupNumber = 4;
    EXPECT_TRUE(WriteDatasetDefaults());  // flushed once is enough
    EXPECT_EQ(flushed, (std::vector<std::string>{tmp.file("YANG.CFG")}));
    SetFileFaultHook({});
}

// A settings write that would leave the file's bytes as they are writes, flushes and renames
// nothing, so an unchanged database never pays for the copy's flush; the first real change still
// flushes the copy first.
TEST_F(LoadDatabaseTest, ASettingsWriteThatChangesNoByteTouchesNoFile) {
    const std::string path = Yang(5);
    ASSERT_EQ(Load(path), LoadResult::Loaded);
    ASSERT_EQ(Load(path), LoadResult::Loaded);  // now there is a copy, unflushed
    const std::string settings = ReadFileBytes(tmp.file("YANG.CFG"));
    std::vector<std::string> steps;
    SetFileFaultHook([&](FileStep, const std::string& file) -> std::optional<std::string> {
        steps.push_back(file);
        return std::nullopt;
    });
    EXPECT_TRUE(WriteDatasetDefaults());
    EXPECT_TRUE(WriteNumdefaults());
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(ReadFileBytes(tmp.file("YANG.CFG")), settings);

    Settings().CurrentSettings.SchoellerParamCount = 7;  // a change in the head
    EXPECT_TRUE(WriteNumdefaults());
    EXPECT_EQ(std::count(steps.begin(), steps.end(), tmp.file("YANG.CFG.BAK")), 1);
    EXPECT_NE(ReadFileBytes(tmp.file("YANG.CFG")), settings);
    EXPECT_TRUE(ui->messages.empty());
    SetFileFaultHook({});
}

TEST_F(LoadDatabaseTest, AFailedOpeningLeavesTheEmptyUntitledDatabaseWithNothingToWrite) {
    const std::string path = Yang(5);
    ASSERT_EQ(Load(path), LoadResult::Loaded);
    const std::string settings = ReadFileBytes(tmp.file("YANG.CFG"));
    Records().RecordTable[2].GroupNumber = 7;  // a change the failed database must not receive
    std::filesystem::rename(tmp.file("YANG.MSK"), tmp.file("YANG.MSK.away"));
    ui->answers = {vbCancel};  // the template cannot be read: Cancel rather than choosing another
    calls.clear();

    EXPECT_EQ(Load(path), LoadResult::Failed);

    const DatabaseState& db = Database();
    EXPECT_EQ(db.DatabasePath, DataFolder() + "/Untitled.QX3");
    EXPECT_TRUE(db.MaskPath.empty());
    EXPECT_TRUE(db.SettingsPath.empty());
    EXPECT_EQ(ReadFileBytes(DataFolder() + "/Untitled.QX3"), "");
    // The folder worked in stays that of the database asked for, not the program's own.
    EXPECT_EQ(db.WorkPath, tmp.path().string());
    EXPECT_EQ(Records().RecordTable.Count(), 0);
    EXPECT_EQ(CallsStartingWith("caption:"), (std::vector<std::string>{"caption:Tembrel - Untitled.QX3"}));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "Untitled.QX3"));
    // At exit or File > Close nothing is written over the failed database's settings.
    EXPECT_FALSE(WriteDatasetDefaults());
    EXPECT_EQ(ReadFileBytes(tmp.file("YANG.CFG")), settings);
    EXPECT_FALSE(db.TemplateComplete);
}

TEST_F(LoadDatabaseTest, AFailedOpeningForgetsTheCodesOfThePreviousTemplate) {
    const std::string path = Yang(5);
    ASSERT_EQ(Load(path), LoadResult::Loaded);
    ASSERT_GT(WellKnownCode("SITE"), 0);
    std::filesystem::rename(tmp.file("YANG.MSK"), tmp.file("YANG.MSK.away"));
    ui->answers = {vbCancel};
    EXPECT_EQ(Load(path), LoadResult::Failed);
    // The empty database has no parameters, so no name may still point into the old template.
    EXPECT_EQ(WellKnownCode("SITE"), 0);
    EXPECT_EQ(WellKnownCode("DENSITY"), 0);
}

TEST_F(LoadDatabaseTest, AFileThatCannotBeOpenedSaysSoAndFallsBack) {
    std::filesystem::create_directory(tmp.file("FOLDER.QX3"));
    EXPECT_EQ(Load(tmp.file("FOLDER.QX3")), LoadResult::Failed);
    ASSERT_FALSE(ui->messages.empty());
    EXPECT_EQ(ui->messages[0].text.rfind("Error reading database: " + tmp.file("FOLDER.QX3") + ": ", 0), 0u);
    EXPECT_EQ(ui->messages[0].style, mb::Critical);
    EXPECT_EQ(Database().DatabasePath, DataFolder() + "/Untitled.QX3");
}

// A FIFO in place of the template or the database is refused without waiting for a writer.
TEST_F(LoadDatabaseTest, AFifoInPlaceOfAFileFailsTheOpeningAtOnce) {
    const std::string path = Yang(3);
    for (const char* name : {"YANG.MSK", "YANG.QX3"}) {
        SCOPED_TRACE(name);
        const std::string original = ReadFileBytes(tmp.file(name));
        std::filesystem::remove(tmp.file(name));
        ASSERT_EQ(::mkfifo(tmp.file(name).c_str(), 0600), 0);
        ui->answers = {vbCancel};  // the template cannot be read: Cancel rather than choosing another
        const auto status = ExitStatusWithin(5, [&] {
            const bool failed = Load(path) == LoadResult::Failed;
            const bool told =
                !ui->messages.empty() && ui->messages[0].text.find("not a regular file") != std::string::npos;
            return failed && told ? 0 : 1;
        });
        EXPECT_EQ(status, 0);
        std::filesystem::remove(tmp.file(name));
        WriteFileBytes(tmp.file(name), original);
    }
}

TEST_F(LoadDatabaseTest, AConversionBackupIsNeverOpenedWhateverTheWay) {
    const std::string path = Yang(3);
    std::filesystem::copy_file(path, tmp.file("YANG.QX0"));
    EXPECT_EQ(Load(tmp.file("YANG.QX0")), LoadResult::Failed);
    EXPECT_EQ(ui->messages.at(0).text, "Error reading database: " + tmp.file("YANG.QX0") +
                                           " is not a database file; only files ending in .QX3 are opened");
    EXPECT_EQ(Database().DatabasePath, DataFolder() + "/Untitled.QX3");
    EXPECT_FALSE(std::filesystem::exists(tmp.file("YANG.CFG")));
}

TEST_F(LoadDatabaseTest, TheOpenDialogTakesOnlyDatabasesNeverAConversionBackup) {
    const std::string path = Yang(3);
    ui->files = {tmp.file("YANG.QX0"), tmp.file("YANG.MSK"), path};
    std::optional<LoadResult> opened = OpenDataBaseProc();
    ASSERT_TRUE(opened);
    EXPECT_EQ(*opened, LoadResult::Loaded);
    ASSERT_EQ(ui->fileRequests.size(), 3u);
    EXPECT_EQ(ui->fileRequests[0].title, "Open Database...");
    EXPECT_EQ(ui->fileRequests[0].filter, "All Files (*.*)|*.*|Database (*.QX3)|*.QX3|");
    EXPECT_EQ(ui->fileRequests[0].filterIndex, 2);
    EXPECT_EQ(Database().DatabasePath, path);
    EXPECT_EQ(calls.back(), "UnloadDatabaseDialogs");

    ui->files = {std::nullopt};
    EXPECT_FALSE(OpenDataBaseProc());
}

// Another program's hold on a database, as a second copy of this program takes it: the advisory
// lock on the database file, from a descriptor of its own.
class OtherProgram {
public:
    explicit OtherProgram(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_CLOEXEC)) {
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    ~OtherProgram() { ::close(fd_); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

private:
    int fd_;
};

// What a read-only database must never do: take a record, write its settings or their copy.
void ExpectNothingWritten(const std::string& path, const std::string& data, const std::string& settings,
                          const std::string& settingsPath) {
    SampleHeader h;
    int n = -1;
    EXPECT_FALSE(NewRecord(h, n));
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(WriteDatasetDefaults());  // done as asked: nothing written
    EXPECT_EQ(ReadFileBytes(path), data);
    EXPECT_EQ(ReadFileBytes(settingsPath), settings);
    EXPECT_FALSE(std::filesystem::exists(settingsPath + ".BAK"));
}

TEST_F(LoadDatabaseTest, ADatabaseInUseByAnotherProgramOpensReadOnlyOrNotAtAll) {
    const std::string path = Yang(5);
    ASSERT_EQ(Load(path), LoadResult::Loaded);  // makes its settings file
    CloseDatabaseFile();
    std::filesystem::remove(tmp.file("YANG.CFG.BAK"));
    const std::string data = ReadFileBytes(path), settings = ReadFileBytes(tmp.file("YANG.CFG"));
    OtherProgram other(path);

    ui->messages.clear();
    ui->answers = {vbYes};
    ASSERT_EQ(Load(path), LoadResult::Loaded);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "The database " + path + " is in use by another program.\n" +
                                        "Open it read-only? Nothing will then be written to it or to its settings.");
    EXPECT_EQ(ui->messages[0].style, mb::YesNo + mb::Exclamation);
    EXPECT_EQ(Records().RecordTable.Count(), 5);
    SampleHeader h;
    EXPECT_TRUE(GetHeader(5, h));
    ui->messages.clear();
    ExpectNothingWritten(path, data, settings, tmp.file("YANG.CFG"));
    ASSERT_EQ(ui->messages.size(), 1u);  // the refusal of the new record
    EXPECT_NE(ui->messages[0].text.find(": it is in use by another program."), std::string::npos);

    ui->messages.clear();
    ui->answers = {vbNo};
    EXPECT_EQ(Load(path), LoadResult::Failed);
    EXPECT_EQ(ui->messages.size(), 1u);  // the question, and no error after it
    EXPECT_EQ(Database().DatabasePath, DataFolder() + "/Untitled.QX3");
    EXPECT_EQ(ReadFileBytes(path), data);
}

TEST_F(LoadDatabaseTest, TheDatabaseIsHeldWhileItIsOpenAndFreedWhenItCloses) {
    const std::string path = Yang(2);
    ASSERT_EQ(Load(path), LoadResult::Loaded);
    {
        RecordFile second;
        ASSERT_TRUE(second.Open(path));
        EXPECT_FALSE(second.Lock());
    }
    CloseDatabaseFile();
    RecordFile second;
    ASSERT_TRUE(second.Open(path));
    EXPECT_TRUE(second.Lock());
}

// A settings copy that cannot be written (a full disk, read-only media) leaves the database
// readable but untouched, where the opening used to fail.
TEST_F(LoadDatabaseTest, ASettingsCopyThatCannotBeWrittenOpensTheDatabaseReadOnly) {
    const std::string path = Yang(4);
    ASSERT_EQ(Load(path), LoadResult::Loaded);
    std::filesystem::remove(tmp.file("YANG.CFG.BAK"));
    const std::string data = ReadFileBytes(path), settings = ReadFileBytes(tmp.file("YANG.CFG"));
    const std::string copy = tmp.file("YANG.CFG.BAK");
    SetFileFaultHook([copy](FileStep step, const std::string& p) -> std::optional<std::string> {
        if (step == FileStep::Write && p == copy) return "No space left on device";
        return std::nullopt;
    });
    ui->messages.clear();
    const LoadResult result = Load(path);
    SetFileFaultHook({});
    ASSERT_EQ(result, LoadResult::Loaded);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text.rfind("The database " + path +
                                             " is opened read-only: its settings file could not "
                                             "be copied to " +
                                             copy + " (No space left on device).",
                                         0),
              0u)
        << ui->messages[0].text;
    EXPECT_EQ(Records().RecordTable.Count(), 4);
    ExpectNothingWritten(path, data, settings, tmp.file("YANG.CFG"));
}

// Records whose own number or status does not fit were read with a template that does not belong
// to the file: the database opens read-only, saying which check failed, and can still be read.
TEST_F(LoadDatabaseTest, RecordsThatDoNotDescribeThemselvesOpenTheDatabaseReadOnly) {
    const std::string path = Yang(6);
    const std::size_t length = static_cast<std::size_t>(RecordLengthOf(YangDataset()));
    const struct {
        std::size_t offset;
        std::int16_t value;
        const char* told;
    } cases[] = {{2 * length + 268, 9, "its record 3 gives 9 as its number"},
                 {4 * length + 266, 1234, "its record 5 has the status 1234, which the program never writes"}};
    const std::string good = ReadFileBytes(path);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        std::string data = good;
        PutInteger(data, c.offset, c.value);
        WriteFileBytes(path, data);
        std::filesystem::remove(tmp.file("YANG.CFG"));
        ui->messages.clear();
        ASSERT_EQ(Load(path), LoadResult::Loaded);
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_NE(ui->messages[0].text.find("is opened read-only: " + std::string(c.told) + ", so its template " +
                                            tmp.file("YANG.MSK") + " may not belong to it"),
                  std::string::npos)
            << ui->messages[0].text;
        SampleHeader h;
        EXPECT_TRUE(GetHeader(6, h));
        EXPECT_EQ(Records().RecordTable.Count(), 6);
        EXPECT_FALSE(std::filesystem::exists(tmp.file("YANG.CFG")));  // no settings file is made either
        SampleHeader fresh;
        int n = -1;
        EXPECT_FALSE(NewRecord(fresh, n));
        EXPECT_EQ(ReadFileBytes(path), data);
    }
}

// A crash while compressing leaves the temporary database beside the database. Opening removes the
// program's own leftovers of that database, by their exact names, and nothing else; a database
// another program holds is left as it stands, as its leftovers may be that program's work.
TEST_F(LoadDatabaseTest, OpeningRemovesTheProgramsOwnLeftoversOfThatDatabaseOnly) {
    const std::string path = Yang(3);
    const std::vector<std::string> leftovers = {"YANG.QX3.tmp-a1B2c3", "YANG.MSK.tmp-zzzzzz", "YANG.CFG.tmp-000000",
                                                "YANG.CFG.BAK.tmp-Q9w8E7", "YANG.QX0.tmp-abcdef"};
    const std::vector<std::string> others = {"YANG.QX3.tmp-a1B2c",    "YANG.QX3.tmp-a1B2c3d", "YANG.QX3.tmp-a1B2c!",
                                             "YANG.QX3.tmp-a1B2c3.x", "OTHER.QX3.tmp-a1B2c3", "YANG.QX3.TMP-a1B2c3",
                                             "YANG.txt.tmp-a1B2c3"};
    auto writeAll = [&] {
        for (const std::string& name : leftovers) WriteFileBytes(tmp.file(name), "left over");
        for (const std::string& name : others) WriteFileBytes(tmp.file(name), "someone else's");
    };
    auto present = [&](const std::vector<std::string>& names) {
        std::vector<std::string> found;
        for (const std::string& name : names)
            if (std::filesystem::exists(tmp.file(name))) found.push_back(name);
        return found;
    };
    writeAll();
    {
        OtherProgram other(path);
        ui->answers = {vbYes};
        ASSERT_EQ(Load(path), LoadResult::Loaded);
        EXPECT_EQ(present(leftovers), leftovers);
    }
    ASSERT_EQ(Load(path), LoadResult::Loaded);
    EXPECT_EQ(present(leftovers), std::vector<std::string>{});
    EXPECT_EQ(present(others), others);
}

// A current database whose file happens to be a whole number of old-format records too, with a
// damaged version line: neither a version the program never had nor records that do not describe
// themselves as old ones are converted. One message says why, no question is asked, nothing changes.
TEST_F(LoadDatabaseTest, ADamagedVersionLineIsNeverTakenForTheOldFormat) {
    const int oldLength = RecordLengthOf(YangDataset()) - 58;
    const std::string path = Yang(oldLength / std::gcd(oldLength, 58));
    const std::string data = ReadFileBytes(path);
    ASSERT_EQ(data.size() % static_cast<std::size_t>(oldLength), 0u);
    const std::string mask = ReadFileBytes(tmp.file("YANG.MSK"));
    const struct {
        const char* version;
        const char* told;
    } cases[] = {{"2.7", "names version 2.7, which is no version of the old format that this program converts"},
                 {"3.5", "as a database of the old format, its record 1 gives 8224 as its number"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const std::string damaged = "VERSION " + std::string(c.version) + mask.substr(mask.find('\r'));
        WriteFileBytes(tmp.file("YANG.MSK"), damaged);
        ui->messages.clear();
        EXPECT_EQ(Load(path), LoadResult::Failed);
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].style, mb::Critical);
        EXPECT_NE(ui->messages[0].text.find(c.told), std::string::npos) << ui->messages[0].text;
        EXPECT_EQ(ReadFileBytes(path), data);
        EXPECT_EQ(ReadFileBytes(tmp.file("YANG.MSK")), damaged);
        EXPECT_FALSE(std::filesystem::exists(tmp.file("YANG.QX0")));
        EXPECT_FALSE(std::filesystem::exists(tmp.file("YANG.MS0")));
    }
}

// A database cut short is shown as far as it can be read and nothing of it is written: closing
// it leaves its settings file as it was, with the groups of the records cut off from it, so the
// next opening keeps a whole copy too. The user is told once, at the opening.
TEST_F(LoadDatabaseTest, NothingOfADatabaseCutShortIsWrittenItsSettingsIncluded) {
    const std::string path = Yang(6);
    ASSERT_EQ(Load(path), LoadResult::Loaded);
    for (int n = 1; n <= 6; ++n) Records().RecordTable[n].GroupNumber = static_cast<std::int16_t>(n);
    ASSERT_TRUE(WriteDatasetDefaults());
    const std::string settings = ReadFileBytes(tmp.file("YANG.CFG"));
    ui->messages.clear();

    // Cut within the fifth record: four whole records and part of one.
    const std::string whole = ReadFileBytes(path);
    const std::size_t length = static_cast<std::size_t>(RecordLengthOf(YangDataset()));
    WriteFileBytes(path, whole.substr(0, 4 * length + 100));
    ASSERT_EQ(Load(path), LoadResult::Loaded);
    EXPECT_TRUE(DatabaseReadOnly());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find("nothing will be written to it"), std::string::npos);
    // Every writer of the settings, as changes and closing would call them.
    Records().RecordTable[1].GroupNumber = 9;
    Settings().CurrentGradient.Gradient = 12;
    EXPECT_TRUE(WriteDatasetDefaults());
    EXPECT_TRUE(WriteNumdefaults());
    CloseDatabaseFile();
    EXPECT_TRUE(WriteDatasetDefaults());
    EXPECT_EQ(ReadFileBytes(tmp.file("YANG.CFG")), settings);
    EXPECT_EQ(ui->messages.size(), 1u);

    // Opened again (still cut short), the copy made at the opening is the whole file.
    ASSERT_EQ(Load(path), LoadResult::Loaded);
    EXPECT_EQ(ReadFileBytes(tmp.file("YANG.CFG.BAK")), settings);
    EXPECT_EQ(Records().RecordTable[4].GroupNumber, 4);
    // A database read as a whole is written again.
    WriteFileBytes(path, whole);
    ASSERT_EQ(Load(path), LoadResult::Loaded);
    EXPECT_FALSE(DatabaseReadOnly());
    EXPECT_EQ(Records().RecordTable[6].GroupNumber, 6);
}

// A database cut short without a settings file gets the defaults in memory and no file.
TEST_F(LoadDatabaseTest, ADatabaseCutShortGetsNoNewSettingsFile) {
    const std::string path = Yang(3);
    const std::string whole = ReadFileBytes(path);
    WriteFileBytes(path, whole.substr(0, whole.size() - 7));
    ASSERT_EQ(Load(path), LoadResult::Loaded);
    EXPECT_FALSE(std::filesystem::exists(tmp.file("YANG.CFG")));
    EXPECT_FLOAT_EQ(Settings().CurrentGradient.Gradient, 33.3f);
    EXPECT_EQ(ui->messages.size(), 1u);
}

// An old-format database is converted inside the opening, before its records are listed; its old
// settings file, which the current format cannot read, is kept and made anew.
class OldFormatOpening : public LoadDatabaseTest {
protected:
    void SetUp() override {
        LoadDatabaseTest::SetUp();
        path = Yang(4);
        // The same samples in the old layout: 212-byte headers with the date as text.
        const std::string old = OldFormatDatabase(ReadFileBytes(path), ReadFileBytes(tmp.file("YANG.MSK")), "15/07/92");
        oldData = old;
        WriteFileBytes(path, old);
        std::string mask = ReadFileBytes(tmp.file("YANG.MSK"));
        oldMask = "VERSION 3.5" + mask.substr(mask.find('\r'));
        WriteFileBytes(tmp.file("YANG.MSK"), oldMask);
        oldSettings = std::string(50, ' ') + std::string(2, '\0') + "dd/mm/yy";
        WriteFileBytes(tmp.file("YANG.CFG"), oldSettings);
    }
    std::string path, oldData, oldMask, oldSettings;
    ScopedLocale slashes{LocaleSettings{'.', DateOrder::DMY, '/', {}}};
};

TEST_F(OldFormatOpening, ConvertsBeforeTheRecordsAreListedAndKeepsTheOldSettingsWithTheBackups) {
    ui->answers = {vbOK};  // Continue in the conversion notice
    ASSERT_EQ(Load(path), LoadResult::Loaded);
    EXPECT_EQ(ui->messages[0].title, "database conversion");
    EXPECT_EQ(ReadFileBytes(tmp.file("YANG.QX0")), oldData);
    EXPECT_EQ(ReadFileBytes(tmp.file("YANG.MS0")), oldMask);
    EXPECT_EQ(ReadFileBytes(tmp.file("YANG.CFG.BAK")), oldSettings);
    EXPECT_EQ(ReadFileBytes(tmp.file("YANG.CFG")).size(), cfg::FreshSize(4));
    EXPECT_EQ(Records().RecordTable.Count(), 4);
    GetHeader(3, Database().CurrentHeader);
    EXPECT_EQ(Database().CurrentHeader.DATE,
              DayNumber(std::chrono::year_month_day{std::chrono::year(1992), std::chrono::July, std::chrono::day(15)}));
    // Told once that the settings were of the older version (not that they were damaged), which
    // are kept with the other backups.
    const std::vector<std::string> texts = ui->texts();
    const auto converted = std::find(texts.begin(), texts.end(), "Your database has been successfully converted");
    ASSERT_NE(converted, texts.end());
    ASSERT_EQ(texts.end() - converted, 2);
    EXPECT_NE(converted[1].find("made anew from defaults: the settings file was written by an older version"),
              std::string::npos);
    EXPECT_EQ(ReadFileBytes(tmp.file("YANG.CF0")), oldSettings);
    EXPECT_FALSE(std::filesystem::exists(tmp.file("YANG.CFG.damaged")));
}

TEST_F(OldFormatOpening, DecliningTheConversionEndsTheProgramWithEveryFileAsItWas) {
    ui->answers = {vbCancel};
    EXPECT_EQ(Load(path), LoadResult::EndProgram);
    EXPECT_EQ(ReadFileBytes(path), oldData);
    EXPECT_EQ(ReadFileBytes(tmp.file("YANG.MSK")), oldMask);
    EXPECT_EQ(ReadFileBytes(tmp.file("YANG.CFG")), oldSettings);
    EXPECT_FALSE(std::filesystem::exists(tmp.file("YANG.QX0")));
    EXPECT_EQ(Records().RecordTable.Count(), 0);
}

}  // namespace
}  // namespace tembrel
