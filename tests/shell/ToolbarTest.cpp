// The main toolbar without a screen: the states a set starts in, EnableToolbar, buttons addressed
// by key, and when a click can run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/MenuDispatch.h"
#include "shell/ShellState.h"
#include "shell/Toolbar.h"

namespace tembrel {
namespace {

using Strings = std::vector<std::string>;

struct Toolbar : ::testing::Test {
    void SetUp() override { ResetShellState(); }
    void TearDown() override { ResetShellState(); }
};

// The keys of the buttons shown disabled, and of those shown pressed.
Strings keysWhere(bool (*test)(const ToolbarButton&)) {
    Strings keys;
    for (const ToolbarButton& b : Shell().Toolbar.Buttons)
        if (!b.Key.empty() && test(b)) keys.push_back(b.Key);
    return keys;
}
bool disabled(const ToolbarButton& b) { return !b.Enabled; }
bool pressed(const ToolbarButton& b) { return b.Value != 0; }

TEST_F(Toolbar, ASetStartsInTheStatesOfItsWindow) {
    SetCurrentToolbar(ToolbarSet::EntryScreen);
    EXPECT_EQ(keysWhere(disabled), Strings{"paste"});
    EXPECT_EQ(keysWhere(pressed), Strings{"mgpl"});
    SetCurrentToolbar(ToolbarSet::Spreadsheet);
    EXPECT_EQ(keysWhere(disabled), (Strings{"delete", "copy", "cut", "paste"}));
    EXPECT_EQ(keysWhere(pressed), Strings{"mgpl"});
    SetCurrentToolbar(ToolbarSet::GraphData);
    EXPECT_EQ(keysWhere(disabled), Strings{"copy"});
    SetCurrentToolbar(ToolbarSet::Preview);
    EXPECT_EQ(keysWhere(disabled), Strings{});
    SetCurrentToolbar(ToolbarSet::GraphWindow);
    EXPECT_EQ(keysWhere(pressed), Strings{});
    Shell().InfoWindowShown = true;
    SetCurrentToolbar(ToolbarSet::GraphWindow);
    EXPECT_EQ(keysWhere(pressed), Strings{"show_info"});
    EXPECT_EQ(CurrentToolbar(), 2);
}

TEST_F(Toolbar, TheRecordListSetEnablesItsDatabaseButtonsOnlyWhileADatabaseIsOpen) {
    const Strings all = {"new",
                         "open",
                         "save",
                         "print",
                         "find",
                         "delete",
                         "show_all",
                         "omit_all",
                         "omit_selected",
                         "omit_not_selected",
                         "toggle_selection",
                         "assign_symbol"};
    SetCurrentToolbar(ToolbarSet::RecordList);
    EXPECT_EQ(keysWhere(disabled), Strings(all.begin() + 2, all.end()));
    SetDatabaseOpen(true);
    SetCurrentToolbar(ToolbarSet::RecordList);
    EXPECT_EQ(keysWhere(disabled), Strings{});
    // File > Close, then the record list is activated again: the set is rebuilt without them.
    SetDatabaseOpen(false);
    SetCurrentToolbar(ToolbarSet::RecordList);
    EXPECT_EQ(keysWhere(disabled), Strings(all.begin() + 2, all.end()));
}

TEST_F(Toolbar, EnableToolbarSwitchesTheWholeSetAndKeysSwitchSingleButtons) {
    SetCurrentToolbar(ToolbarSet::TextWindow);
    EnableToolbar(false);
    for (const ToolbarButton& b : Shell().Toolbar.Buttons) EXPECT_FALSE(b.Enabled) << b.Key;
    // The close sequence: everything off, then "open" and "new" on again.
    SetToolbarButtonEnabled("open", true);
    SetToolbarButtonEnabled("NEW", true);
    EXPECT_EQ(keysWhere(disabled), (Strings{"save", "print", "copy", "cut", "paste", "find"}));
    EnableToolbar(true);
    EXPECT_EQ(keysWhere(disabled), Strings{});
    SetToolbarButtonValue("find", 1);
    SetToolbarButtonEnabled("no_such_key", false);
    EXPECT_EQ(keysWhere(pressed), Strings{"find"});
    // A number outside 1..7 is kept and shows no buttons.
    SetCurrentToolbar(9);
    EXPECT_EQ(CurrentToolbar(), 9);
    EXPECT_TRUE(Shell().Toolbar.Buttons.empty());
    EXPECT_EQ(FindToolbarButton("save"), nullptr);
}

TEST_F(Toolbar, AButtonIsUsableOnlyWhenWhatItRunsIsThere) {
    // Record list: the main menu's item must be usable.
    Shell().Commands.Plug("mnu_Report", 1, [](int) {});
    Shell().Commands.Plug("mnu_Records", 4, [](int) {});
    SetDatabaseOpen(true);
    SetCurrentToolbar(ToolbarSet::RecordList);
    EXPECT_TRUE(ToolbarButtonUsable("find", nullptr));
    EXPECT_FALSE(ToolbarButtonUsable("print", nullptr));  // the record list is empty
    SetMenuCondition(menu_condition::ListHasEntries, true);
    EXPECT_TRUE(ToolbarButtonUsable("print", nullptr));
    EXPECT_FALSE(ToolbarButtonUsable("new", nullptr));  // File > New is not there yet
    // After File > Close, even a set enabled by EnableToolbar does not search a closed file.
    SetDatabaseOpen(false);
    EnableToolbar(true);
    EXPECT_FALSE(ToolbarButtonUsable("find", nullptr));
    EXPECT_FALSE(ToolbarButtonUsable("print", nullptr));

    // Child windows: the active window's own command, by menu and index.
    MenuCommands entryScreen;
    entryScreen.Plug("Edit", 0, [](int) {});
    SetCurrentToolbar(ToolbarSet::EntryScreen);
    EXPECT_TRUE(ToolbarButtonUsable("cut", &entryScreen));
    EXPECT_FALSE(ToolbarButtonUsable("cut", nullptr));
    EXPECT_FALSE(ToolbarButtonUsable("copy", &entryScreen));
    EXPECT_FALSE(ToolbarButtonUsable("-", &entryScreen));
    SetCurrentToolbar(ToolbarSet::GraphWindow);
    EXPECT_TRUE(ToolbarButtonUsable("delete", &entryScreen));
    EXPECT_TRUE(ToolbarButtonUsable("show_info", nullptr));
    SetToolbarButtonEnabled("show_info", false);
    EXPECT_FALSE(ToolbarButtonUsable("show_info", nullptr));
}

TEST_F(Toolbar, ShowInfoClickedTwiceComesBackUp) {
    SetCurrentToolbar(ToolbarSet::GraphWindow);
    EXPECT_TRUE(ToggleInfoWindow());
    EXPECT_EQ(FindToolbarButton("show_info")->Value, 1);
    EXPECT_FALSE(ToggleInfoWindow());
    EXPECT_EQ(FindToolbarButton("show_info")->Value, 0);
    EXPECT_FALSE(Shell().InfoWindowShown);
}

}  // namespace
}  // namespace tembrel
