// dxf_2_bin as the program calls it: the path rules, which files it writes or leaves alone, the
// up-to-date test, the results, and what the library shows of itself.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FileSizeLimit.h"
#include "ForeignNames.h"
#include "KestrinTestSupport.h"

namespace kestrin::testing {
namespace {

namespace fs = std::filesystem;
using tembrel::testing::FileSizeLimit;

const std::string kPointAt7And8 = Lines({"  0", "POINT", " 10", "7", " 20", "8"});
const std::string kPointRecord = Bytes().Int32(6).Int32(0).Double(7).Double(8);
const std::string kPointExtents = ExtentsText("7.000000", "7.000000", "8.000000", "8.000000");

struct PathCase {
    const char* name;
    const char* drawingFile;  // created in the scratch folder (folders on the way too)
    const char* pathGiven;
    int result;
    const char* mapFile;  // expected beside it, or nullptr when nothing may be created or changed
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

// Every file below the folder with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files[entry.path().string()] = entry.is_regular_file() ? ReadFileBytes(entry.path()) : "(folder)";
    return files;
}

class PathRules : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathRules, SuffixDecidesTheBaseNameOrRefusal) {
    const PathCase& c = GetParam();
    TempFolder folder;
    if (folder.path().string().find('.') != std::string::npos) GTEST_SKIP() << "temporary folder has a dot in its path";
    fs::create_directories(fs::path(folder.file(c.drawingFile)).parent_path());
    folder.write(c.drawingFile, Drawing(kPointAt7And8));
    // Files of these names may belong to something else whenever the path is refused.
    const fs::path drawing = folder.file(c.drawingFile);
    if (c.mapFile == nullptr)
        for (const char* suffix : {".map", ".ext"})
            WriteFileBytes(drawing.parent_path() / (drawing.stem().string() + suffix), "someone else's");
    const auto before = Snapshot(folder.path());

    EXPECT_EQ(DxfToBin(folder.file(c.pathGiven)), c.result);

    if (c.mapFile == nullptr) {
        EXPECT_EQ(Snapshot(folder.path()), before);
    } else {
        const std::string base = std::string(c.mapFile).substr(0, std::string(c.mapFile).size() - 4);
        EXPECT_EQ(folder.read(c.mapFile), kPointRecord);
        EXPECT_EQ(folder.read(base + ".ext"), kPointExtents);
    }
}

INSTANTIATE_TEST_SUITE_P(Conversion, PathRules,
                         ::testing::Values(PathCase{"UpperCaseSuffix", "maps/site.DXF", "maps/site.DXF", 1,
                                                    "maps/site.map"},
                                           PathCase{"MixedCaseSuffix", "site.Dxf", "site.Dxf", 1, "site.map"},
                                           PathCase{"NoSuffix", "maps/notes", "maps/notes", 0, nullptr},
                                           PathCase{"DotInAFolderName", "my.maps/site", "my.maps/site", 0, nullptr},
                                           PathCase{"OtherSuffix", "maps/site.dwg", "maps/site.dwg", 0, nullptr},
                                           PathCase{"SuffixAfterDxf", "site.dxf.bak", "site.dxf.bak", 0, nullptr},
                                           PathCase{"LongerSuffix", "site.dxff", "site.dxff", 0, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// The program passes a path as the file system spells it; a name the single-byte code pages
// lack converts like any other.
TEST(Conversion, PathBytesAreTakenAsTheyAreGiven) {
    TempFolder folder;
    const std::string name = std::string(tembrel::testing::CyrillicName) + "/" + tembrel::testing::ChineseName;
    fs::create_directories(fs::path(folder.file(name)).parent_path());
    folder.write(name + ".dxf", Drawing(kPointAt7And8));
    EXPECT_EQ(DxfToBin(folder.file(name + ".dxf")), 1);
    EXPECT_EQ(folder.read(name + ".map"), kPointRecord);
    EXPECT_EQ(folder.read(name + ".ext"), kPointExtents);
}

TEST(Conversion, SecondDrawingInheritsNothingFromTheFirst) {
    TempFolder folder;
    const std::string header = Lines({"  0", "SECTION", "  2", "HEADER", "  9", "$EXTMIN", " 10", "-50", " 20", "-60",
                                      "  9", "$EXTMAX", " 10", "50", " 20", "60", "  0", "ENDSEC"});
    folder.write(
        "first.dxf",
        header + Drawing(Lines({"  0", "LINE", "  8", "ROADS", " 10", "0", " 20", "0", " 11", "1", " 21", "1"}),
                         {{"ROADS", 4}}));
    folder.write("second.dxf", Drawing(kPointAt7And8 + Lines({"  0", "LINE", "  8", "ROADS", " 10", "7", " 20", "8",
                                                              " 11", "7", " 21", "8"})));
    ASSERT_EQ(DxfToBin(folder.file("first.dxf")), 1);
    EXPECT_EQ(folder.read("first.ext"), ExtentsText("-50.000000", "50.000000", "-60.000000", "60.000000"));
    ASSERT_EQ(DxfToBin(folder.file("second.dxf")), 1);
    EXPECT_EQ(folder.read("second.ext"), kPointExtents);
    // No layer table of its own: the first drawing's ROADS colour is gone.
    EXPECT_EQ(
        folder.read("second.map"),
        kPointRecord + Bytes().Int32(0).Int32(0).Double(7).Double(8).Double(-1).Double(7).Double(8).Double(-1).str());
}

TEST(Conversion, DrawingCutInsideEntitiesLeavesNoMapAndTheOldExtents) {
    TempFolder folder;
    const std::string whole = Drawing(kPointAt7And8 + kPointAt7And8);
    folder.write("site.dxf", whole.substr(0, whole.rfind("POINT") + 10));  // inside the second point
    folder.write("site.ext", "old extents\n");
    EXPECT_EQ(DxfToBin(folder.file("site.dxf")), 0);
    EXPECT_FALSE(folder.exists("site.map"));
    EXPECT_EQ(folder.read("site.ext"), "old extents\n");
}

TEST(Conversion, DrawingCutAfterItsEntitiesLeavesNoMapButNewExtents) {
    TempFolder folder;
    const std::string whole = Drawing(kPointAt7And8);
    folder.write("site.dxf", whole.substr(0, whole.rfind("EOF")));
    EXPECT_EQ(DxfToBin(folder.file("site.dxf")), 0);
    EXPECT_FALSE(folder.exists("site.map"));
    EXPECT_EQ(folder.read("site.ext"), kPointExtents);
}

TEST(Conversion, DrawingWithoutEntitiesGivesAnEmptyMapAndKeepsTheOldExtents) {
    TempFolder folder;
    folder.write("site.dxf", Lines({"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009", "  0",
                                    "ENDSEC", "  0", "EOF"}));
    folder.write("site.ext", "old extents\n");
    EXPECT_EQ(DxfToBin(folder.file("site.dxf")), 1);
    EXPECT_EQ(folder.read("site.map"), "");
    EXPECT_EQ(folder.read("site.ext"), "old extents\n");
}

void SetModificationTime(const std::string& path, time_t seconds) {
    const timeval times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimes(path.c_str(), times), 0);
}

TEST(Conversion, UpToDateFilesAreLeftAloneOtherwiseConvertedAgain) {
    TempFolder folder;
    folder.write("site.dxf", Drawing(kPointAt7And8));
    folder.write("site.map", "kept");
    folder.write("site.ext", "kept");
    SetModificationTime(folder.file("site.dxf"), 1'600'000'000);
    SetModificationTime(folder.file("site.map"), 1'600'000'000);
    EXPECT_EQ(DxfToBin(folder.file("site.dxf")), 1);
    EXPECT_EQ(folder.read("site.map"), "kept");
    EXPECT_EQ(folder.read("site.ext"), "kept");

    SetModificationTime(folder.file("site.map"), 1'600'000'001);
    EXPECT_EQ(DxfToBin(folder.file("site.dxf")), 1);
    EXPECT_EQ(folder.read("site.map"), kPointRecord);
    EXPECT_EQ(folder.read("site.ext"), kPointExtents);
}

// A map and an extents file get the mode a new file of the folder gets (0666 less the umask), or
// keep the mode of the files they replace: others who share the folder read the maps too.
TEST(Conversion, NewFilesHaveTheUmasksModeAndReplacedOnesKeepTheirs) {
    struct Case {
        const char* what;
        mode_t umask;
        std::optional<mode_t> before;  // the mode of the files replaced, none when new
        mode_t after;
    };
    const Case cases[] = {
        {"new, umask 022", 022, {}, 0644},
        {"new, umask 077", 077, {}, 0600},
        {"replaced, 0640", 022, 0640, 0640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        folder.write("site.dxf", Drawing(kPointAt7And8));
        for (const char* name : {"site.map", "site.ext"})
            if (c.before) {
                folder.write(name, "old");
                ASSERT_EQ(::chmod(folder.file(name).c_str(), *c.before), 0);
            }
        SetModificationTime(folder.file("site.dxf"), 1'600'000'000);  // older than the files it replaces
        const mode_t previous = ::umask(c.umask);
        const int result = DxfToBin(folder.file("site.dxf"));
        ::umask(previous);
        ASSERT_EQ(result, 1);
        for (const char* name : {"site.map", "site.ext"}) {
            struct stat status {};
            ASSERT_EQ(::stat(folder.file(name).c_str(), &status), 0) << name;
            EXPECT_EQ(status.st_mode & 07777, c.after) << name;
        }
        EXPECT_EQ(folder.read("site.map"), kPointRecord);
    }
}

TEST(Conversion, MissingExtentsFileMeansNotUpToDate) {
    TempFolder folder;
    folder.write("site.dxf", Drawing(kPointAt7And8));
    folder.write("site.map", "stale");
    SetModificationTime(folder.file("site.dxf"), 1'600'000'000);
    SetModificationTime(folder.file("site.map"), 1'600'000'000);
    EXPECT_EQ(DxfToBin(folder.file("site.dxf")), 1);
    EXPECT_EQ(folder.read("site.map"), kPointRecord);
}

TEST(Conversion, DrawingThatCannotBeOpenedLeavesAnEmptyMapFile) {
    TempFolder folder;
    EXPECT_EQ(DxfToBin(folder.file("missing.dxf")), 0);
    ASSERT_TRUE(folder.exists("missing.map"));
    EXPECT_EQ(folder.read("missing.map"), "");
    EXPECT_FALSE(folder.exists("missing.ext"));
}

TEST(Conversion, MapFileThatCannotBeCreatedFails) {
    TempFolder folder;
    folder.write("site.dxf", Drawing(kPointAt7And8));
    fs::create_directory(folder.file("site.map"));  // also refuses root, unlike a read-only folder
    EXPECT_EQ(DxfToBin(folder.file("site.dxf")), 0);
    EXPECT_FALSE(folder.exists("site.ext"));
}

// The names of the files in the folder, temporary files included.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Conversion, FullDiskFailsAndLeavesNoMapFileNorTemporaryFile) {
    TempFolder folder;
    std::string body;
    for (int i = 0; i < 5000; ++i) body += kPointAt7And8;  // more than one block of records
    const std::string drawing = Drawing(body);
    folder.write("site.dxf", drawing);
    folder.write("site.map", "old map");
    folder.write("site.ext", "old extents\n");
    SetModificationTime(folder.file("site.dxf"), 1'600'000'000);  // not up to date
    int result = 0;
    {
        const FileSizeLimit limit(drawing.size() / 4);
        result = DxfToBin(folder.file("site.dxf"));
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Names(folder.path()), (std::vector<std::string>{"site.dxf", "site.ext"}));
    EXPECT_EQ(folder.read("site.ext"), "old extents\n");
    EXPECT_EQ(folder.read("site.dxf"), drawing);
}

TEST(Conversion, ExtentsFileThatCannotBeWrittenFailsAndLeavesNoMapFile) {
    TempFolder folder;
    folder.write("site.dxf", Drawing(kPointAt7And8));
    folder.write("site.map", "old map");
    SetModificationTime(folder.file("site.dxf"), 1'600'000'000);  // not up to date
    fs::create_directory(folder.file("site.ext"));
    EXPECT_EQ(DxfToBin(folder.file("site.dxf")), 0);
    EXPECT_EQ(Names(folder.path()), (std::vector<std::string>{"site.dxf", "site.ext"}));
}

// Files of the drawing's names that are symbolic links are replaced, never written through: the
// files they point to stay as they were.
TEST(Conversion, LinksOfTheOutputNamesAreReplacedNotFollowed) {
    TempFolder folder;
    folder.write("site.dxf", Drawing(kPointAt7And8));
    folder.write("precious", "precious bytes");
    folder.write("other", "other bytes");
    fs::create_symlink(folder.file("precious"), folder.file("site.map"));
    fs::create_symlink(folder.file("other"), folder.file("site.ext"));
    SetModificationTime(folder.file("site.dxf"), 1'600'000'000);  // not up to date
    EXPECT_EQ(DxfToBin(folder.file("site.dxf")), 1);
    EXPECT_EQ(folder.read("precious"), "precious bytes");
    EXPECT_EQ(folder.read("other"), "other bytes");
    EXPECT_FALSE(fs::is_symlink(folder.file("site.map")));
    EXPECT_FALSE(fs::is_symlink(folder.file("site.ext")));
    EXPECT_EQ(folder.read("site.map"), kPointRecord);
    EXPECT_EQ(folder.read("site.ext"), kPointExtents);
    EXPECT_EQ(Names(folder.path()),
              (std::vector<std::string>{"other", "precious", "site.dxf", "site.ext", "site.map"}));
}

// dxf_2_bin in a child process that is stopped after a few seconds: -1 when it hung.
int ResultWithinSeconds(const std::string& path, unsigned seconds) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(seconds);
        ::_exit(DxfToBin(path));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Conversion, FifoOfTheDrawingsNamesNeverHangs) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo(folder.file("pipe.dxf").c_str(), 0600), 0);
    EXPECT_EQ(ResultWithinSeconds(folder.file("pipe.dxf"), 5), 0);
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"pipe.dxf"});

    // A FIFO as the map file beside an extents file: the up-to-date test must not open it.
    folder.write("site.dxf", Drawing(kPointAt7And8));
    folder.write("site.ext", "old extents\n");
    ASSERT_EQ(::mkfifo(folder.file("site.map").c_str(), 0600), 0);
    ASSERT_EQ(ResultWithinSeconds(folder.file("site.dxf"), 5), 1);  // else reading the FIFO would hang
    EXPECT_EQ(folder.read("site.map"), kPointRecord);
}

TEST(Conversion, FolderOfTheDrawingsNameIsRefused) {
    TempFolder folder;
    fs::create_directory(folder.file("site.dxf"));
    EXPECT_EQ(DxfToBin(folder.file("site.dxf")), 0);
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"site.dxf"});
}

struct ForeignCase {
    const char* name;
    std::string bytes;
};

void PrintTo(const ForeignCase& c, std::ostream* os) { *os << c.name; }

class ForeignFiles : public ::testing::TestWithParam<ForeignCase> {};

TEST_P(ForeignFiles, AreRefusedAtOnceAndLeaveNothingBehind) {
    TempFolder folder;
    folder.write("site.dxf", GetParam().bytes);
    EXPECT_EQ(DxfToBin(folder.file("site.dxf")), 0);
    EXPECT_FALSE(folder.exists("site.map"));
    EXPECT_FALSE(folder.exists("site.ext"));
}

std::string Utf16(std::string_view ascii, bool bigEndian, bool byteOrderMark) {
    std::string out = byteOrderMark ? (bigEndian ? std::string("\xFE\xFF") : std::string("\xFF\xFE")) : std::string();
    for (char c : ascii) {
        if (bigEndian) out += '\0';
        out += c;
        if (!bigEndian) out += '\0';
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Conversion, ForeignFiles,
                         ::testing::Values(ForeignCase{"BinaryDxf", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) +
                                                                        std::string("\0\x02SECTION\0", 11)},
                                           ForeignCase{"DwgRenamed",
                                                       std::string("AC1015\0\0\0\0\0\x01\x0F\x02\0\0", 16) +
                                                           std::string(200, '\x7f')},
                                           ForeignCase{"Utf16LittleEndianWithMark", Utf16(Drawing(""), false, true)},
                                           ForeignCase{"Utf16BigEndianWithoutMark", Utf16(Drawing(""), true, false)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Conversion, PathLongerThanAnyFixedBufferConverts) {
    TempFolder folder;
    fs::path deep = folder.path();
    for (int i = 0; i < 3; ++i) deep /= std::string(200, static_cast<char>('a' + i));
    fs::create_directories(deep);
    const std::string path = (deep / (std::string(240, 'd') + ".dxf")).string();
    ASSERT_GT(path.size(), 512u);
    WriteFileBytes(path, Drawing(kPointAt7And8));
    EXPECT_EQ(DxfToBin(path), 1);
    EXPECT_EQ(ReadFileBytes(deep / (std::string(240, 'd') + ".map")), kPointRecord);
}

TEST(Conversion, NoPathFailsAndCreatesNothing) {
    EXPECT_EQ(DxfToBin(static_cast<const char*>(nullptr)), 0);
    TempFolder folder;
    const fs::path previous = fs::current_path();
    fs::current_path(folder.path());
    const int result = DxfToBin("");
    fs::current_path(previous);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

// The library is loaded into a program that sets the user's locale: a German one must neither
// read "1.5" as 1 nor write "1,500000" into the extents file.
TEST(Conversion, NumbersIgnoreTheUserLocale) {
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* german = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
        if (std::setlocale(LC_ALL, name) != nullptr) {
            german = name;
            break;
        }
    if (german == nullptr) {
        std::setlocale(LC_ALL, "C.UTF-8");
        std::printf("no German locale installed: running under C.UTF-8, which does not show a comma\n");
    } else {
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    TempFolder folder;
    folder.write("site.dxf", Drawing(Lines({"  0", "CIRCLE", " 10", "1.5", " 20", "-2.25", " 40", "0.5"})));
    const int result = DxfToBin(folder.file("site.dxf"));
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(result, 1);
    EXPECT_EQ(folder.read("site.map"), Bytes().Int32(2).Int32(0).Double(1.5).Double(-2.25).Double(0.5).str());
    EXPECT_EQ(folder.read("site.ext"), ExtentsText("1.000000", "2.000000", "-2.750000", "-1.750000"));
}

TEST(Library, ShowsOnlyItsEntryPoint) {
    const std::string command = std::string("nm -D --defined-only '") + KESTRIN_LIBRARY_PATH + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    ASSERT_NE(pipe, nullptr);
    std::vector<std::string> symbols;
    char line[512];
    while (std::fgets(line, sizeof line, pipe.get()) != nullptr) {
        std::string text(line);
        text = text.substr(0, text.find_last_not_of("\n") + 1);
        symbols.push_back(text.substr(text.rfind(' ') + 1));
    }
    if (symbols.empty()) GTEST_SKIP() << "nm is not installed";
    EXPECT_EQ(symbols, std::vector<std::string>{"dxf_2_bin"});
}

}  // namespace
}  // namespace kestrin::testing
