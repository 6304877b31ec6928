// The main toolbar without a screen: the seven sets with their buttons and what each button runs,
// the states a set starts in, EnableToolbar, buttons addressed by key, and when a click can run.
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

// "key picture tooltip" per button, "-" per separator.
Strings buttonsOf(int set) {
    Strings out;
    for (const ToolbarButtonSpec& b : ToolbarButtonSpecs(set))
        out.push_back(b.IsSeparator()
                          ? "-"
                          : std::string(b.Key) + " " + std::to_string(b.Picture) + " " + std::string(b.ToolTipText));
    return out;
}

// What each button runs: "mnu_File 4", "Edit 3", "close", "info", "clipboard 1 +paste".
Strings actionsOf(int set) {
    Strings out;
    for (const ToolbarButtonSpec& b : ToolbarButtonSpecs(set)) {
        if (b.IsSeparator()) continue;
        const ToolbarAction& a = b.Action;
        std::string text = std::string(b.Key) + ": ";
        switch (a.kind) {
        case ToolbarAction::Kind::MainMenu:
            text += std::string(MenuArrayName(a.array)) + " " + std::to_string(a.index);
            break;
        case ToolbarAction::Kind::ChildCommand: text += std::string(a.command) + " " + std::to_string(a.index); break;
        case ToolbarAction::Kind::CloseChild: text += "close"; break;
        case ToolbarAction::Kind::ToggleInfo: text += "info"; break;
        case ToolbarAction::Kind::Clipboard: text += "clipboard " + std::to_string(a.index); break;
        }
        if (a.enablesPaste) text += " +paste";
        out.push_back(text);
    }
    return out;
}

// The keys of the buttons shown disabled, and of those shown pressed.
Strings keysWhere(bool (*test)(const ToolbarButton&)) {
    Strings keys;
    for (const ToolbarButton& b : Shell().Toolbar.Buttons)
        if (!b.Key.empty() && test(b)) keys.push_back(b.Key);
    return keys;
}
bool disabled(const ToolbarButton& b) { return !b.Enabled; }
bool pressed(const ToolbarButton& b) { return b.Value != 0; }

TEST_F(Toolbar, TheSevenSetsHoldTheirButtonsInOrder) {
    const Strings units = {"-", "mgpl 22 mg/l", "mmolpl 21 mmol/l", "meqpl 23 meq/l", "calculator 24 Unit converter"};
    auto with = [](Strings a, const Strings& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<Strings> expected = {
        {"new 8 New Database", "open 5 Open Database", "save 6 Save Database as", "-", "print 1 Print selected records",
         "find 9 Find records", "delete 7 Delete selected records", "show_all 12 Show all records",
         "omit_all 13 Omit all records", "omit_selected 10 Omit selected records",
         "omit_not_selected 11 Omit not selected records", "toggle_selection 14 Invert Selection",
         "assign_symbol 15 Assign Symbol"},
        {"open 5 Open Configuration", "save 6 Save Configuration", "print 1 Print Preview", "-",
         "symbols 17 Symbols or lines", "properties 18 Plot properties", "delete 7 Delete graph", "-",
         "show_info 19 Show info"},
        with({"new 8 new Record", "duplicate 20 Duplicate record", "save 6 Save record", "delete 7 Delete record",
              "print 1 Print", "-", "copy 4 Copy", "cut 3 Cut", "paste 2 Paste"},
             units),
        with({"new 8 New record", "delete 7 Delete Record", "save 6 Export", "properties 18 Settings", "-",
              "copy 4 Copy", "cut 3 Cut", "paste 2 Paste"},
             units),
        {"new 8 New", "open 5 Open", "save 6 Save", "print 1 Print", "-", "copy 4 Copy", "cut 3 Cut", "paste 2 Paste",
         "find 9 Find"},
        {"save 6 Save", "copy 4 Copy"},
        {"save 6 Save template settings", "open 5 Open template settings", "print 1 Print", "export 25 Export as wmf",
         "properties 18 Options", "refresh 16 Refresh sheet"},
    };
    for (int set = 1; set <= 7; ++set)
        EXPECT_EQ(buttonsOf(set), expected[static_cast<size_t>(set - 1)]) << "set " << set;
    EXPECT_TRUE(ToolbarButtonSpecs(0).empty());
    EXPECT_TRUE(ToolbarButtonSpecs(8).empty());
}

TEST_F(Toolbar, EachButtonRunsTheCommandOfItsWindow) {
    const Strings units = {"mgpl: Unit 1", "mmolpl: Unit 2", "meqpl: Unit 3"};
    const std::vector<Strings> expected = {
        {"new: mnu_File 1", "open: mnu_File 2", "save: mnu_File 4", "print: mnu_Report 1", "find: mnu_Records 4",
         "delete: mnu_Records 7", "show_all: mnu_Selection 1", "omit_all: mnu_Selection 2",
         "omit_selected: mnu_Selection 4", "omit_not_selected: mnu_Selection 5", "toggle_selection: mnu_Selection 3",
         "assign_symbol: mnu_Selection 10"},
        {"open: File 4", "save: File 3", "print: File 6", "symbols: Edit 3", "properties: Edit 2", "delete: close",
         "show_info: info"},
        {"new: Record 1", "duplicate: Record 2", "save: Record 3", "delete: Record 4", "print: Record 9",
         "copy: Edit 1", "cut: Edit 0", "paste: Edit 2", units[0], units[1], units[2], "calculator: Calculate 3"},
        {"new: Record 1", "delete: Record 2", "save: File 1", "properties: File 2", "copy: Edit 2 +paste",
         "cut: Edit 1 +paste", "paste: Edit 3", units[0], units[1], units[2], "calculator: Tools 2"},
        {"new: File 1", "open: File 2", "save: File 4", "print: File 6", "copy: clipboard 1 +paste",
         "cut: clipboard 0 +paste", "paste: clipboard 2", "find: Find 0"},
        {"save: File 1", "copy: Edit 1"},
        {"save: frmPrinterOptions.SaveConfig 0", "open: frmPrinterOptions.OpenConfig 0", "print: frmPreview.mnuFile 6",
         "export: frmPreview.mnuFile 3", "properties: frmPrinterOptions.Show 0",
         "refresh: frmPrinterOptions.Exit_Printer 2"},
    };
    for (int set = 1; set <= 7; ++set)
        EXPECT_EQ(actionsOf(set), expected[static_cast<size_t>(set - 1)]) << "set " << set;
}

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
