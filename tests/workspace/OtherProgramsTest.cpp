// The open database meets other programs: one that renames a new file into the place of one of
// its files (a sync tool, an editor, "mv"), one that writes a copy over it where it lies, one
// that has the database a command would replace open, and one that cuts it short.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "LifecycleTestSupport.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "workspace/CompressDatabase.h"
#include "workspace/CreateDatabase.h"
#include "workspace/LoadDatabase.h"
#include "workspace/NewTemplateDatabase.h"
#include "workspace/SaveDatabaseAs.h"
#include "workspace/SettingsFile.h"

namespace tembrel {
namespace {

using namespace testing;

// Starts with a space because it follows the description of the file in the message.
const char* const Replaced = " was replaced by another program while the database was open. Nothing was written.";

// Each test starts with the YANG database open and no messages pending. The helpers play the other
// program on its files, and the tests then compare bytes on disk, bytes of the file held open, and
// the messages shown.
class OtherPrograms : public LifecycleFixture {
protected:
    void SetUp() override {
        LifecycleFixture::SetUp();
        path = BuildSampleDatabase(tmp, "YANG", YangDataset(), 12);
        Open();
        // Read after Open, since opening a database for the first time makes its settings file.
        for (const char* name : {"YANG.QX3", "YANG.MSK", "YANG.CFG"}) files[name] = ReadFileBytes(tmp.file(name));
    }
    // The three files as they were at the start, opened again.
    void Again() {
        // Closed before the bytes are written back, so the program no longer holds a file that a
        // test has replaced; Open then finds the three original files under their names.
        CloseDatabaseFile();
        for (const auto& [name, bytes] : files) WriteFileBytes(tmp.file(name), bytes);
        Open();
    }
    // A failed ASSERT here leaves only this helper, not the test that called it. Messages are
    // cleared last, so that a test counts only those its own commands cause.
    void Open() {
        CloseDatabaseFile();
        Database().DatabasePath = path;
        ASSERT_EQ(LoadDatabase(), LoadResult::Loaded);
        data = ReadFileBytes(path);
        ui->messages.clear();
    }
    // Another program's file put in the place of name by rename.
    void RenameOver(const std::string& name, const std::string& bytes) {
        // Renaming changes which file the name leads to, while a file already open stays the old
        // one. Writing to the name directly would change the open file instead, which is the case
        // of the in-place test.
        WriteFileBytes(tmp.file("other"), bytes);
        std::filesystem::rename(tmp.file("other"), tmp.file(name));
    }
    // The bytes of the file the program holds open, whatever name it has now.
    std::string OpenFileBytes() const {
        // Goes through the program's own file object, because after a rename the path leads to
        // other bytes. Cutting the string to the number of bytes read makes a short read show up
        // as a difference in length.
        const RecordFile& file = Database().DatabaseFile;
        std::string bytes(static_cast<std::size_t>(file.Length()), '\0');
        bytes.resize(file.Read(0, bytes.data(), bytes.size()));
        return bytes;
    }
    std::string path, data;
    std::map<std::string, std::string> files;
};

// Reads the header first and changes only SITE, so the other fields are saved as they were. False
// when either the reading or the saving fails.
bool SaveSiteOfRecordOne(const char* site) {
    SampleHeader header;
    if (!GetHeader(1, header)) return false;
    header.SITE = site;
    return SaveHeader(1, header);
}

// Whatever command comes first finds the database replaced, writes nothing, and says so; later
// commands write nothing either, without saying it again.
TEST_F(OtherPrograms, NothingIsWrittenOnceAFileOfTheDatabaseWasReplacedByRename) {
    // The commands return nothing here: whether they wrote is judged from the files and the
    // messages afterwards.
    struct Command {
        const char* name;
        std::function<void()> run;
    };
    const std::vector<Command> commands = {
        {"record save", [] { SaveSiteOfRecordOne("changed"); }},
        {"new record",
         [] {
             SampleHeader header;
             int n = 0;
             NewRecord(header, n);
         }},
        {"batch of values",
         [] {
             RecordWriteBatch batch;
             ValueSlot value{0, 3.5f};
             SaveElement(2, Database().FirstValueParameter, 1, value);
             batch.Finish("Sub", "batch");
         }},
        {"settings write",
         [] {
             // Changed in memory first, so that the write would have something new to store.
             Settings().CurrentSettings.SchoellerParamCount = 7;
             WriteDatasetDefaults();
         }},
        {"compression",
         [this] {
             // Answers the question in advance; without a yes the command could stop before it
             // tries to write.
             ui->answers = {vbYes};
             CompressDatabase();
         }},
    };
    // Three files times five commands gives 15 cases, each starting from restored files through
    // Again, so that a refusal in one case does not carry over to the next.
    for (const char* file : {"YANG.QX3", "YANG.MSK", "YANG.CFG"}) {
        for (const Command& command : commands) {
            SCOPED_TRACE(std::string(file) + ", " + command.name);
            Again();
            // Taken after Again and before the rename, so it holds the settings file this case
            // starts with.
            const std::string settings = ReadFileBytes(tmp.file("YANG.CFG"));
            RenameOver(file, "another program's file");
            command.run();
            // The second attempt is there for the message count below: two refused writes, one
            // message.
            SaveSiteOfRecordOne("later");
            EXPECT_EQ(ReadFileBytes(tmp.file(file)), "another program's file");
            // The file still held open must be unchanged too, whichever of the three was replaced.
            EXPECT_EQ(OpenFileBytes(), data);
            // With YANG.CFG itself replaced, the name now holds the other program's bytes, which
            // are checked above.
            if (std::string(file) != "YANG.CFG") {
                EXPECT_EQ(ReadFileBytes(tmp.file("YANG.CFG")), settings);
            }
            ASSERT_EQ(ui->messages.size(), 1u);
            const std::string described = std::string(file) == "YANG.QX3"   ? "The database " + path
                                          : std::string(file) == "YANG.MSK" ? "The template " + tmp.file(file)
                                                                            : "The settings file " + tmp.file(file);
            // Searching backwards from position 0 can match only at the start, so a result of 0
            // means that the message begins with this description.
            EXPECT_EQ(ui->messages[0].text.rfind(described, 0), 0u) << ui->messages[0].text;
            EXPECT_NE(ui->messages[0].text.find(Replaced), std::string::npos) << ui->messages[0].text;
            EXPECT_TRUE(DatabaseReadOnly());
        }
    }
}

// A copy written over the file where it lies (cp, an editor that saves in place) keeps the file
// the program has: it goes on being written.
TEST_F(OtherPrograms, ACopyWrittenOverTheFileInPlaceKeepsBeingWritten) {
    const std::string settings = ReadFileBytes(tmp.file("YANG.CFG"));
    for (const char* file : {"YANG.QX3", "YANG.CFG"}) {
        // Truncating and rewriting keeps the same file behind the name, unlike RenameOver, and the
        // bytes put back are those it had.
        std::ofstream out(tmp.file(file), std::ios::binary | std::ios::trunc);
        out << (std::string(file) == "YANG.QX3" ? data : settings);
    }
    EXPECT_TRUE(SaveSiteOfRecordOne("changed"));
    Settings().CurrentSettings.SchoellerParamCount = 7;
    EXPECT_TRUE(WriteDatasetDefaults());
    EXPECT_TRUE(ui->messages.empty());
    SampleHeader header;
    ASSERT_TRUE(GetHeader(1, header));
    EXPECT_EQ(header.SITE, FixedField<30>("changed"));
    // Read by name, this shows that the save reached the file found under the path, not one that
    // has lost its name.
    EXPECT_NE(ReadFileBytes(path), data);
    EXPECT_NE(ReadFileBytes(tmp.file("YANG.CFG")), settings);
}

// Another program (a second process) that has a database open, as this program's opening finds
// it: it holds the database file's lock until the test lets it go.
class SecondProcessHolding {
public:
    // Returns only once the child has reported on the lock. The ready pipe carries that report to
    // the test; the release pipe keeps the child waiting until the destructor closes its writing
    // end. The database must not be locked by this program at the time, or the child reports 'n'
    // and the check fails.
    explicit SecondProcessHolding(const std::string& path) {
        int ready[2], release[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(release), 0);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            // Opened anew in the child, because flock locks belong to the open file: a descriptor
            // inherited through fork would share the lock of this program instead of competing
            // with it.
            const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
            const char held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
            if (::write(ready[1], &held, 1) != 1) ::_exit(1);
            char any;
            // Nothing is ever sent. The read ends when the last writing end is closed, which is
            // why the child closed its own copy above. It then leaves by _exit, without running
            // the test program's cleanup.
            [[maybe_unused]] const ssize_t ended = ::read(release[0], &any, 1);  // until the end
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char held = 'n';
        EXPECT_EQ(::read(ready[0], &held, 1), 1);
        ::close(ready[0]);
        EXPECT_EQ(held, 'y');
    }
    // The pipe is closed before the wait; the other way round, the child would go on reading and
    // the wait would never end.
    ~SecondProcessHolding() {
        ::close(release_);
        ::waitpid(pid_, nullptr, 0);
    }
    // A copy would close the same descriptor and wait for the same child a second time.
    SecondProcessHolding(const SecondProcessHolding&) = delete;
    SecondProcessHolding& operator=(const SecondProcessHolding&) = delete;

private:
    pid_t pid_ = -1;
    int release_ = -1;
};

TEST_F(OtherPrograms, ADatabaseAnotherProgramHasOpenIsNotReplaced) {
    const std::string held = BuildSampleDatabase(tmp, "HELD", YangDataset(), 3);
    Open();  // building the database set it up as the open one
    const std::vector<std::string> files = {held, tmp.file("HELD.MSK"), tmp.file("HELD.CFG")};
    std::vector<std::string> before;
    // A file that does not exist is noted as empty text, and the check after each command does the
    // same, so one that appears with content is noticed.
    for (const std::string& file : files) before.push_back(std::filesystem::exists(file) ? ReadFileBytes(file) : "");
    // Holds the lock until the end of the test, so all three commands meet it.
    SecondProcessHolding other(held);
    struct Command {
        const char* name;
        std::function<bool()> run;
    };
    const std::vector<Command> commands = {
        {"save as", [&] { return SaveDatabaseAs(held); }},
        {"new database from a template",
         [&] {
             Database().NewDatabasePath = held;
             return CreateDatabase({false, tmp.file("YANG.MSK")}) == CreateResult::Created;
         }},
        {"new database from the template editor",
         [&] {
             Database().NewDatabasePath = held;
             Database().NewTemplatePath = tmp.file("HELD.MSK");
             return WriteNewTemplateDatabase();
         }},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        ui->messages.clear();
        EXPECT_FALSE(command.run());
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text, "The database " + held +
                                            " is in use by another program, so it cannot be replaced.\n"
                                            "Nothing was written. Choose another name, or close it in the other "
                                            "program first.");
        for (std::size_t i = 0; i < files.size(); ++i)
            EXPECT_EQ(std::filesystem::exists(files[i]) ? ReadFileBytes(files[i]) : "", before[i]) << files[i];
        // The refusal must also leave YANG as the open database, and the save that follows shows
        // it can still be written.
        EXPECT_EQ(Database().DatabasePath, path);
        EXPECT_TRUE(SaveSiteOfRecordOne("still open"));
    }
}

TEST_F(OtherPrograms, SaveAsRefusesADatabaseAnotherProgramCutShort) {
    // Cut by path while the program has the file open. The 100 bytes must not be a whole number of
    // records, since the expected message is about a broken length.
    std::filesystem::resize_file(path, data.size() - 100);
    EXPECT_FALSE(SaveDatabaseAs(tmp.file("COPY.QX3")));
    ASSERT_EQ(ui->messages.size(), 1u);
    const std::string length = std::to_string(data.size() - 100);
    EXPECT_EQ(ui->messages[0].text.rfind("The database file " + path + " is " + length +
                                             " bytes long, which is not a "
                                             "whole number of records",
                                         0),
              0u)
        << ui->messages[0].text;
    EXPECT_NE(ui->messages[0].text.find("Nothing was saved under " + tmp.file("COPY.QX3") + "."), std::string::npos);
    // The refusal has to come before any of the three files of the copy is made.
    for (const char* name : {"COPY.QX3", "COPY.MSK", "COPY.CFG"}) EXPECT_FALSE(std::filesystem::exists(tmp.file(name)));
    EXPECT_EQ(Database().DatabasePath, path);
}

}  // namespace
}  // namespace tembrel
