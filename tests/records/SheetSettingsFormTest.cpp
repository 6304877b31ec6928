/*
 * Checks the list editing behind the sheet settings form on plain vectors of column names, without
 * a window or a database. The functions change the vector in place, and both ways of removing rows
 * leave at least one.
 */
#include "records/SheetSettingsForm.h"

#include <gtest/gtest.h>

namespace tembrel {
namespace {

using Names = std::vector<std::string>;

TEST(SheetSettingsFormTest, SaveAppendsTheExtensionOnlyWhenNoCaseOfItIsThere) {
    EXPECT_EQ(SheetSettingsFileName("/d/mine"), "/d/mine.rpt");
    EXPECT_EQ(SheetSettingsFileName("/d/mine.Rpt"), "/d/mine.Rpt");
    EXPECT_EQ(SheetSettingsFileName("/d/a.rpt.old"), "/d/a.rpt.old");
}

TEST(SheetSettingsFormTest, BlankRowsGoButOneRowAlwaysStays) {
    Names names{"Ca", " ", "Cl", ""};
    RemoveBlankColumns(names);
    EXPECT_EQ(names, (Names{"Ca", "Cl"}));
    Names blank{"", "  "};
    RemoveBlankColumns(blank);
    EXPECT_EQ(blank, (Names{""}));
}

TEST(SheetSettingsFormTest, RemovingRowsNeverRemovesTheLastOne) {
    struct Case {
        int first, last;
        Names left;
    };
    // When the range covers the whole list the last name survives, and an end beyond the list is
    // clipped, so 0..9 acts like 0..3. A range with first above last removes nothing.
    const Case cases[] = {
        {1, 2, {"A", "D"}}, {0, 3, {"D"}}, {0, 9, {"D"}}, {3, 3, {"A", "B", "C"}}, {2, 1, {"A", "B", "C", "D"}}};
    for (const Case& c : cases) {
        Names names{"A", "B", "C", "D"};
        RemoveColumns(names, c.first, c.last);
        EXPECT_EQ(names, c.left) << c.first << ".." << c.last;
    }
    Names one{"A"};
    RemoveColumns(one, 0, 0);
    EXPECT_EQ(one, (Names{"A"}));
}

TEST(SheetSettingsFormTest, ArrowsSwapWithTheNeighbourAndStopAtTheEnds) {
    Names names{"A", "B", "C"};
    // The result is the row's new index, or the old one when it is already at that end; true moves
    // down, false up.
    EXPECT_EQ(MoveColumn(names, 0, true), 1);
    EXPECT_EQ(names, (Names{"B", "A", "C"}));
    EXPECT_EQ(MoveColumn(names, 2, true), 2);
    EXPECT_EQ(MoveColumn(names, 0, false), 0);
    EXPECT_EQ(MoveColumn(names, 2, false), 1);
    EXPECT_EQ(names, (Names{"B", "C", "A"}));
}

}  // namespace
}  // namespace tembrel
