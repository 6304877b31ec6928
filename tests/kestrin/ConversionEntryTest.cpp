// dxf_2_bin as the program calls it: the path rules, which files it writes or leaves alone, the
// up-to-date test, the results, and what the library shows of itself.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "KestrinTestSupport.h"

namespace kestrin::testing {
namespace {

namespace fs = std::filesystem;

const std::string kPointAt7And8 = Lines({"  0", "POINT", " 10", "7", " 20", "8"});
const std::string kPointRecord = Bytes().Int32(6).Int32(0).Double(7).Double(8);
const std::string kPointExtents = ExtentsText("7.000000", "7.000000", "8.000000", "8.000000");

struct PathCase {
    const char* name;
    const char* drawingFile;  // created in the scratch folder (folders on the way too)
    const char* pathGiven;
    int result;
    const char* mapFile;  // expected beside it, or nullptr when nothing may be created
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class PathRules : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathRules, SuffixDecidesTheBaseNameOrRefusal) {
    const PathCase& c = GetParam();
    ScratchFolder folder;
    if (folder.path().string().find('.') != std::string::npos) GTEST_SKIP() << "temporary folder has a dot in its path";
    fs::create_directories(fs::path(folder.file(c.drawingFile)).parent_path());
    folder.write(c.drawingFile, Drawing(kPointAt7And8));
    const auto before = std::distance(fs::recursive_directory_iterator(folder.path()), {});

    EXPECT_EQ(DxfToBin(folder.file(c.pathGiven)), c.result);

    if (c.mapFile == nullptr) {
        EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder.path()), {}), before);
    } else {
        const std::string base = std::string(c.mapFile).substr(0, std::string(c.mapFile).size() - 4);
        EXPECT_EQ(folder.read(c.mapFile), kPointRecord);
        EXPECT_EQ(folder.read(base + ".ext"), kPointExtents);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Conversion, PathRules,
    ::testing::Values(PathCase{"UpperCaseSuffix", "maps/site.DXF", "maps/site.DXF", 1, "maps/site.map"},
                      PathCase{"MixedCaseSuffix", "site.Dxf", "site.Dxf", 1, "site.map"},
                      PathCase{"NoDotTakesThePathWhole", "maps/site", "maps/site", 1, "maps/site.map"},
                      PathCase{"DotInAFolderName", "my.maps/site", "my.maps/site", 0, nullptr},
                      PathCase{"OtherSuffix", "maps/site.dwg", "maps/site.dwg", 0, nullptr},
                      PathCase{"SuffixAfterDxf", "site.dxf.bak", "site.dxf.bak", 0, nullptr},
                      PathCase{"LongerSuffix", "site.dxff", "site.dxff", 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Conversion, SecondDrawingInheritsNothingFromTheFirst) {
    ScratchFolder folder;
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
    ScratchFolder folder;
    const std::string whole = Drawing(kPointAt7And8 + kPointAt7And8);
    folder.write("site.dxf", whole.substr(0, whole.rfind("POINT") + 10));  // inside the second point
    folder.write("site.ext", "old extents\n");
    EXPECT_EQ(DxfToBin(folder.file("site.dxf")), 0);
    EXPECT_FALSE(folder.exists("site.map"));
    EXPECT_EQ(folder.read("site.ext"), "old extents\n");
}

TEST(Conversion, DrawingCutAfterItsEntitiesLeavesNoMapButNewExtents) {
    ScratchFolder folder;
    const std::string whole = Drawing(kPointAt7And8);
    folder.write("site.dxf", whole.substr(0, whole.rfind("EOF")));
    EXPECT_EQ(DxfToBin(folder.file("site.dxf")), 0);
    EXPECT_FALSE(folder.exists("site.map"));
    EXPECT_EQ(folder.read("site.ext"), kPointExtents);
}

TEST(Conversion, DrawingWithoutEntitiesGivesAnEmptyMapAndKeepsTheOldExtents) {
    ScratchFolder folder;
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
    ScratchFolder folder;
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

TEST(Conversion, MissingExtentsFileMeansNotUpToDate) {
    ScratchFolder folder;
    folder.write("site.dxf", Drawing(kPointAt7And8));
    folder.write("site.map", "stale");
    SetModificationTime(folder.file("site.dxf"), 1'600'000'000);
    SetModificationTime(folder.file("site.map"), 1'600'000'000);
    EXPECT_EQ(DxfToBin(folder.file("site.dxf")), 1);
    EXPECT_EQ(folder.read("site.map"), kPointRecord);
}

TEST(Conversion, DrawingThatCannotBeOpenedLeavesAnEmptyMapFile) {
    ScratchFolder folder;
    EXPECT_EQ(DxfToBin(folder.file("missing.dxf")), 0);
    ASSERT_TRUE(folder.exists("missing.map"));
    EXPECT_EQ(folder.read("missing.map"), "");
    EXPECT_FALSE(folder.exists("missing.ext"));
}

TEST(Conversion, MapFileThatCannotBeCreatedFails) {
    ScratchFolder folder;
    folder.write("site.dxf", Drawing(kPointAt7And8));
    fs::create_directory(folder.file("site.map"));  // also refuses root, unlike a read-only folder
    EXPECT_EQ(DxfToBin(folder.file("site.dxf")), 0);
    EXPECT_FALSE(folder.exists("site.ext"));
}

TEST(Conversion, FullDiskFailsAndLeavesNoCutMapFile) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this machine";
    ScratchFolder folder;
    std::string body;
    for (int i = 0; i < 5000; ++i) body += kPointAt7And8;  // more than one block of records
    folder.write("site.dxf", Drawing(body));
    fs::create_symlink("/dev/full", folder.file("site.map"));
    EXPECT_EQ(DxfToBin(folder.file("site.dxf")), 0);
    EXPECT_FALSE(folder.exists("site.map"));
}

TEST(Conversion, ExtentsFileThatCannotBeWrittenDoesNotChangeTheResult) {
    ScratchFolder folder;
    folder.write("site.dxf", Drawing(kPointAt7And8));
    fs::create_directory(folder.file("site.ext"));
    EXPECT_EQ(DxfToBin(folder.file("site.dxf")), 1);
    EXPECT_EQ(folder.read("site.map"), kPointRecord);
    if (!fs::exists("/dev/full")) return;
    fs::remove(folder.file("site.ext"));
    fs::create_symlink("/dev/full", folder.file("site.ext"));
    SetModificationTime(folder.file("site.dxf"), 1'600'000'000);  // not up to date
    EXPECT_EQ(DxfToBin(folder.file("site.dxf")), 1);
    EXPECT_FALSE(folder.exists("site.ext"));  // a cut extents file is not left behind
}

struct ForeignCase {
    const char* name;
    std::string bytes;
};

void PrintTo(const ForeignCase& c, std::ostream* os) { *os << c.name; }

class ForeignFiles : public ::testing::TestWithParam<ForeignCase> {};

TEST_P(ForeignFiles, AreRefusedAtOnceAndLeaveNothingBehind) {
    ScratchFolder folder;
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
    ScratchFolder folder;
    fs::path deep = folder.path();
    for (int i = 0; i < 3; ++i) deep /= std::string(200, static_cast<char>('a' + i));
    fs::create_directories(deep);
    const std::string path = (deep / (std::string(240, 'd') + ".dxf")).string();
    ASSERT_GT(path.size(), 512u);
    WriteBytes(path, Drawing(kPointAt7And8));
    EXPECT_EQ(DxfToBin(path), 1);
    EXPECT_EQ(ReadBytes(deep / (std::string(240, 'd') + ".map")), kPointRecord);
}

TEST(Conversion, NoPathFailsAndCreatesNothing) {
    EXPECT_EQ(DxfToBin(static_cast<const char*>(nullptr)), 0);
    ScratchFolder folder;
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
    ScratchFolder folder;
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
