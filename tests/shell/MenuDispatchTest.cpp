// The main menus without a screen: what is shown and usable in each state of the program, and the
// click handlers, which run a plugged command only where the menu would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/MenuDispatch.h"
#include "shell/ShellState.h"

namespace tembrel {
namespace {

using namespace menu_condition;

struct MenuDispatch : ::testing::Test {
    void SetUp() override { ResetShellState(); }
    void TearDown() override { ResetShellState(); }

    // The state of the program with a database open: menus shown, start-up finished.
    static void OpenDatabase() {
        SetDatabaseOpen(true);
        EnableMainMenus(true);
        SetMenuCondition(StartupFinished, true);
    }
    // Plugs a command into every item of the table, as the finished program has.
    static void PlugEverything() {
        for (const MenuItemSpec& item : MainMenuItems())
            if (!item.IsSeparator() && !item.Submenu)
                Shell().Commands.Plug(MenuArrayName(item.Array), item.Index, [](int) {});
    }
};

TEST_F(MenuDispatch, WithoutADatabaseOnlyFileWindowAndHelpShowAndFileLosesCloseToCompress) {
    std::vector<int> shownTop, shownFile;
    for (int i = 1; i <= 8; ++i)
        if (MenuItemVisible(MenuArray::Main, i)) shownTop.push_back(i);
    // (Items 13 to 17 show the recent databases, as many as there are.)
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 18})
        if (MenuItemVisible(MenuArray::File, i)) shownFile.push_back(i);
    EXPECT_EQ(shownTop, (std::vector<int>{1, 7, 8}));
    EXPECT_EQ(shownFile, (std::vector<int>{1, 2, 12, 18}));
    // Before the start-up has finished, Window and Help are there but not usable.
    EXPECT_FALSE(MenuItemEnabled(MenuArray::Main, 7));
    EXPECT_FALSE(MenuItemEnabled(MenuArray::Main, 8));
    EXPECT_FALSE(MenuItemVisible(MenuArray::Records, 4));

    OpenDatabase();
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(MenuItemVisible(MenuArray::Main, i)) << i;
    for (int i = 1; i <= 18; ++i) EXPECT_TRUE(MenuItemVisible(MenuArray::File, i)) << i;
    EXPECT_TRUE(MenuItemEnabled(MenuArray::Main, 7));
    EnableMainMenus(false);
    EXPECT_FALSE(MenuItemVisible(MenuArray::Gallery, 7));
    EXPECT_FALSE(MenuItemVisible(MenuArray::File, 11));
}

TEST_F(MenuDispatch, AnItemWithoutItsCommandIsDisabledWhateverTheState) {
    OpenDatabase();
    SetMenuCondition(ListHasEntries, true);
    SetMenuCondition(GeothermometerDefined, true);
    SetMenuCondition(PhreeqcDatabaseRead, true);
    for (const MenuItemSpec& item : MainMenuItems()) {
        if (item.Submenu) continue;
        EXPECT_FALSE(MenuItemEnabled(item.Array, item.Index)) << MenuArrayName(item.Array) << item.Index;
    }
    // Menus and submenus open whether or not their items have commands.
    EXPECT_TRUE(MenuItemEnabled(MenuArray::Main, 6));
    EXPECT_TRUE(MenuItemEnabled(MenuArray::Graphics, 2));
}

struct EnablingCase {
    MenuArray array;
    int index;
    unsigned needs;  // the switches that must be on, besides an open database and a finished start-up
};

TEST_F(MenuDispatch, EachItemIsUsableExactlyWhenItsConditionsHold) {
    const EnablingCase cases[] = {
        {MenuArray::File, 1, None},
        {MenuArray::File, 4, None},
        {MenuArray::Records, 1, None},
        {MenuArray::Records, 2, ListHasEntries},
        {MenuArray::Records, 7, ListHasEntries | SpreadsheetClosed},
        {MenuArray::Rep, 1, None},
        {MenuArray::Selection, 1, None},
        {MenuArray::Selection, 5, ListHasEntries},
        {MenuArray::Selection, 8, None},
        {MenuArray::Report, 3, ListHasEntries | GeothermometerDefined},
        {MenuArray::Report, 11, ListHasEntries},
        {MenuArray::Report, 13, None},
        {MenuArray::Report, 14, PhreeqcDatabaseRead},
        {MenuArray::Gallery, 2, GalleryEnabled | GeothermometerDefined},
        {MenuArray::Gallery, 7, GalleryEnabled},
        {MenuArray::PHREEQE, 2, PhreeqcDatabaseRead},
        {MenuArray::Arrange, 3, None},
        {MenuArray::Help, 4, None},
    };
    const unsigned switches[] = {ListHasEntries, GeothermometerDefined, GalleryEnabled, PhreeqcDatabaseRead,
                                 SpreadsheetClosed};
    PlugEverything();
    OpenDatabase();
    for (const EnablingCase& c : cases) {
        SCOPED_TRACE(std::string(MenuArrayName(c.array)) + " " + std::to_string(c.index));
        // All switches on, then each one off in turn.
        for (unsigned s : switches) SetMenuCondition(s, true);
        EXPECT_TRUE(MenuItemEnabled(c.array, c.index));
        for (unsigned s : switches) {
            SetMenuCondition(s, false);
            EXPECT_EQ(MenuItemEnabled(c.array, c.index), (c.needs & s) == 0) << "switch " << s;
            SetMenuCondition(s, true);
        }
    }
}

TEST_F(MenuDispatch, AClosedDatabaseRunsNoDatabaseCommandEvenWithTheMenusShown) {
    std::vector<std::string> ran;
    PlugMenuCommand(MenuArray::Records, {4}, [&](int i) { ran.push_back("search " + std::to_string(i)); });
    PlugMenuCommand(MenuArray::File, {4}, [&](int i) { ran.push_back("save as " + std::to_string(i)); });
    PlugMenuCommand(MenuArray::File, {2}, [&](int i) { ran.push_back("open " + std::to_string(i)); });
    OpenDatabase();
    EXPECT_TRUE(mnu_Records_Click(4));
    // File > Close: the database is closed, whatever else was left shown.
    SetDatabaseOpen(false);
    EXPECT_FALSE(mnu_Records_Click(4));
    EXPECT_FALSE(mnu_File_Click(4));
    EXPECT_TRUE(mnu_File_Click(2));
    EXPECT_FALSE(mnu_File_Click(3));  // nothing plugged
    EXPECT_FALSE(mnu_Report_Click(99));
    EXPECT_EQ(ran, (std::vector<std::string>{"search 4", "open 2"}));
}

TEST_F(MenuDispatch, OneHandlerServesAWholeArrayAndHearsTheIndex) {
    std::vector<int> indexes;
    PlugMenuCommand(MenuArray::Selection, {1, 2, 3, 4, 5, 7, 8, 10}, [&](int i) { indexes.push_back(i); });
    OpenDatabase();
    SetMenuCondition(ListHasEntries, true);
    for (int i = 1; i <= 10; ++i) mnu_Selection_Click(i);
    EXPECT_EQ(indexes, (std::vector<int>{1, 2, 3, 4, 5, 7, 8, 10}));
}

TEST_F(MenuDispatch, AWindowsPlugsGoWithItButNotThoseThatReplacedThem) {
    std::string last;
    {
        CommandPlugs window(Shell().Commands);
        PlugMenuCommand(window, MenuArray::Help, {1, 2}, [&](int i) { last = "window " + std::to_string(i); });
        PlugMenuCommand(MenuArray::Help, {2}, [&](int i) { last = "later " + std::to_string(i); });
    }
    EXPECT_FALSE(Shell().Commands.Has("mnu_help", 1));
    ASSERT_TRUE(Shell().Commands.Run("mnu_help", 2));
    EXPECT_EQ(last, "later 2");

    // A window that outlives an emptied registry unplugs nothing that came after.
    auto window = std::make_unique<CommandPlugs>(Shell().Commands);
    PlugMenuCommand(*window, MenuArray::Help, {4}, [](int) {});
    ResetShellState();
    PlugMenuCommand(MenuArray::Help, {4}, [&](int) { last = "new"; });
    window.reset();
    EXPECT_TRUE(Shell().Commands.Run("mnu_help", 4));
    EXPECT_EQ(last, "new");
}

TEST_F(MenuDispatch, TheWindowsHearOfEveryChangeAndOnlyOfChanges) {
    int told = 0;
    int owner = 0;
    AddShellViewListener(&owner, [&] { ++told; });
    EnableGallery(false);
    EnableGallery(false);
    SetDatabaseOpen(true);
    PlugMenuCommand(MenuArray::File, {1}, [](int) {});
    EXPECT_EQ(told, 3);
    RemoveShellViewListener(&owner);
    EnableGallery(true);
    EXPECT_EQ(told, 3);
}

TEST_F(MenuDispatch, ACommandMayReplaceItselfWhileItRuns) {
    int runs = 0;
    PlugMenuCommand(MenuArray::File, {1}, [&](int) {
        ++runs;
        Shell().Commands.Plug("mnu_File", 1, [&](int) { runs += 10; });
    });
    EXPECT_TRUE(mnu_File_Click(1));
    EXPECT_TRUE(mnu_File_Click(1));
    EXPECT_EQ(runs, 11);
}

}  // namespace
}  // namespace tembrel
