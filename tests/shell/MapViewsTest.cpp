#include "shell/MapViews.h"

#include <gtest/gtest.h>

#include "TempFolder.h"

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

}  // namespace
}  // namespace tembrel
