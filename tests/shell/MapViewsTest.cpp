#include "shell/MapViews.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tembrel
