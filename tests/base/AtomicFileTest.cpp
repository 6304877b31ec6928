#include "base/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "ChildProcess.h"
#include "ForeignNames.h"
#include "TempFolder.h"

namespace tembrel {
namespace {

size_t filesIn(const std::filesystem::path& folder) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
    testing::TempFolder tmp;
    tmp.write("WELLS.CFG", "old contents");
    chmod(tmp.file("WELLS.CFG").c_str(), 0600);
    ASSERT_TRUE(WriteFileAtomically(tmp.file("WELLS.CFG"), "new"));
    EXPECT_EQ(tmp.read("WELLS.CFG"), "new");
    EXPECT_EQ(filesIn(tmp.path()), 1u);
    struct stat st {};
    stat(tmp.file("WELLS.CFG").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(AtomicFile, AFailedWriteKeepsTheOldFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    testing::TempFolder tmp;
    tmp.write("WELLS.CFG", "old contents");
    chmod(tmp.path().c_str(), 0500);
    FileResult r = WriteFileAtomically(tmp.file("WELLS.CFG"), "new");
    chmod(tmp.path().c_str(), 0700);
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(tmp.read("WELLS.CFG"), "old contents");
    EXPECT_EQ(filesIn(tmp.path()), 1u);
}

TEST(AtomicFile, AFailedRenameLeavesTheTargetAndNoTemporaryFile) {
    testing::TempFolder tmp;
    std::filesystem::create_directory(tmp.path() / "WELLS.CFG");
    tmp.write("WELLS.CFG/inside", "x");  // a folder that is not empty cannot be replaced by a file
    FileResult r = WriteFileAtomically(tmp.file("WELLS.CFG"), "new");
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(tmp.read("WELLS.CFG/inside"), "x");
    EXPECT_EQ(filesIn(tmp.path()), 1u);
}

TEST(AtomicFile, AnUncommittedTemporaryFileIsRemoved) {
    testing::TempFolder tmp;
    {
        TemporaryFile t(tmp.file("DB.QX3"));
        ASSERT_TRUE(t.ok());
        ASSERT_TRUE(t.Write("partial"));
        EXPECT_EQ(filesIn(tmp.path()), 1u);
    }
    EXPECT_EQ(filesIn(tmp.path()), 0u);
}

// A copy written without a flush goes over the old file where it lies, but never through another
// name of a file: what a link or a second name leads to keeps its bytes.
TEST(AtomicFile, AnUnflushedCopyWritesOverOnlyAFileOfItsOwn) {
    struct Case {
        const char* name;
        std::function<void(testing::TempFolder&)> arrange;
    };
    const std::vector<Case> cases = {
        {"no file yet", [](testing::TempFolder&) {}},
        {"a longer file", [](testing::TempFolder& tmp) { tmp.write("WELLS.CFG.BAK", "an older and longer copy"); }},
        {"a second name of the settings file",
         [](testing::TempFolder& tmp) {
             std::filesystem::create_hard_link(tmp.file("WELLS.CFG"), tmp.file("WELLS.CFG.BAK"));
         }},
        {"a link to the settings file",
         [](testing::TempFolder& tmp) {
             std::filesystem::create_symlink(tmp.file("WELLS.CFG"), tmp.file("WELLS.CFG.BAK"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempFolder tmp;
        tmp.write("WELLS.CFG", "settings");
        c.arrange(tmp);
        ASSERT_TRUE(WriteFileUnflushed(tmp.file("WELLS.CFG.BAK"), "copy"));
        EXPECT_EQ(tmp.read("WELLS.CFG.BAK"), "copy");
        EXPECT_EQ(tmp.read("WELLS.CFG"), "settings");
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(tmp.file("WELLS.CFG.BAK"))));
        EXPECT_EQ(filesIn(tmp.path()), 2u);
    }
}

// A FIFO or a device under a file's name is refused at once: opening a FIFO for reading would
// wait for a writer.
TEST(AtomicFile, ReadingAFifoNeverWaits) {
    testing::TempFolder tmp;
    const std::string fifo = tmp.file("DB.MSK");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto refused = [&](const std::function<bool(std::string&, std::string&)>& read) {
        return testing::ExitStatusWithin(5, [&] {
            std::string bytes, error;
            return !read(bytes, error) && error == "not a regular file" ? 0 : 1;
        });
    };
    EXPECT_EQ(refused([&](std::string& b, std::string& e) { return ReadWholeFile(fifo, b, &e); }), 0);
    EXPECT_EQ(refused([&](std::string& b, std::string& e) { return ReadFileStart(fifo, 100, b, &e); }), 0);
    std::string bytes, error;
    EXPECT_FALSE(ReadWholeFile("/dev/null", bytes, &error));
    EXPECT_EQ(error, "not a regular file");
}

// Nothing that is not a regular file is replaced by a file of the program's: the writers refuse a
// FIFO under the name, and it stays.
TEST(AtomicFile, AFifoIsNeverReplaced) {
    testing::TempFolder tmp;
    const std::string fifo = tmp.file("DEFAULT.RPT");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const auto& write : {WriteFileAtomically, WriteFileUnflushed}) {
        const FileResult written = write(fifo, "settings");
        EXPECT_FALSE(written);
        EXPECT_EQ(written.error, ShownText("a FIFO, not a regular file"));
        EXPECT_EQ(std::filesystem::status(fifo).type(), std::filesystem::file_type::fifo);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.path()), std::filesystem::directory_iterator()), 1);
}

// A file longer than its reader allows is refused before anything is read (a sparse file of a
// terabyte costs nothing on the disk); ReadFileStart reads such a file as far as it allows.
TEST(AtomicFile, AFileLongerThanAllowedIsRefusedBeforeItIsRead) {
    testing::TempFolder tmp;
    tmp.write("small", "0123456789");
    std::string bytes = "untouched", error;
    EXPECT_FALSE(ReadWholeFile(tmp.file("small"), bytes, &error, 9));
    EXPECT_EQ(error, "the file is 10 bytes long, more than the 9 bytes it can be");
    EXPECT_EQ(bytes, "untouched");
    ASSERT_TRUE(ReadWholeFile(tmp.file("small"), bytes, &error, 10));
    EXPECT_EQ(bytes, "0123456789");
    ASSERT_TRUE(ReadFileStart(tmp.file("small"), 4, bytes));
    EXPECT_EQ(bytes, "0123");

    tmp.write("huge", "");
    std::filesystem::resize_file(tmp.path() / "huge", std::uint64_t{1} << 40);
    EXPECT_FALSE(ReadWholeFile(tmp.file("huge"), bytes, &error));
    EXPECT_NE(error.find("1099511627776 bytes long"), std::string::npos) << error;
    ASSERT_TRUE(ReadFileStart(tmp.file("huge"), 3, bytes));
    EXPECT_EQ(bytes, std::string(3, '\0'));
}

TEST(AtomicFile, ReadWholeFileRefusesFoldersAndMissingFiles) {
    testing::TempFolder tmp;
    std::string bytes = "untouched", error;
    EXPECT_FALSE(ReadWholeFile(tmp.file("missing"), bytes, &error));
    EXPECT_FALSE(ReadWholeFile(tmp.path().string(), bytes, &error));
    EXPECT_EQ(bytes, "untouched");
    tmp.write("x", std::string("a\0b", 3));
    ASSERT_TRUE(ReadWholeFile(tmp.file("x"), bytes));
    EXPECT_EQ(bytes, std::string("a\0b", 3));
}

}  // namespace
}  // namespace tembrel

namespace tembrel {
namespace {

// Names the code page of the program's files cannot hold: a Cyrillic folder and a Chinese name.
TEST(AtomicFile, PathsReachTheFileSystemAsTheirOwnBytes) {
    testing::TempFolder tmp;
    const std::string folder = tmp.file(testing::CyrillicName);
    std::filesystem::create_directory(std::filesystem::path(folder));
    const std::string name = folder + "/" + testing::ChineseName + ".CFG";
    ASSERT_TRUE(WriteFileAtomically(name, "x"));
    EXPECT_EQ(testing::ReadFileBytes(std::filesystem::path(name)), "x");
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(name, bytes));
    EXPECT_EQ(bytes, "x");
}

// The error of a step that writes several files names the one that failed, as a path.
TEST(AtomicFile, WritingTogetherNamesTheFileThatFailedAsAPath) {
    testing::TempFolder tmp;
    const std::string missing = tmp.file(std::string(testing::ChineseName) + "/WELLS.MSK");  // no such folder
    FileResult r = WriteFilesTogether({{tmp.file("WELLS.QX3"), "db"}, {missing, "mask"}});
    ASSERT_FALSE(r);
    ASSERT_GE(r.error.Pieces().size(), 2u);
    EXPECT_EQ(r.error.Pieces()[0], (ShownText::Piece{missing, true}));
    EXPECT_EQ(r.error.Pieces()[1].bytes.substr(0, 2), ": ");
    EXPECT_EQ(filesIn(tmp.path()), 0u);
}

}  // namespace
}  // namespace tembrel
