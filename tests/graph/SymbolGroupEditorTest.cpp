// The symbol-group dialog's and the assign window's rules: list entries, the group each position
// stands for (also past an undefined group), the boxes' limits, Identify Records and Assign.
#include "graph/SymbolGroupEditor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GraphEngineFixture.h"
#include "RecordListTestSupport.h"
#include "graph/GraphWindows.h"
#include "graph/SymbolGroupDefaults.h"
#include "records/ListBox.h"
#include "records/ListSelection.h"

namespace tembrel {
namespace {

using namespace testing;

TEST(SymbolGroupEditor, ListEntriesSkipUndefinedGroupsAndEditsReachTheGroupOfTheirPosition) {
    std::vector<SymbolGroup> groups = DefaultSymbolGroups();
    groups[2].Symbol = -999;
    groups[12].Legend = "  Springs ";
    SymbolGroupEditor editor(groups);
    ASSERT_EQ(editor.Count(), 50);
    EXPECT_EQ(editor.Entry(0), "Default (00)");
    EXPECT_EQ(editor.Entry(1), "Group 1 (01)");
    EXPECT_EQ(editor.GroupAt(2), 3) << "position 2 stands for group 3, past the undefined group 2";
    EXPECT_EQ(editor.Entry(11), "Springs (12)");
    EXPECT_EQ(groups[12].Legend, "Springs             ") << "trimmed and stored back padded";
    EXPECT_TRUE(editor.Checked(0));
    EXPECT_FALSE(editor.Checked(2));

    editor.Click(2, true);
    editor.SetSymbol(7);
    editor.SetFill(0);
    editor.SetLineStyle(5);
    editor.SetSymbolColor(255);
    EXPECT_EQ(editor.LeaveLegend("Wells of the valley floor"), "Wells of the valley floor (03)");
    EXPECT_EQ(groups[3].Legend, "Wells of the valley ");
    EXPECT_EQ(groups[3].Visible, 1);
    EXPECT_EQ(groups[3].Symbol, 7);
    EXPECT_EQ(groups[3].Fill, 0);
    EXPECT_EQ(groups[3].LineStyle, 5);
    EXPECT_EQ(groups[3].SymbolColor, 255);
    EXPECT_EQ(groups[2].Symbol, -999) << "the undefined group is untouched";
    editor.Click(2, false);
    EXPECT_EQ(groups[3].Visible, 0);

    // The assign window lists every group, undefined ones too.
    EXPECT_EQ(SymbolGroupEditor(groups, true).Count(), 51);
    std::vector<SymbolGroup> many(120, groups[1]);
    SymbolGroupEditor large(many);
    EXPECT_EQ(large.Entry(119), "Group 1 (119)");
}

TEST(SymbolGroupEditor, SizesAndLineWidthsOutsideTheirRangeBringBackThePreviousValue) {
    std::vector<SymbolGroup> groups = DefaultSymbolGroups();
    SymbolGroupEditor editor(groups);
    struct Case {
        const char* typed;
        const char* shown;
        float size;
    };
    const Case sizes[] = {{"0.35", "0.35", 0.35f}, {"12", "0.1", 0.1f}, {"0", "0.1", 0.1f},
                          {"10", "10", 10},         {"-1", "0.1", 0.1f}, {"abc", "0.1", 0.1f}};
    for (const Case& c : sizes) {
        groups[0].Size = 0.1f;
        EXPECT_EQ(editor.LeaveSize(c.typed, "0.1", '.'), c.shown) << c.typed;
        EXPECT_FLOAT_EQ(groups[0].Size, c.size) << c.typed;
    }
    EXPECT_EQ(editor.LeaveSize("0,5", "0.1", ','), "0,5") << "the system's separator";
    struct Width {
        const char* typed;
        const char* shown;
        int width;
    };
    const Width widths[] = {{"2.7", "2", 2}, {"25", "3", 3}, {"0.4", "3", 3}, {"20", "20", 20}, {"1", "1", 1}};
    for (const Width& w : widths) {
        groups[0].LineWidth = 3;
        EXPECT_EQ(editor.LeaveLineWidth(w.typed, "3", '.'), w.shown) << w.typed;
        EXPECT_EQ(groups[0].LineWidth, w.width) << w.typed;
    }
}

class GroupRecordsTest : public GraphEngineFixture {
protected:
    void SetUp() override {
        GraphEngineFixture::SetUp();
        ListRecordsWithoutDatabase({{" 0001 A      "}, {" 0002 B      "}, {" 0003 C      "}, {" 0004 D      "}});
        Records().RecordTable[2].GroupNumber = 4;
        Records().RecordTable[4].GroupNumber = 4;
        Diagrams().Refresh["Refresh_Scatter"] = [this](std::string_view, int) {
            ++redraws;
            modes.push_back(graphWindows().IdentifyMode);
        };
        OpenGraph("SCATTER");
        OpenGraph("SCATTER");
        redraws = 0;
    }
    std::vector<int> Selected() const {
        std::vector<int> lines;
        for (int p = 1; p <= LineCount(); ++p)
            if (LineSelected(p)) lines.push_back(p);
        return lines;
    }
    int redraws = 0;
    std::vector<int> modes;
};

TEST_F(GroupRecordsTest, IdentifyRecordsSelectsExactlyTheGroupAndRedrawsOnce) {
    SelectLines(1, 1, true);
    IdentifyGroupRecords(4);
    EXPECT_EQ(Selected(), (std::vector<int>{2, 4}));
    EXPECT_EQ(redraws, 2) << "each graph once";
    EXPECT_EQ(graphWindows().IdentifyMode, identify_mode::Linked) << "restored";
}

TEST_F(GroupRecordsTest, AssigningSelectedRecordsMakesTheGroupVisibleRewritesTheirLinesAndRedrawsOnce) {
    ASSERT_EQ(graphTables().SymbolGroups[7].Visible, 0);
    SelectLines(1, 1, true);
    SelectLines(3, 3, true);
    AssignSelectedRecords(7);
    EXPECT_EQ(Records().RecordTable[1].GroupNumber, 7);
    EXPECT_EQ(Records().RecordTable[3].GroupNumber, 7);
    EXPECT_EQ(Records().RecordTable[2].GroupNumber, 4);
    EXPECT_EQ(graphTables().SymbolGroups[7].Visible, 1);
    EXPECT_NE(Records().RecordTable[1].ListText().find(" (07)"), std::string::npos) << Records().RecordTable[1].ListText();
    EXPECT_EQ(redraws, 2);
    redraws = 0;
    SelectLines(1, 4, false);
    AssignSelectedRecords(9);
    EXPECT_EQ(graphTables().SymbolGroups[9].Visible, 0) << "nothing selected: only the rewrite and the redraw";
    EXPECT_EQ(redraws, 2);
}

}  // namespace
}  // namespace tembrel
