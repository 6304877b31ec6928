// The option dialogs as the shell opens them: the gallery with its checks, the refusal of a
// second dialog, and Edit > Axes of a graph window; with stand-in dialogs that note what is done
// to them.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "GraphLinkDoubles.h"
#include "ScriptedUserInterface.h"
#include "database/ProgramMode.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "graph/GraphTables.h"
#include "graph/OptionDialogs.h"
#include "records/ListBox.h"
#include "shell/MenuDispatch.h"
#include "shell/OptionWindows.h"
#include "shell/ShellState.h"

namespace tembrel {
namespace {

using testing::CountedPrintOptions;
using testing::NotedDialog;

class OptionWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetAll();
        Settings().CurrentSettings.SchoellerParamCount = 4;
        ListLines(12);
        Select(3);
        SetDatabaseOpen(true);
        EnableMainMenus(true);
        SetMenuCondition(menu_condition::GeothermometerDefined, true);
    }
    void TearDown() override { resetAll(); }
    static void resetAll() {
        ResetShellState();
        ResetRecordsState();
        ResetListBox();
        ResetGraphTables();
        ResetGraphMode();
        ResetSettingsState();
    }
    static void ListLines(int lines) {
        Records().ListOrder.resize(static_cast<std::size_t>(lines) + 1);
        std::iota(Records().ListOrder.begin(), Records().ListOrder.end(), 0);
        Records().RecordTable.Resize(lines);
        ListBox().Selected.assign(static_cast<std::size_t>(lines) + 1, 0);
    }
    static void Select(int lines) {
        std::fill(ListBox().Selected.begin(), ListBox().Selected.end(), 0);
        for (int p = 1; p <= lines; ++p) ListBox().Selected[static_cast<std::size_t>(p)] = 1;
    }
    void RegisterAll() {
        for (const std::string& form : OptionDialogForms())
            OptionDialogs().Register(form, std::make_unique<NotedDialog>(form, log));
    }
    bool GalleryUsable(int index) const { return MenuItemEnabled(MenuArray::Gallery, index); }
    // Runs the gallery item, then forgets its dialog's state by closing it unnoted.
    std::vector<std::string> Run(int index) {
        log.clear();
        ui->messages.clear();
        mnu_Gallery_Click(index);
        std::vector<std::string> ran = log;
        for (const std::string& form : OptionDialogForms())
            if (OptionDialog* d = OptionDialogs().Find(form); d && d->Loaded()) d->Close();
        GraphMode() = "";
        return ran;
    }

    testing::ScopedScriptedUI ui;
    OptionDialogsScope dialogs;
    std::vector<std::string> log;
};

TEST_F(OptionWindowsTest, GalleryItemsWithoutARegisteredDialogAreDisabled) {
    PlugGalleryItems();
    for (int i = 1; i <= 13; ++i) EXPECT_FALSE(GalleryUsable(i)) << i;
    OptionDialogs().Register("frmScatterParams", std::make_unique<NotedDialog>("frmScatterParams", log));
    EXPECT_TRUE(GalleryUsable(9));
    EXPECT_FALSE(GalleryUsable(3));
    OptionDialogs().Register("frmScatterParams", nullptr);
    EXPECT_FALSE(GalleryUsable(9));
}

TEST_F(OptionWindowsTest, EachGalleryItemOpensItsDialogOnceForANewGraph) {
    RegisterAll();
    PlugGalleryItems();
    const std::vector<std::string> expected = {
        "open frmPiperParams 0 DUROVNEW", "open frmThermometerParams 0 NEW", "open frmHistoParams 0 NEW",
        "open frmLLParams 0 NEW",         "open frmMapParams 0 NEW",         "open frmPieParams 0 NEW",
        "open frmPiperParams 0 PIPERNEW", "open frmRadialParams 0 NEW",      "open frmScatterParams 0 NEW",
        "open frmSchoellerParams 0 NEW",  "open frmStiffParams 0 NEW",       "open frmTernaryForm 0 NEW",
        "open frmTimeSerieParams 0 NEW"};
    for (int i = 1; i <= 13; ++i) {
        ASSERT_TRUE(GalleryUsable(i)) << i;
        EXPECT_EQ(Run(i), std::vector<std::string>{expected[static_cast<std::size_t>(i - 1)]}) << i;
    }
    EXPECT_TRUE(ui->messages.empty());

    // An open dialog of the same type is closed and opened afresh.
    OptionDialogs().Find("frmHistoParams")->Open(0);
    log.clear();
    mnu_Gallery_Click(3);
    EXPECT_EQ(log, (std::vector<std::string>{"close frmHistoParams", "open frmHistoParams 0 NEW"}));
}

TEST_F(OptionWindowsTest, PieSchoellerAndTheOneSampleDiagramsCheckFirst) {
    RegisterAll();
    PlugGalleryItems();
    Settings().CurrentSettings.SchoellerParamCount = 1;
    EXPECT_TRUE(Run(6).empty());
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"Increase number of pie elements in Settings"});
    EXPECT_TRUE(Run(10).empty());
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"Increase number of Schoeller elements in Settings"});
    EXPECT_EQ(GraphMode(), "") << "a refused item leaves no mode behind";

    Settings().CurrentSettings.SchoellerParamCount = 2;
    for (int item : {6, 8, 11}) {
        Select(0);
        EXPECT_TRUE(Run(item).empty()) << item;
        EXPECT_EQ(ui->texts(), std::vector<std::string>{"No records selected"}) << item;
        Select(11);
        EXPECT_TRUE(Run(item).empty()) << item;
        ASSERT_EQ(ui->messages.size(), 1u) << item;
        EXPECT_NE(ui->messages[0].text.find("records have been selected"), std::string::npos) << ui->messages[0].text;
        Select(10);
        EXPECT_EQ(Run(item).size(), 1u) << item;
    }
    EXPECT_EQ(Run(10).size(), 1u) << "two Schoeller elements are enough";
}

TEST_F(OptionWindowsTest, EditAxesOpensTheGraphsDialogUnlessAnotherIsOpen) {
    RegisterAll();
    graphTables().ResizeSlots(2, 4);
    graphTables().GraphStates[1].DiagramType = "DUROV";
    graphTables().GraphStates[2].DiagramType = "TIME";
    EXPECT_TRUE(CheckOptionWindowOpen());
    EXPECT_TRUE(ui->messages.empty());

    OpenGraphOptions(1);
    EXPECT_EQ(log, std::vector<std::string>{"open frmPiperParams 1 DUROV"});
    log.clear();
    OpenGraphOptions(2);
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text,
              "A Graphics Options window is already open. Please close it before opening another one");
    EXPECT_EQ(ui->messages[0].style & mb::IconMask, mb::Information);
    EXPECT_FALSE(CheckOptionWindowOpen());

    // The Piper dialog, when it closes, leaves no mode behind.
    OptionDialogs().CloseAll();
    GraphMode() = "";
    log.clear();
    OpenGraphOptions(2);
    EXPECT_EQ(log, std::vector<std::string>{"open frmTimeSerieParams 2 "});
    EXPECT_TRUE(GraphOptionsAvailable(2));
    OptionDialogs().Register("frmTimeSerieParams", nullptr);
    EXPECT_FALSE(GraphOptionsAvailable(2));
}

}  // namespace
}  // namespace tembrel
