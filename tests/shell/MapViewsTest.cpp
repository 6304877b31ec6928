#include "shell/MapViews.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "FileSizeLimit.h"
#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "base/FileFaults.h"
#include "shell/ShellState.h"

namespace tembrel {
namespace {

TEST(MapViews, TheFileGivesItsViewsInOrderAfterAnUnusedEntry) {
    MapViewsParse parsed =
        ParseMapViews(" 2\r\n\"Valley\"\t 1200\t 5400.5\t-30\t 2.5E+07\r\n\"Coast, north\"\t .5\t 10\t 0\t 10\r\n");
    EXPECT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.views.size(), 3u);
    EXPECT_EQ(parsed.views[0], MapView{});
    EXPECT_EQ(parsed.views[1], (MapView{"Valley", 1200, 5400.5f, -30, 2.5e7f}));
    EXPECT_EQ(parsed.views[2], (MapView{"Coast, north", 0.5f, 10, 0, 10}));
}

TEST(MapViews, ADamagedFileGivesTheViewsBeforeTheDamageAndSaysWhere) {
    struct Case {
        const char* name;
        const char* bytes;
        std::size_t views;  // entry 0 included
        bool damaged;
    } cases[] = {
        {"empty", "", 1, false},
        {"no view", " 0\r\n", 1, false},
        {"count beyond the lines", " 3\r\n\"A\"\t1\t2\t3\t4\r\n", 2, true},
        {"a limit that is no number", " 2\r\n\"A\"\t1\t2\t3\t4\r\n\"B\"\t1\tx\t3\t4\r\n", 2, true},
        {"a short line", " 1\r\n\"A\"\t1\t2\r\n", 1, true},
        {"no count", "\"A\"\t1\t2\t3\t4\r\n", 1, true},
        {"a negative count", "-1\r\n", 1, true},
    };
    for (const Case& c : cases) {
        MapViewsParse parsed = ParseMapViews(c.bytes);
        EXPECT_EQ(parsed.views.size(), c.views) << c.name;
        EXPECT_EQ(!parsed.error.empty(), c.damaged) << c.name << ": " << parsed.error;
    }
}

TEST(MapViews, AMissingFileGivesNoView) {
    testing::TempFolder tmp;
    EXPECT_EQ(ReadMapViews(tmp.file("MapLimits.ini")).size(), 1u);
    tmp.write("MapLimits.ini", " 1\r\n\"Valley\"\t1\t2\t3\t4\r\n");
    EXPECT_EQ(ReadMapViews(tmp.file("MapLimits.ini")).size(), 2u);
}

// One table of views and the exact bytes written for them; each file reads back as the same views.
TEST(MapViews, TheWrittenFileHoldsTheViewsAndReadsBackTheSame) {
    struct Case {
        const char* what;
        std::vector<MapView> views;  // entry 0 unused
        const char* bytes;
        std::vector<MapView> readBack;  // when it differs from views
    };
    const Case cases[] = {
        {"no views", {{}}, " 0\r\n", {}},
        {"the example", {{}, {"North", 43.5f, 512, -12.5f, 2.25f}}, " 1\r\n\"North\"\t 43.5\t 512\t-12.5\t 2.25\r\n", {}},
        {"below 1, and from 10 million up",
         {{}, {"Wells", 0.25f, 1e7f, -0.5f, 2.5e7f}},
         " 1\r\n\"Wells\"\t .25\t 1E+07\t-.5\t 2.5E+07\r\n",
         {}},
        {"a national grid", {{}, {"Grid", 4030000, 4080000, 240000, 270000}},
         " 1\r\n\"Grid\"\t 4030000\t 4080000\t 240000\t 270000\r\n", {}},
        {"blanks around names, two views",
         {{}, {"  Valley  ", 1, 2, 3, 4}, {" Coast, north", -1, 0, -2, 0}},
         " 2\r\n\"Valley\"\t 1\t 2\t 3\t 4\r\n\"Coast, north\"\t-1\t 0\t-2\t 0\r\n",
         {{}, {"Valley", 1, 2, 3, 4}, {"Coast, north", -1, 0, -2, 0}}},
        {"a quote and a tab in a name", {{}, {"A \"B\"\tC", 1, 2, 3, 4}}, " 1\r\n\"A  B  C\"\t 1\t 2\t 3\t 4\r\n",
         {{}, {"A  B  C", 1, 2, 3, 4}}},
    };
    testing::TempFolder tmp;
    testing::ScopedScriptedUI ui;
    ResetShellState();
    Shell().Program.MapLimitsPath = tmp.file("MapLimits.ini");
    for (const Case& c : cases) {
        Shell().MapViews = c.views;
        SaveMapFile();
        EXPECT_EQ(tmp.read("MapLimits.ini"), c.bytes) << c.what;
        const std::vector<MapView> expected = c.readBack.empty() ? c.views : c.readBack;
        EXPECT_EQ(ReadMapViews(tmp.file("MapLimits.ini")), expected) << c.what;
    }
    EXPECT_TRUE(ui->messages.empty());
    ResetShellState();
}

// A write that fails leaves the old file whole and says so; the table keeps the change.
TEST(MapViews, AFailedWriteKeepsTheOldFile) {
    testing::TempFolder tmp;
    testing::ScopedScriptedUI ui;
    ResetShellState();
    Shell().Program.MapLimitsPath = tmp.file("MapLimits.ini");
    const std::string old = " 1\r\n\"Old\"\t 1\t 2\t 3\t 4\r\n";
    tmp.write("MapLimits.ini", old);
    std::vector<MapView> changed{{}, {"Old", 1, 2, 3, 4}, {std::string(400, 'x'), 5, 6, 7, 8}};
    Shell().MapViews = changed;
    {
        const FileFaultHook previous =
            SetFileFaultHook([](FileStep step, const std::string&) -> std::optional<std::string> {
                if (step == FileStep::Rename) return "Disk full";
                return std::nullopt;
            });
        SaveMapFile();
        SetFileFaultHook(previous);
    }
    {
        const testing::FileSizeLimit full(old.size() + 10);
        SaveMapFile();
    }
    EXPECT_EQ(tmp.read("MapLimits.ini"), old);
    EXPECT_EQ(Shell().MapViews, changed);
    ASSERT_EQ(ui->messages.size(), 2u);
    for (const auto& m : ui->messages) EXPECT_EQ(m.text.rfind("Error in sub SaveMapFile: ", 0), 0u) << m.text;
    ResetShellState();
}

// The views as the map dialog's "Save View" and "Remove View" change them: each step's outcome,
// the question it asks, and the file read back as the table that the list shows.
class MapViewEdits : public ::testing::Test {
protected:
    void SetUp() override {
        ResetShellState();
        Shell().Program.MapLimitsPath = tmp.file("MapLimits.ini");
    }
    void TearDown() override { ResetShellState(); }
    std::vector<MapView> OnFile() const { return ReadMapViews(tmp.file("MapLimits.ini")); }
    std::vector<std::string> Questions() const {
        std::vector<std::string> asked;
        for (const auto& m : ui->messages)
            if (m.style == mb::YesNoCancel + mb::Question) asked.push_back(m.text);
        return asked;
    }

    testing::TempFolder tmp;
    testing::ScopedScriptedUI ui;
};

TEST_F(MapViewEdits, SaveAddsOverwritesOrAsksAndTheFileFollows) {
    using What = MapViewSave::What;
    const std::array<std::string, 4> valley{"100", "900", "-50", "Auto"};
    const std::array<std::string, 4> coast{"1.5", "2", "3", "4"};
    struct Step {
        const char* what;
        const char* name;
        int selected;
        std::array<std::string, 4> limits;
        std::optional<int> answer;  // the question's answer when one is asked
        What outcome;
        std::vector<MapView> table;  // after the step, entry 0 unused
    } steps[] = {
        {"nothing selected, no name", "", 0, valley, {}, What::Nothing, {{}}},
        {"a new name, nothing selected: added, Auto as 0", "Valley", 0, valley, {}, What::Added,
         {{}, {"Valley", 100, 900, -50, 0}}},
        {"the selected view's name: overwritten without a question", "Valley", 1, coast, {}, What::Overwritten,
         {{}, {"Valley", 1.5f, 2, 3, 4}}},
        {"another name, Yes: added", "Coast", 1, coast, vbYes, What::Added,
         {{}, {"Valley", 1.5f, 2, 3, 4}, {"Coast", 1.5f, 2, 3, 4}}},
        {"another name, No: the selected view renamed", "Hills", 2, valley, vbNo, What::Overwritten,
         {{}, {"Valley", 1.5f, 2, 3, 4}, {"Hills", 100, 900, -50, 0}}},
        {"another name, Cancel: nothing", "Plain", 1, valley, vbCancel, What::Nothing,
         {{}, {"Valley", 1.5f, 2, 3, 4}, {"Hills", 100, 900, -50, 0}}},
    };
    for (const Step& s : steps) {
        ui->messages.clear();
        if (s.answer) ui->answers.push_back(*s.answer);
        const MapViewSave saved = SaveMapView(s.name, s.selected, s.limits);
        EXPECT_EQ(saved.what, s.outcome) << s.what;
        EXPECT_EQ(Questions().size(), s.answer ? 1u : 0u) << s.what;
        if (s.answer) {
            EXPECT_EQ(Questions()[0], "Do you want to create a new map section ?");
        }
        EXPECT_EQ(Shell().MapViews, s.table) << s.what;
        if (s.outcome != What::Nothing) {
            EXPECT_EQ(OnFile(), s.table) << s.what;
        }
    }

    EXPECT_TRUE(RemoveMapView(1));
    EXPECT_EQ(OnFile(), (std::vector<MapView>{{}, {"Hills", 100, 900, -50, 0}}));
    EXPECT_FALSE(RemoveMapView(2));
    EXPECT_TRUE(RemoveMapView(1));
    EXPECT_EQ(tmp.read("MapLimits.ini"), " 0\r\n");
    EXPECT_EQ(OnFile().size(), 1u);
}

// A double quote, a tab or any other control character would end the name in the file and make
// this view and every later one unreadable: refused, naming the character, with nothing asked.
TEST_F(MapViewEdits, NamesThatWouldBreakTheFileAreRefused) {
    const struct {
        std::string name;
        const char* named;
    } cases[] = {{"The \"old\" wells", "a double quote"}, {"North\tSouth", "a tab"}, {std::string("Bell\x07"), "code 7"}};
    ASSERT_EQ(SaveMapView("Valley", 0, {"1", "2", "3", "4"}).what, MapViewSave::What::Added);
    for (const auto& c : cases) {
        ui->messages.clear();
        EXPECT_EQ(SaveMapView(c.name, 1, {"5", "6", "7", "8"}).what, MapViewSave::What::Refused) << c.named;
        ASSERT_EQ(ui->messages.size(), 1u) << c.named;
        EXPECT_NE(ui->messages[0].text.find(c.named), std::string::npos) << ui->messages[0].text;
        EXPECT_EQ(OnFile(), (std::vector<MapView>{{}, {"Valley", 1, 2, 3, 4}}));
    }
    EXPECT_EQ(MapViewNameProblem("Ölmühle, Süd"), "");
}

// A views file that cannot be written: SaveMapFile's message, and the table back as the file holds
// it, so the dialog's list does not show a view that the next start would not have.
TEST_F(MapViewEdits, AFailedWriteLeavesTheTableAsTheFile) {
    ASSERT_EQ(SaveMapView("Valley", 0, {"1", "2", "3", "4"}).what, MapViewSave::What::Added);
    const std::vector<MapView> before = Shell().MapViews;
    const FileFaultHook previous = SetFileFaultHook([](FileStep step, const std::string&) -> std::optional<std::string> {
        if (step == FileStep::Rename) return "Disk full";
        return std::nullopt;
    });
    EXPECT_EQ(SaveMapView("Coast", 0, {"5", "6", "7", "8"}).what, MapViewSave::What::Nothing);
    EXPECT_FALSE(RemoveMapView(1));
    SetFileFaultHook(previous);
    EXPECT_EQ(Shell().MapViews, before);
    EXPECT_EQ(OnFile(), before);
    ASSERT_EQ(ui->messages.size(), 2u);
    for (const auto& m : ui->messages) EXPECT_EQ(m.text.rfind("Error in sub SaveMapFile: ", 0), 0u) << m.text;
}

}  // namespace
}  // namespace tembrel
