/*
 * Creates databases from a template and saves the open one under another name, then compares the
 * resulting files byte for byte with copies taken beforehand. Each fixture test starts from the
 * same open database, and the target of a creation goes in through the global database state, so
 * it has to be set before the call. Failures are made by a hook that refuses a rename onto one
 * chosen path; afterwards the tests look at the folder, the open path and the messages to see that
 * nothing was half done. The last test checks the naming rule alone, without a database.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "LifecycleTestSupport.h"
#include "SettingsTestSupport.h"
#include "base/ByteCodec.h"
#include "base/FileFaults.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "graph/GraphSlots.h"
#include "records/ListBox.h"
#include "workspace/CreateDatabase.h"
#include "workspace/LoadDatabase.h"
#include "workspace/SaveDatabaseAs.h"

namespace tembrel {
namespace {

using namespace testing;

// The Yang database of 12 samples open, with its settings file.
class OpenYang : public LifecycleFixture {
protected:
    // The byte copies are taken after loading, so they hold the files as the open database has
    // them, including the settings file. Calls and messages are cleared last, because the tests
    // compare them whole and would otherwise count those of the loading.
    void SetUp() override {
        LifecycleFixture::SetUp();
        path = BuildSampleDatabase(tmp, "YANG", YangDataset(), 12);
        Database().DatabasePath = path;
        ASSERT_EQ(LoadDatabase(), LoadResult::Loaded);
        data = ReadFileBytes(path);
        mask = ReadFileBytes(tmp.file("YANG.MSK"));
        settings = ReadFileBytes(tmp.file("YANG.CFG"));
        calls.clear();
        ui->messages.clear();
    }
    // The hook is global and outlives the test, so it is removed first; left in place it would
    // also act on the base class's clean-up and on the next test.
    void TearDown() override {
        SetFileFaultHook({});
        LifecycleFixture::TearDown();
    }
    // The hook captures the target by value, since it is used long after this function has
    // returned. It compares the whole path, so the name must be spelled as the code under test
    // builds it; for every other step it returns nullopt, which injects no failure.
    FileFaultHook FailRenameOnto(const std::string& target) {
        return [target](FileStep step, const std::string& p) -> std::optional<std::string> {
            if (step == FileStep::Rename && p == target) return "injected failure";
            return std::nullopt;
        };
    }
    std::string path, data, mask, settings;
};

using CreateDatabaseTest = OpenYang;

TEST_F(CreateDatabaseTest, CopyingTheOpenTemplateGivesAnEmptyDatabaseWithItsTemplateAndSettings) {
    // CreateDatabase has no argument for the new name and takes it from here. A graph is opened as
    // well, so that there is one for the creation to close.
    Database().NewDatabasePath = tmp.file("NEW.QX3");
    ASSERT_EQ(NewPlotProc(), 1);
    // The flag chooses between composing a new template (true) and copying the one at the given
    // path (false).
    EXPECT_EQ(CreateDatabase({false, tmp.file("YANG.MSK")}), CreateResult::Created);
    EXPECT_EQ(ReadFileBytes(tmp.file("NEW.QX3")), "");
    EXPECT_EQ(ReadFileBytes(tmp.file("NEW.MSK")), mask);
    EXPECT_EQ(ReadFileBytes(tmp.file("NEW.CFG")), settings);
    EXPECT_EQ(Database().DatabasePath, tmp.file("NEW.QX3"));
    EXPECT_EQ(Records().RecordTable.Count(), 0);
    // Closing the graph must be the first thing reported, ahead of whatever the switch to the new
    // database reports.
    EXPECT_EQ(calls.front(), "close graph 1");
    EXPECT_EQ(NoOfScreens(), 0);
    EXPECT_EQ(ListBox().Caption, " 0 active records");
    EXPECT_EQ(ListBox().Title.substr(0, 6), " SITE ");
    // The template's database is untouched.
    EXPECT_EQ(ReadFileBytes(path), data);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(CreateDatabaseTest, ATemplateWithoutSettingsBesideItGivesDefaultSettings) {
    // The template gets a folder of its own because settings are looked for beside it; next to
    // YANG.MSK the creation would copy YANG.CFG instead of using defaults.
    std::filesystem::create_directory(tmp.file("t"));
    WriteFileBytes(tmp.file("t/ONLY.MSK"), mask);
    Database().NewDatabasePath = tmp.file("NEW");  // a name without extension becomes NEW.QX3
    EXPECT_EQ(CreateDatabase({false, tmp.file("t/ONLY.MSK")}), CreateResult::Created);
    EXPECT_EQ(Database().DatabasePath, tmp.file("NEW.QX3"));
    EXPECT_EQ(ReadFileBytes(tmp.file("NEW.MSK")), mask);
    EXPECT_EQ(ReadFileBytes(tmp.file("NEW.CFG")).size(), 17544u);
}

// A database created over the name of an old one whose settings file is still there, from a
// template without settings: the new database starts from the defaults, and the old settings are
// kept as the ".BAK".
TEST_F(CreateDatabaseTest, AnOldSettingsFileOfTheNameIsKeptAsItsBackupAndNotInherited) {
    std::filesystem::create_directory(tmp.file("t"));
    WriteFileBytes(tmp.file("t/ONLY.MSK"), mask);
    std::string old = settings;
    // 45.5 differs from the default of 33.3, so an inherited setting would show both in the new
    // file and in memory, which are checked separately below.
    PutSingle(old, cfg::Gradient, 45.5f);
    WriteFileBytes(tmp.file("OLD.CFG"), old);
    Database().NewDatabasePath = tmp.file("OLD.QX3");
    EXPECT_EQ(CreateDatabase({false, tmp.file("t/ONLY.MSK")}), CreateResult::Created);
    EXPECT_EQ(ReadFileBytes(tmp.file("OLD.CFG.BAK")), old);
    const std::string fresh = ReadFileBytes(tmp.file("OLD.CFG"));
    EXPECT_EQ(fresh.size(), cfg::FreshSize(0));
    EXPECT_FLOAT_EQ(GetSingle(fresh, cfg::Gradient), 33.3f);
    EXPECT_FLOAT_EQ(Settings().CurrentGradient.Gradient, 33.3f);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(CreateDatabaseTest, ANewTemplateNeedsTheParameterList) {
    Database().NewDatabasePath = tmp.file("NEW.QX3");
    EXPECT_EQ(CreateDatabase({true, ""}), CreateResult::Refused);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text,
              "File ParList.dat containing available parameters is not available\n"
              "Copy the parList.dat file to the application directory and start again\n(" +
                  DataFolder() + ")");
    EXPECT_EQ(ui->messages[0].style, mb::Critical);

    // An empty file is enough here: this step asks for the list to be present and does not object
    // to its content.
    std::filesystem::create_directories(DataFolder());
    WriteFileBytes(DataFolder() + "/ParList.dat", "");
    // With a new template the call only prepares the work: it derives NEW.MSK from NEW.QX3 and
    // hands over to the editor, while the database open before stays the open one.
    EXPECT_EQ(CreateDatabase({true, ""}), CreateResult::OpenTemplateEditor);
    EXPECT_EQ(Database().NewTemplatePath, tmp.file("NEW.MSK"));
    EXPECT_EQ(Database().DatabasePath, path);
}

TEST_F(CreateDatabaseTest, AFailedCopyLeavesTheOpenDatabaseOpenAndCreatesNothing) {
    Database().NewDatabasePath = tmp.file("NEW.QX3");
    // Only the settings file fails, yet neither of the other two may remain, since a database
    // without its settings would be a partial creation.
    SetFileFaultHook(FailRenameOnto(tmp.file("NEW.CFG")));
    EXPECT_EQ(CreateDatabase({false, tmp.file("YANG.MSK")}), CreateResult::Failed);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text,
              "Error in sub frmCreateDatabase.BT_OK_Click: " + tmp.file("NEW.CFG") + ": injected failure");
    EXPECT_EQ(Database().DatabasePath, path);
    EXPECT_EQ(RecordCount(), 12);
    EXPECT_FALSE(std::filesystem::exists(tmp.file("NEW.QX3")));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("NEW.MSK")));
    EXPECT_EQ(ReadFileBytes(tmp.file("YANG.CFG")), settings);
}

TEST_F(CreateDatabaseTest, TheTemplateToCopyIsChosenAmongTemplates) {
    // The dialog's answers are used in turn. The first is a database and not a template, so the
    // chooser must ask again, which makes two requests before YANG.MSK is accepted.
    ui->files = {tmp.file("YANG.QX3"), tmp.file("YANG.MSK")};
    EXPECT_EQ(ChooseTemplateFile(tmp.file("YANG.MSK")), tmp.file("YANG.MSK"));
    ASSERT_EQ(ui->fileRequests.size(), 2u);
    EXPECT_EQ(ui->fileRequests[0].title, "Database template...");
    EXPECT_EQ(ui->fileRequests[0].fileName, tmp.file("YANG.MSK"));
    EXPECT_EQ(ui->fileRequests[0].flags, fd::FileMustExist);
    // An empty answer stands for a cancelled dialog and must come back as nullopt, without another
    // question.
    ui->files = {std::nullopt};
    EXPECT_EQ(ChooseTemplateFile(""), std::nullopt);
}

using SaveAsTest = OpenYang;

TEST_F(SaveAsTest, TheThreeFilesAreCopiedAndTheCopyBecomesTheOpenDatabase) {
    std::filesystem::create_directory(tmp.file("elsewhere"));
    const std::string copy = tmp.file("elsewhere/COPY.QX3");
    ASSERT_TRUE(SaveDatabaseAs(copy));
    EXPECT_EQ(ReadFileBytes(copy), data);
    EXPECT_EQ(ReadFileBytes(tmp.file("elsewhere/COPY.MSK")), mask);
    EXPECT_EQ(ReadFileBytes(tmp.file("elsewhere/COPY.CFG")), settings);
    // All the paths have to move together with the open file; one left behind would send later
    // settings or work files to the old folder.
    const DatabaseState& db = Database();
    EXPECT_EQ(db.DatabasePath, copy);
    EXPECT_EQ(db.MaskPath, tmp.file("elsewhere/COPY.MSK"));
    EXPECT_EQ(db.SettingsPath, tmp.file("elsewhere/COPY.CFG"));
    EXPECT_EQ(db.WorkPath, tmp.file("elsewhere"));
    EXPECT_EQ(db.DatabaseFile.Path(), copy);
    EXPECT_EQ(RecordCount(), 12);
    // The whole list is compared, so a new caption is the only call allowed: unlike a creation,
    // saving under a new name closes no graph.
    EXPECT_EQ(calls, (std::vector<std::string>{"caption:Tembrel - " + copy}));
    // Writing now changes the copy only.
    SampleHeader h;
    int n = 0;
    ASSERT_TRUE(NewRecord(h, n));
    EXPECT_EQ(ReadFileBytes(path), data);
}

// Saving onto the open file itself counts as success, and the caption is still set once.
TEST_F(SaveAsTest, TheOwnNameCopiesNothing) {
    ASSERT_TRUE(SaveDatabaseAs(path));
    EXPECT_EQ(Database().DatabasePath, path);
    EXPECT_EQ(calls, (std::vector<std::string>{"caption:Tembrel - " + path}));
}

TEST_F(SaveAsTest, AFailedCopyLeavesTheOpenDatabaseAndNoHalfCopy) {
    const std::string copy = tmp.file("COPY.QX3");
    // The failure is put on the template, so that the records file must be absent too, whichever
    // of them is put in place first.
    SetFileFaultHook(FailRenameOnto(tmp.file("COPY.MSK")));
    EXPECT_FALSE(SaveDatabaseAs(copy));
    EXPECT_EQ(Database().DatabasePath, path);
    EXPECT_EQ(Database().SettingsPath, tmp.file("YANG.CFG"));
    EXPECT_FALSE(std::filesystem::exists(copy));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("COPY.MSK")));
    EXPECT_EQ(ReadFileBytes(path), data);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Error in sub SaveDatabaseAs: " + tmp.file("COPY.MSK") +
                                        ": injected failure. The database " + path + " stays open.");
}

// The names of the files in the test's folder, sorted.
std::vector<std::string> FileNames(const TempFolder& folder) {
    // A directory is listed in no particular order, so the names are sorted to make two listings
    // comparable. Any leftover temporary or backup file appears as an extra name.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Saving as, and creating, over an existing database: when any of its files cannot be replaced,
// every one of them is as it was, and nothing else is left beside them.
TEST_F(SaveAsTest, AFailedReplacementOfAnExistingDatabasePutsBackEveryOneOfItsFiles) {
    const std::string copy = tmp.file("COPY.QX3");
    // Each file fails in its own round, so the restoring is tried from every position in the order
    // of replacement. The old contents are written anew each time, which keeps a fault in one
    // round from hiding in the next.
    for (const char* failing : {"COPY.QX3", "COPY.MSK", "COPY.CFG"}) {
        SCOPED_TRACE(failing);
        tmp.write("COPY.QX3", "old records");
        tmp.write("COPY.MSK", "old template");
        tmp.write("COPY.CFG", "old settings");
        const std::vector<std::string> before = FileNames(tmp);
        ui->messages.clear();
        SetFileFaultHook(FailRenameOnto(tmp.file(failing)));
        EXPECT_FALSE(SaveDatabaseAs(copy));
        SetFileFaultHook({});
        EXPECT_EQ(tmp.read("COPY.QX3"), "old records");
        EXPECT_EQ(tmp.read("COPY.MSK"), "old template");
        EXPECT_EQ(tmp.read("COPY.CFG"), "old settings");
        EXPECT_EQ(FileNames(tmp), before);
        EXPECT_EQ(Database().DatabasePath, path);
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_NE(ui->messages[0].text.find("stays open"), std::string::npos);
    }
    // The listing is taken once the last failure has been undone. A successful replacement must
    // give the same names, so no set-aside copy of the old files may remain.
    const std::vector<std::string> names = FileNames(tmp);
    ASSERT_TRUE(SaveDatabaseAs(copy));  // and with nothing failing, the old files go
    EXPECT_EQ(tmp.read("COPY.QX3"), data);
    EXPECT_EQ(tmp.read("COPY.CFG"), settings);
    EXPECT_EQ(FileNames(tmp), names);
}

TEST_F(CreateDatabaseTest, AFailedCreationOverAnExistingDatabasePutsBackEveryOneOfItsFiles) {
    tmp.write("NEW.QX3", "old records");
    tmp.write("NEW.MSK", "old template");
    tmp.write("NEW.CFG", "old settings");
    const std::vector<std::string> before = FileNames(tmp);
    Database().NewDatabasePath = tmp.file("NEW.QX3");
    // Here the records file is the one that cannot be replaced. The listing also covers the source
    // database's files, so a stray file beside either database is noticed.
    SetFileFaultHook(FailRenameOnto(tmp.file("NEW.QX3")));
    EXPECT_EQ(CreateDatabase({false, tmp.file("YANG.MSK")}), CreateResult::Failed);
    EXPECT_EQ(tmp.read("NEW.QX3"), "old records");
    EXPECT_EQ(tmp.read("NEW.MSK"), "old template");
    EXPECT_EQ(tmp.read("NEW.CFG"), "old settings");
    EXPECT_EQ(FileNames(tmp), before);
    EXPECT_EQ(Database().DatabasePath, path);
}

// A sparse database file of a terabyte: far more records than a record number reaches. It is
// shown to the limit and never written, and Save As refuses it before reading it into memory.
TEST_F(SaveAsTest, AFileFarTooLargeForADatabaseIsRefusedBeforeAnythingIsRead) {
    // The shift is done in 64 bits, as 1 << 40 would overflow an int. It gives 1099511627776, the
    // length that the refusal must quote below.
    constexpr std::uint64_t terabyte = std::uint64_t{1} << 40;
    std::filesystem::resize_file(path, terabyte);
    // The file was lengthened behind the open database, so the record table has to be built again
    // before its counts mean anything.
    InitIndArr();
    // RecordCount tells what the file holds, its length divided by the record length with the
    // remainder dropped, whereas the table stops at MaxRecordCount. Code that walks the table must
    // not use the first number as its limit.
    EXPECT_EQ(RecordCount(),
              static_cast<std::int64_t>(terabyte / static_cast<std::uint64_t>(Database().RecordLength())));
    EXPECT_EQ(Records().RecordTable.Count(), MaxRecordCount);
    EXPECT_FALSE(DatabaseWritable());
    // Messages from rebuilding the table are dropped, so that the single one counted below belongs
    // to the refused save.
    ui->messages.clear();

    const std::string copy = tmp.file("COPY.QX3");
    EXPECT_FALSE(SaveDatabaseAs(copy));
    EXPECT_FALSE(std::filesystem::exists(copy));
    EXPECT_EQ(Database().DatabasePath, path);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find("1099511627776 bytes long"), std::string::npos) << ui->messages[0].text;
}

// The extension is matched in either case and kept as typed. In "/d.old/wells " the trailing space
// is cut and the dot in the folder name is not taken for an extension, so ".QX3" is added; a name
// with any other extension tried here gives nullopt rather than a second extension.
TEST(DatabaseNameFor, TakesDatabaseNamesAndNamesWithoutExtension) {
    EXPECT_EQ(DatabaseNameFor("/d/wells.qx3"), "/d/wells.qx3");
    EXPECT_EQ(DatabaseNameFor("/d/WELLS.QX3"), "/d/WELLS.QX3");
    EXPECT_EQ(DatabaseNameFor("/d.old/wells "), "/d.old/wells.QX3");
    EXPECT_EQ(DatabaseNameFor("/d/wells.QX0"), std::nullopt);
    EXPECT_EQ(DatabaseNameFor("/d/wells.txt"), std::nullopt);
}

}  // namespace
}  // namespace tembrel
