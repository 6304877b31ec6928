// The map with the real DXF library, loaded as the program loads it: by absolute path from the
// folders it is given, never by a search. Drawings written by the tests, in folders of their own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GraphLinkDoubles.h"
#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "base/PathHelpers.h"
#include "database/DatabaseState.h"
#include "diagrams/BaseMap.h"
#include "diagrams/DxfConverter.h"
#include "diagrams/ui/KestrinLibrary.h"
#include "graph/DrawingContext.h"
#include "graph/GraphTables.h"
#include "shell/MapViews.h"
#include "shell/ShellState.h"

namespace tembrel {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// An ASCII DXF of the entities given, each a list of group code and value pairs.
std::string Dxf(const std::vector<std::vector<std::pair<int, std::string>>>& entities) {
    std::string dxf = "0\nSECTION\n2\nENTITIES\n";
    for (const auto& entity : entities)
        for (const auto& [code, value] : entity) dxf += std::to_string(code) + "\n" + value + "\n";
    return dxf + "0\nENDSEC\n0\nEOF\n";
}

const std::vector<std::pair<int, std::string>> Road = {{0, "LINE"}, {8, "ROADS"}, {62, "1"}, {10, "10.5"},
                                                        {20, "10"},  {11, "60"},   {21, "80.25"}};

// Whether this process has a file mapped whose path begins so.
bool Mapped(const std::string& prefix) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(prefix) != std::string::npos) return true;
    return false;
}
bool MappedFrom(const fs::path& folder) { return Mapped(fs::weakly_canonical(folder).string() + "/"); }

class KestrinLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetBaseMaps();
        ResetGraphTables();
        ResetDrawing();
        graphTables().ResizeSlots(1, 4);
        Drawing().pictures.Open(1);
        // x and y from 0 to 100 at 20 twips a unit: x' = 1000 + 20 x, y' = 3500 - 20 y.
        for (GraphAxis* a : {&graphTables().XAxes[1], &graphTables().YAxes[1]}) {
            a->Origin = a->Bottom = 1000;
            a->Length = 2000;
            a->Start = 0;
            a->Scale = 0.05f;
        }
        Drawing().YShift = 4500;
        folder_ = tmp.path() / "Brunnenkarte Ölmühle 井";
        fs::create_directories(folder_);
    }
    void TearDown() override {
        ResetBaseMaps();
        ResetGraphTables();
        ResetDrawing();
    }
    std::string Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
        return PathText(folder_ / name);
    }
    static std::string Dump() { return Drawing().pictures.Find(1)->list().Dump(); }
    static std::vector<std::string> TheBuildsLibrary() {
        return KestrinLibraryCandidates(PathText(fs::path(KESTRIN_LIBRARY_PATH).parent_path()));
    }

    TempFolder tmp;
    testing::ScopedScriptedUI ui;
    fs::path folder_;
};

// A drawing in a folder whose name is not ASCII converts beside itself and its line is drawn; the
// working folder stays where it was.
TEST_F(KestrinLibraryTest, ADrawingInAForeignFolderConvertsAndDraws) {
    DxfConverterSlot::Scope<> library(MakeKestrinLibrary(TheBuildsLibrary()));
    const fs::path before = fs::current_path();
    const std::string drawing = Write("Karte.dxf", Dxf({Road}));
    DrawMap("SCREEN", 1, drawing);
    EXPECT_EQ(Dump(), "line 1210 3300 2200 1895 pen=255/15/0\n");
    EXPECT_TRUE(fs::exists(folder_ / "Karte.map"));
    EXPECT_TRUE(fs::exists(folder_ / "Karte.ext"));
    EXPECT_EQ(fs::current_path(), before);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().front();
}

// Only lightweight polylines and a block reference: converted into a map without records, which
// the user is told about once, by the drawing's name, with what to do.
TEST_F(KestrinLibraryTest, ADrawingOfLightweightPolylinesAndBlocksIsAnEmptyMap) {
    DxfConverterSlot::Scope<> library(MakeKestrinLibrary(TheBuildsLibrary()));
    const std::string drawing = Write("Leer.dxf", Dxf({{{0, "LWPOLYLINE"}, {8, "0"}, {90, "2"}, {10, "1"}, {20, "1"},
                                                             {10, "50"}, {20, "50"}},
                                                            {{0, "INSERT"}, {8, "0"}, {2, "WELL"}, {10, "5"}, {20, "5"}}}));
    for (int redraw = 0; redraw < 3; ++redraw) DrawMap("SCREEN", 1, drawing);
    EXPECT_EQ(Dump(), "");
    ASSERT_EQ(ui->messages.size(), 1u);
    const std::string& text = ui->messages[0].text;
    EXPECT_EQ(text.rfind("The base map Leer.dxf holds nothing the program can draw.", 0), 0u) << text;
    for (const char* words : {"lightweight polylines and block references are not drawn", "DXF R12", "exploded"})
        EXPECT_NE(text.find(words), std::string::npos) << words;
}

// A base-map path that names a folder, or a file without the ".dxf" suffix, is refused by the
// library: the conversion message, once, and no base map.
TEST_F(KestrinLibraryTest, AFolderOrAnotherSuffixIsNotConverted) {
    DxfConverterSlot::Scope<> library(MakeKestrinLibrary(TheBuildsLibrary()));
    fs::create_directories(folder_ / "Ordner.dxf");
    const std::string text = Write("Karte.txt", Dxf({Road}));
    for (const std::string& stored : {PathText(folder_ / "Ordner.dxf"), text}) {
        ResetBaseMaps();
        ui->messages.clear();
        const std::string drawing = FindBaseMapDrawing(stored);
        ASSERT_EQ(drawing, stored);
        for (int redraw = 0; redraw < 2; ++redraw) DrawMap("SCREEN", 1, drawing);
        EXPECT_EQ(ui->texts(), std::vector<std::string>{"dxf file could not be converted"}) << stored;
        EXPECT_EQ(Dump(), "") << stored;
    }
    EXPECT_FALSE(fs::exists(folder_ / "Karte.map"));
}

// Copies of the library in the working folder and in the database's folder are never loaded:
// the library comes only from the absolute paths given, and a name without a folder is no place.
TEST_F(KestrinLibraryTest, ALibraryInTheWorkingOrDatabaseFolderIsNeverLoaded) {
    const fs::path work = tmp.path() / "work", database = tmp.path() / "database";
    for (const fs::path& f : {work, database}) {
        fs::create_directories(f);
        fs::copy_file(KESTRIN_LIBRARY_PATH, f / KestrinLibraryName);
    }
    Database().DatabasePath = PathText(database / "wells.QX3");
    const fs::path before = fs::current_path();
    fs::current_path(work);
    {
        DxfConverterSlot::Scope<> byName(MakeKestrinLibrary({KestrinLibraryName, "./libkestrin.so"}));
        EXPECT_EQ(DxfLibrary().Convert(Write("a.dxf", Dxf({Road}))).outcome, DxfConversionResult::Outcome::NotLoaded);
    }
    std::vector<std::string> places{PathText(tmp.path() / "nowhere" / KestrinLibraryName)};
    for (const std::string& p : TheBuildsLibrary()) places.push_back(p);
    {
        DxfConverterSlot::Scope<> library(MakeKestrinLibrary(places));
        EXPECT_EQ(DxfLibrary().Convert(Write("b.dxf", Dxf({Road}))).outcome, DxfConversionResult::Outcome::Converted);
        EXPECT_TRUE(Mapped(fs::weakly_canonical(KESTRIN_LIBRARY_PATH).string())) << "the build's library";
        EXPECT_FALSE(MappedFrom(work));
        EXPECT_FALSE(MappedFrom(database));
    }
    fs::current_path(before);
    Database().DatabasePath.clear();
}

// Under a locale whose decimal mark is a comma the extents file and the stored map views keep
// ".", and both read back.
TEST_F(KestrinLibraryTest, ADecimalCommaLocaleChangesNoFile) {
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE.utf8"))
        GTEST_SKIP() << "no German locale on this machine";
    DxfConverterSlot::Scope<> library(MakeKestrinLibrary(TheBuildsLibrary()));
    const std::string drawing = Write("Komma.dxf", Dxf({Road}));
    ASSERT_EQ(UpdateBaseMapFiles(drawing).outcome, DxfConversionResult::Outcome::Converted);
    std::ifstream ext(folder_ / "Komma.ext");
    std::stringstream text;
    text << ext.rdbuf();
    EXPECT_EQ(text.str().find(','), std::string::npos) << text.str();
    float box[4] = {};
    EXPECT_TRUE(GetExtension(PathText(folder_ / "Komma.ext"), box[0], box[1], box[2], box[3]));
    EXPECT_EQ(box[0], 10.5f);
    EXPECT_EQ(box[3], 80.25f);

    ResetShellState();
    Shell().Program.MapLimitsPath = PathText(folder_ / "MapLimits.ini");
    Shell().MapViews = {{}, {"Brunnen", 10.5f, 60, -0.5f, 80.25f}};
    SaveMapFile();
    EXPECT_EQ(tmp.read("Brunnenkarte Ölmühle 井/MapLimits.ini"), " 1\r\n\"Brunnen\"\t 10.5\t 60\t-.5\t 80.25\r\n");
    EXPECT_EQ(ReadMapViews(Shell().Program.MapLimitsPath), Shell().MapViews);
    ResetShellState();
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().front();
}

}  // namespace
}  // namespace tembrel
