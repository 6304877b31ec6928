#include "base/PathHelpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ForeignNames.h"
#include "TempFolder.h"

namespace tembrel {
namespace {

namespace fs = std::filesystem;
using testing::ChineseName;
using testing::CyrillicName;
using testing::TempFolder;
using testing::WriteFileBytes;

TEST(FileExists, OnlyExistingRegularFiles) {
    TempFolder tmp;
    tmp.write("wells.QX3", "x");
    tmp.write(".hidden", "x");
    tmp.write("a*b", "x");
    fs::create_directory(tmp.path() / "folder");
    fs::create_symlink(tmp.path() / "wells.QX3", tmp.path() / "link");
    fs::create_symlink(tmp.path() / "gone", tmp.path() / "dangling");

    EXPECT_TRUE(FileExists(tmp.file("wells.QX3")));
    EXPECT_TRUE(FileExists(tmp.file(".hidden")));  // no hidden attribute on this platform
    EXPECT_TRUE(FileExists(tmp.file("link")));
    EXPECT_FALSE(FileExists(tmp.file("wells.qx3")));  // names keep their case
    EXPECT_FALSE(FileExists(tmp.file("a*b")));        // "*" is never a file name here
    EXPECT_FALSE(FileExists(tmp.file("w*")));
    EXPECT_FALSE(FileExists(tmp.file("folder")));
    EXPECT_FALSE(FileExists(tmp.file("dangling")));
    EXPECT_FALSE(FileExists(tmp.file("missing")));
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FileExists("    "));
    EXPECT_FALSE(FileExists(std::string("\0", 1) + tmp.file("wells.QX3")));
    EXPECT_FALSE(FileExists(tmp.file("wells.QX3") + std::string("\0junk", 5)));

    EXPECT_TRUE(FolderExists(tmp.file("folder")));
    EXPECT_FALSE(FolderExists(tmp.file("wells.QX3")));
}

// A path is the file system's bytes: a name the program's single-byte files cannot hold is found
// as it is, and one with Western letters is not taken for Windows-1252.
TEST(FileExists, PathsAreTheFileSystemsOwnBytes) {
    TempFolder tmp;
    const std::string folder = tmp.file(CyrillicName);
    fs::create_directory(fs::path(folder));
    const std::string chinese = folder + "/" + ChineseName + ".QX3";
    const std::string latin = folder + "/M\xC3\xBChle.QX3";  // "Mühle.QX3"
    WriteFileBytes(fs::path(chinese), "x");
    WriteFileBytes(fs::path(latin), "x");

    EXPECT_TRUE(FolderExists(folder));
    EXPECT_TRUE(FileExists(chinese));
    EXPECT_TRUE(FileExists(latin));
    EXPECT_FALSE(FileExists(folder + "/M\xFChle.QX3"));  // the Windows-1252 spelling names another file
    EXPECT_EQ(PathText(FileSystemPath(chinese)), chinese);
    EXPECT_TRUE(HasExtension(chinese, ".qx3"));
    std::string parent;
    EXPECT_EQ(StripPath(chinese, parent), std::string(ChineseName) + ".QX3");
    EXPECT_EQ(parent, folder);
}

TEST(StripExtension, CutsAtTheLastPointOfTheFileName) {
    const std::pair<const char*, const char*> cases[] = {
        {"/data/WELLS.QX3", "/data/WELLS"},
        {"/data.old/WELLS", "/data.old/WELLS"},
        {"WELLS", "WELLS"},
        {"WELLS.", "WELLS"},
        {"a.tar.gz", "a.tar"},
        {"", ""},
        {"/data/", "/data/"},
    };
    for (const auto& [path, stripped] : cases) EXPECT_EQ(StripExtension(path), stripped) << path;
}

TEST(StripPath, FileNameAndFolderOrRelativePath) {
    struct Case {
        const char* path;
        const char* folderIn;
        const char* result;
        const char* folderOut;
    };
    const Case cases[] = {
        {"/data/WELLS.QX3", "", "WELLS.QX3", "/data"},
        {"/data/WELLS.QX3", "/data", "WELLS.QX3", "/data"},
        {"/data/WELLS.QX3", "/data/", "WELLS.QX3", "/data/"},
        {"/data/sub/WELLS.QX3", "/data", "sub/WELLS.QX3", "/data"},
        {"/data/WELLS.QX3", "/other", "/data/WELLS.QX3", "/other"},
        {"/data/WELLS.QX3", "/DATA", "/data/WELLS.QX3", "/DATA"},  // folders differ by case here
        {"/database/WELLS.QX3", "/data", "/database/WELLS.QX3", "/data"},
        {"WELLS.QX3", "", "WELLS.QX3", ""},
        {"/WELLS.QX3", "", "/WELLS.QX3", ""},
        {"/data/", "", "", "/data"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        std::string folder = c.folderIn;
        EXPECT_EQ(StripPath(c.path, folder), c.result) << c.path << " in " << c.folderIn;
        EXPECT_EQ(folder, c.folderOut) << c.path << " in " << c.folderIn;
    }
}

TEST(GetUntitledFileName, FirstFreeNameInTheFolder) {
    TempFolder tmp;
    const std::string folder = tmp.path().generic_string();
    std::string ext = " txt ";
    EXPECT_EQ(GetUntitledFileName(ext, folder), folder + "/UNTIT1.TXT");
    EXPECT_EQ(ext, ".TXT");

    tmp.write("UNTIT1.TXT", "");
    tmp.write("UNTIT3.TXT", "");
    ext = ".txt";
    EXPECT_EQ(GetUntitledFileName(ext, "  " + folder + "/  "), folder + "/UNTIT2.TXT");

    // A folder of that name is no file, and the folder's own case is kept.
    fs::create_directory(tmp.path() / "Work");
    fs::create_directory(tmp.path() / "Work" / "UNTIT1.IN");
    ext = "IN";
    EXPECT_EQ(GetUntitledFileName(ext, folder + "/Work"), folder + "/Work/UNTIT1.IN");
}

TEST(PathHelpers, ExtensionsWithoutCaseAndOldSeparators) {
    EXPECT_TRUE(HasExtension("/d/wells.qx3", ".QX3"));
    EXPECT_TRUE(HasExtension("/d/WELLS.QX3", ".qx3"));
    EXPECT_FALSE(HasExtension("/d/wells.qx0", ".QX3"));
    EXPECT_FALSE(HasExtension("/d.QX3/wells", ".QX3"));
    EXPECT_FALSE(HasExtension("x", ".QX3"));
    EXPECT_EQ(NormalizeSeparators("C:\\DATA\\WELLS.QX3"), "C:/DATA/WELLS.QX3");
}

// Without regard to case means the case of the letters Windows-1252 has; any other character
// must stand as it is, and no byte of a longer character is taken for a letter.
TEST(FindCompanionFile, NamesBeyondTheCodePage) {
    TempFolder tmp;
    const std::string cyrillic = std::string(CyrillicName) + ".msk";
    tmp.write(cyrillic, "");
    tmp.write("M\xC3\xBChle.cfg", "");  // "Mühle.cfg"
    tmp.write("\xC3\x8A.cfg", "");      // "Ê.cfg": its second byte is the code page's "Š"
    const std::pair<std::string, std::string> cases[] = {
        {std::string(CyrillicName) + ".MSK", cyrillic},
        {"M\xC3\x9CHLE.CFG", "M\xC3\xBChle.cfg"},  // "MÜHLE.CFG"
        {"\xC3\x9A.CFG", "\xC3\x9A.CFG"},          // "Ú.CFG", whose second byte is "š", finds nothing
        {std::string(ChineseName) + ".MSK", std::string(ChineseName) + ".MSK"},
    };
    for (const auto& [asked, found] : cases) EXPECT_EQ(FindCompanionFile(tmp.file(asked)), tmp.file(found)) << asked;
}

TEST(FindCompanionFile, ExactNameFirstThenAnyCase) {
    TempFolder tmp;
    tmp.write("wells.msk", "lower");
    tmp.write("other.CFG", "");
    tmp.write("other.cfg", "");
    fs::create_directory(tmp.path() / "x.MSK");

    EXPECT_EQ(FindCompanionFile(tmp.file("wells.msk")), tmp.file("wells.msk"));
    EXPECT_EQ(FindCompanionFile(tmp.file("wells.MSK")), tmp.file("wells.msk"));
    EXPECT_EQ(FindCompanionFile(tmp.file("other.cfg")), tmp.file("other.cfg"));
    EXPECT_EQ(FindCompanionFile(tmp.file("OTHER.Cfg")), tmp.file("other.CFG"));  // first in name order
    EXPECT_EQ(FindCompanionFile(tmp.file("X.msk")), tmp.file("X.msk"));          // a folder is no companion
    EXPECT_EQ(FindCompanionFile(tmp.file("none.MSK")), tmp.file("none.MSK"));
    EXPECT_EQ(FindCompanionFile(tmp.file("nofolder/a.MSK")), tmp.file("nofolder/a.MSK"));
}

}  // namespace
}  // namespace tembrel
