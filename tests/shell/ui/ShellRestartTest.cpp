// Two or three "starts" of the program against one settings file in a temporary folder: what
// the shell stores at one start is what the next start shows.
#include <gtest/gtest.h>
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "ProgramTestSupport.h"
#include "TempFolder.h"
#include "TestChildWindow.h"
#include "platform/ui/QtSettingsStore.h"
#include "platform/ui/Twips.h"
#include "shell/MenuDispatch.h"
#include "shell/RecentFileList.h"
#include "shell/ShellState.h"
#include "shell/ui/RecentFilesMenu.h"
#include "shell/ui/frmMainMDI.h"
#include "window/ui/WindowPositions.h"

namespace tembrel {
namespace {

// One run of the program: its settings store installed, the main window up, the recent files
// read into the File menu as start-up does.
class Start : testing::FreshShell {
public:
    explicit Start(const testing::TempFolder& folder)
        : store_(std::make_unique<QtSettingsStore>(QString::fromStdString(folder.file("Tembrel.ini")))) {
        window.show();
        LoadRecentFileList();
        window.recentFiles()->Refresh();
    }

    // A child window of the main window, as the spreadsheet is.
    QWidget* child() {
        auto* content = new QWidget;
        window.mdiArea()->addSubWindow(content)->show();
        return content;
    }
    QStringList visibleFileItems() const { return testing::VisibleItems(*window.fileMenu()); }

    frmMainMDI window;

private:
    SettingsStoreSlot::Scope<> store_;
};

TEST(ShellRestart, AFirstRunShowsNoRecentFileAndTheDefaultPositions) {
    testing::TempFolder folder;
    Start start(folder);
    EXPECT_EQ(start.visibleFileItems(), (QStringList{"&New", "&Open", "-", "&Exit"}));
    QWidget* table = start.child();
    GetFormPosition("table", *table);
    QWidget* frame = table->parentWidget();
    EXPECT_EQ(frame->geometry(), QRect(TwipsToPixelsX(100, frame), TwipsToPixelsY(100, frame),
                                       TwipsToPixelsX(6500, frame), TwipsToPixelsY(4000, frame)));
}

TEST(ShellRestart, PositionsAndRecentFilesComeBackAtTheNextStart) {
    testing::TempFolder folder;
    {
        Start first(folder);
        QWidget* table = first.child();
        GetFormPosition("table", *table);
        table->parentWidget()->setGeometry(40, 30, 500, 300);
        SaveFormPosition("table", *table);
        QWidget* text = first.child();
        text->parentWidget()->setGeometry(10, 20, 200, 100);
        SaveFormPosition("text", *text);
        // File > Open of two databases, one after the other.
        SaveRecentFileList("/data/SPRINGS.QX3");
        LoadRecentFileList();
        SaveRecentFileList("/data/WELLS.QX3");
    }
    Start second(folder);
    EXPECT_EQ(second.visibleFileItems(),
              (QStringList{"&New", "&Open", "-", "&1 WELLS.QX3", "&2 SPRINGS.QX3", "-", "&Exit"}));
    QWidget* table = second.child();
    GetFormPosition("table", *table);
    EXPECT_EQ(table->parentWidget()->geometry(), QRect(40, 30, 500, 300));
    // Text windows store their place but are never placed from it.
    QWidget* text = second.child();
    QRect before = text->parentWidget()->geometry();
    GetFormPosition("text", *text);
    EXPECT_EQ(text->parentWidget()->geometry(), before);
}

TEST(ShellRestart, AMinimisedWindowLeavesItsStoredPositionAlone) {
    testing::TempFolder folder;
    {
        Start first(folder);
        QWidget* table = first.child();
        table->parentWidget()->setGeometry(40, 30, 500, 300);
        SaveFormPosition("table", *table);
        table->parentWidget()->showMinimized();
        SaveFormPosition("table", *table);
    }
    Start second(folder);
    QWidget* table = second.child();
    GetFormPosition("table", *table);
    EXPECT_EQ(table->parentWidget()->geometry(), QRect(40, 30, 500, 300));
}

TEST(ShellRestart, StartsWithoutADatabaseNeverWipeTheRecentFiles) {
    testing::TempFolder folder;
    {
        Start first(folder);
        SaveRecentFileList("/data/WELLS.QX3");
    }
    for (int run = 0; run < 2; ++run) {
        // Started, the open dialog cancelled, then exited: nothing was open.
        Start start(folder);
        SaveRecentFileList("");
    }
    {
        // Opening failed and the untitled fallback was open at exit.
        Start start(folder);
        SaveRecentFileList("/home/user/.local/share/Tembrel/Untitled.QX3");
    }
    Start last(folder);
    EXPECT_EQ(last.visibleFileItems(), (QStringList{"&New", "&Open", "-", "&1 WELLS.QX3", "-", "&Exit"}));
}

TEST(ShellRestart, ARecentItemRunsTheFileCommandOfItsIndex) {
    testing::TempFolder folder;
    {
        Start first(folder);
        SaveRecentFileList("/data/A.QX3");
        LoadRecentFileList();
        SaveRecentFileList("/data/B.QX3");
    }
    Start second(folder);
    int chosen = 0;
    // The main window's own command opens the database; here a stand-in notes the index.
    PlugMenuCommand(MenuArray::File, {13, 14, 15, 16}, [&](int index) { chosen = index; });
    ASSERT_TRUE(second.window.recentFiles()->Item(2)->isEnabled());
    second.window.recentFiles()->Item(2)->trigger();
    EXPECT_EQ(chosen, 14);
    EXPECT_EQ(Shell().RecentFiles[1], "/data/A.QX3");
}

}  // namespace
}  // namespace tembrel
