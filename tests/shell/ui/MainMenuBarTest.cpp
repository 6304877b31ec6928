// The main window's menu bar on the screen: every caption and shortcut, what is shown and
// enabled with and without a database, and the menus of the active child window taking the
// bar's place.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "ProgramTestSupport.h"
#include "TestChildWindow.h"
#include "shell/MenuDispatch.h"
#include "shell/ShellState.h"
#include "shell/ui/MainMenuBar.h"
#include "shell/ui/frmMainMDI.h"
#include "window/ui/WindowListMenu.h"

namespace tembrel {
namespace {

using testing::FreshShell;
using testing::TestChildWindow;

// Fixture of the menu bar tests. The shell state is declared before the window, so it exists when
// the window is built and is destroyed after it. Tests change that state through free functions
// such as SetDatabaseOpen and PlugMenuCommand, then read the result from the window's own actions.
struct MainMenus : ::testing::Test {
    FreshShell fresh;
    frmMainMDI window;

    void SetUp() override {
        window.show();
        // Key events go to the application's focus widget, which needs an active window; the
        // events are processed here so that showing and activating have taken effect before a test
        // starts.
        window.activateWindow();
        QApplication::processEvents();
    }
    // What a start-up that opened a database leaves.
    static void OpenDatabase() {
        // This condition alone enables Window and Help; the next two calls bring in the database
        // menus, and passing false to both takes them away again.
        SetMenuCondition(menu_condition::StartupFinished, true);
        SetDatabaseOpen(true);
        EnableMainMenus(true);
    }
    // The captions of the menus the bar shows.
    QStringList bar() const { return testing::VisibleItems(*window.menuBar()); }
    // The index is the item's number within its array, not its place in the menu: File has an item
    // 18 although it lists 13 entries, separators included.
    QAction* item(MenuArray array, int index) const { return window.menus()->Item(array, index); }
    // Sends a key to the focused widget of the main window, as typing it does.
    void type(int key, Qt::KeyboardModifiers modifiers) {
        // Without a focused widget the window itself gets the key. sendEvent delivers before it
        // returns, so a test can check its counters straight after typing.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(target, &release);
    }
};

// An item array's items in menu order: "caption<TAB>shortcut", "-" for a separator.
QStringList itemsOf(const MainMenuBar& menus, MenuArray array) {
    QStringList items;
    // The bracket closes the array name, so a name that merely begins with this one does not
    // match. The size is passed along, so the name need not be null-terminated.
    const QString prefix = QString::fromLatin1(MenuArrayName(array).data(), MenuArrayName(array).size()) + "(";
    for (QAction* a : menus.Menu(array)->actions()) {
        // Actions that carry another array's name, or none, are left out of the list.
        if (!a->objectName().startsWith(prefix)) continue;
        QString shortcut = a->shortcut().toString();
        // Search with its shortcut becomes "&Search<TAB>Ctrl+F", while an item without a shortcut
        // gives its caption alone.
        items << (a->isSeparator() ? QString("-") : shortcut.isEmpty() ? a->text() : a->text() + "\t" + shortcut);
    }
    return items;
}

TEST_F(MainMenus, EveryMenuHoldsItsItemsWithTheirCaptionsAndShortcuts) {
    struct Expected {
        MenuArray array;
        QStringList items;
    };
    const Expected expected[] = {
        {MenuArray::File,
         {"&New", "&Open", "&Close", "&Save as", "-", "&Import ASCII", "E&xport ASCII", "-", "P&rinter Setup",
          "Pre&ferences", "Co&mpress Database", "-", "&Exit"}},
        {MenuArray::Records,
         {"&New", "&Edit", "&View as spreadsheet", "&Search\tCtrl+F", "-", "&Copy", "&Delete", "&Undelete", "-",
          "Representative"}},
        {MenuArray::Rep, {"&on\tCtrl+I", "o&ff\tCtrl+J"}},
        {MenuArray::Selection,
         {"&Show All\tCtrl+A", "Omit &all", "&Invert\tCtrl+R", "&Omit selected\tCtrl+O", "O&mit not selected\tCtrl+N",
          "-", "Sa&ve", "O&pen", "-", "Assign Symbol"}},
        {MenuArray::Report,
         {"&Compare", "C&orrelation Matrix", "Geo&thermometers", "&Mix Samples", "&Statistics", "&General", "&Isotopes",
          "&Drinking Water Regulations", "-", "List of headers", "Data", "-", "Periodic Table", "Minerals"}},
        {MenuArray::Graphics, {"&Open Configuration", "&New", "Define Symbol or Line", "Close all Graph Windows"}},
        {MenuArray::Gallery,
         {"Durov", "Geothermometer", "Histogram", "Langelier-Ludwig", "Map", "Pie", "Piper", "Radial", "Scatter",
          "Schoeller", "Stiff", "Ternary", "Time Series"}},
        {MenuArray::PHREEQE, {"&Import PHREEQC Results", "&Create PHREEQC Input File"}},
        {MenuArray::Arrange, {"Tile &Horizontal", "Tile &Vertical", "&Cascade", "&Arrange Icons"}},
        {MenuArray::Help, {"&Contents", "&Using Help", "-", "&About"}},
    };
    // Reads the titles from the actions, hidden ones included, so all eight are expected although
    // no database is open; bar() would give just the visible ones.
    QStringList top;
    for (QAction* a : window.menuBar()->actions()) top << a->text();
    EXPECT_EQ(
        top, (QStringList{"&File", "&Records", "&Selection", "Re&ports", "&Graphics", "PHREE&QC", "&Window", "&Help"}));
    for (const Expected& e : expected) EXPECT_EQ(itemsOf(*window.menus(), e.array), e.items) << MenuArrayName(e.array);
    // The two submenus are compared by pointer: the parent item must open the very menu whose
    // items were checked above.
    EXPECT_EQ(item(MenuArray::Records, 10)->menu(), window.menus()->Menu(MenuArray::Rep));
    EXPECT_EQ(item(MenuArray::Graphics, 2)->menu(), window.menus()->Menu(MenuArray::Gallery));
}

TEST_F(MainMenus, StartUpShowsFileAloneUsableUntilItHasFinished) {
    // Shown and enabled are separate: Window and Help are on the bar here, yet items 7 and 8 of
    // the Main array are still disabled.
    EXPECT_EQ(bar(), (QStringList{"&File", "&Window", "&Help"}));
    EXPECT_FALSE(item(MenuArray::Main, 7)->isEnabled());
    EXPECT_FALSE(item(MenuArray::Main, 8)->isEnabled());
    EXPECT_TRUE(item(MenuArray::File, 1)->isEnabled());
    EXPECT_TRUE(item(MenuArray::File, 18)->isEnabled());
    EXPECT_FALSE(item(MenuArray::File, 3)->isVisible());

    SetMenuCondition(menu_condition::StartupFinished, true);
    EXPECT_TRUE(item(MenuArray::Main, 7)->isEnabled());
    EXPECT_TRUE(item(MenuArray::Arrange, 1)->isEnabled());
    EXPECT_TRUE(item(MenuArray::Help, 4)->isEnabled());
}

TEST_F(MainMenus, ADatabaseShowsAllEightMenusAndEnablesWhatHasACommand) {
    OpenDatabase();
    EXPECT_EQ(bar(), (QStringList{"&File", "&Records", "&Selection", "Re&ports", "&Graphics", "PHREE&QC", "&Window",
                                  "&Help"}));
    EXPECT_TRUE(item(MenuArray::File, 11)->isVisible());
    // An open database is not enough to enable an item; it stays grey until a command is plugged
    // into it.
    EXPECT_FALSE(item(MenuArray::Records, 4)->isEnabled());

    int searches = 0;
    // The handler keeps a reference to the local counter, so it may run only while this test body
    // does.
    PlugMenuCommand(MenuArray::Records, {4}, [&](int) { ++searches; });
    // An empty handler will do, since having a command is what enables the item.
    PlugMenuCommand(MenuArray::Gallery, {7}, [](int) {});
    EXPECT_TRUE(item(MenuArray::Records, 4)->isEnabled());
    EXPECT_TRUE(item(MenuArray::Gallery, 7)->isEnabled());
    // The gallery has a switch of its own, which disables an item even when its command is plugged
    // in.
    EnableGallery(false);
    EXPECT_FALSE(item(MenuArray::Gallery, 7)->isEnabled());

    type(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(searches, 1);
    item(MenuArray::Records, 4)->trigger();
    EXPECT_EQ(searches, 2);

    // File > Close: the database menus go, and with them the command and its shortcut.
    SetDatabaseOpen(false);
    // The search command is still plugged in, so the item is disabled by the closed database, and
    // the count must stay at 2 after Ctrl+F.
    EnableMainMenus(false);
    EXPECT_EQ(bar(), (QStringList{"&File", "&Window", "&Help"}));
    EXPECT_FALSE(item(MenuArray::Records, 4)->isEnabled());
    type(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(searches, 2);
}

TEST_F(MainMenus, TheActiveChildsMenusTakeTheBarsPlaceWhileItIsActive) {
    OpenDatabase();
    int showAll = 0;
    PlugMenuCommand(MenuArray::Selection, {1}, [&](int) { ++showAll; });

    auto* graph = new TestChildWindow(ToolbarSet::GraphWindow, "Piper");
    graph->AddMenu("&File", {"&Display Graph Data"});
    // Ctrl+A is deliberately also the shortcut of Show All in the main Selection menu, so the key
    // shows which set of menus is in force.
    graph->AddMenu("&Edit", {"&Copy Graph\tCtrl+C", "&Axes\tCtrl+X", "&Symbol or Line\tCtrl+A"});
    // Plugs the third Edit item, named without the ampersand of its title; running it is recorded
    // as "Edit 3".
    graph->Plug("Edit", {3});
    QMdiSubWindow* graphFrame = graph->ShowIn(*window.mdiArea());
    EXPECT_EQ(bar(), (QStringList{"&File", "&Edit"}));
    EXPECT_EQ(window.menus()->ShownMenus(), graph->ChildMenus());

    // Ctrl+A is the graph's "Symbol or Line" now, not the main window's "Show All".
    graph->setFocus();
    type(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(graph->ran, std::vector<std::string>{"Edit 3"});
    EXPECT_EQ(showAll, 0);

    // A child without menus of its own keeps the main menus.
    auto* list = new TestChildWindow(ToolbarSet::RecordList, "Records");
    list->ShowIn(*window.mdiArea());
    // Showing the list makes it the active child, so the eight main menus are back and Ctrl+A
    // raises showAll from 0 to 1.
    EXPECT_EQ(bar().size(), 8);
    list->setFocus();
    type(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(showAll, 1);

    // Back to the graph, then the graph closes: the main menus return.
    window.mdiArea()->setActiveSubWindow(graphFrame);
    EXPECT_EQ(bar(), (QStringList{"&File", "&Edit"}));
    graphFrame->close();
    // Lets events left pending by the close run before the bar is read; the remaining child has no
    // menus.
    QApplication::processEvents();
    EXPECT_EQ(bar().size(), 8);
}

TEST_F(MainMenus, TheWindowMenuListsTheOpenChildWindowsAndActivatesTheChosenOne) {
    auto* first = new TestChildWindow(ToolbarSet::TextWindow, "UNTITLED.TXT");
    auto* second = new TestChildWindow(ToolbarSet::GraphWindow, "Scatter");
    first->ShowIn(*window.mdiArea());
    second->ShowIn(*window.mdiArea());
    QMenu* menu = window.windowMenu();
    auto* list = menu->findChild<WindowListMenu*>();
    // Stops the test here, because the pointer is dereferenced on the next line.
    ASSERT_NE(list, nullptr);
    // The menu is never opened in this test, so the list is brought up to date by hand.
    list->Refresh();
    QStringList entries;
    // The active window's entry is checked and gets " *"; that is Scatter, the last one shown.
    for (QAction* a : list->Entries()) entries << (a->isSeparator() ? "-" : a->text() + (a->isChecked() ? " *" : ""));
    EXPECT_EQ(entries, (QStringList{"-", "&1 UNTITLED.TXT", "&2 Scatter *"}));
    // Entry 0 is the separator, so entry 1 is the first window.
    list->Entries()[1]->trigger();
    EXPECT_EQ(window.mdiArea()->activeSubWindow()->widget(), first);
    // Opening the menu again lists the windows afresh, not twice.
    list->Refresh();
    // Three again: the separator and two windows. Entries added on top of the old ones would make
    // six.
    EXPECT_EQ(list->Entries().size(), 3);
}

}  // namespace
}  // namespace tembrel
