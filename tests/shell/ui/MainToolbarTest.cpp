// The main toolbar and the status bar on the screen: the button set follows the kind of the
// active child window, each button is usable only when what it runs is there, clicks reach the
// right window, and long operations show their stage and gauge at once.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStatusBar>

#include "Screenshot.h"
#include "TempFolder.h"
#include "TestChildWindow.h"
#include "platform/ui/QtUserInterface.h"
#include "platform/ui/Twips.h"
#include "shell/MenuDispatch.h"
#include "shell/Toolbar.h"
#include "shell/ui/MainToolbar.h"
#include "shell/ui/ToolbarIcons.h"
#include "shell/ui/frmMainMDI.h"

namespace tembrel {
namespace {

using testing::FreshShell;
using testing::TestChildWindow;

struct MainToolbarTest : ::testing::Test {
    FreshShell fresh;
    frmMainMDI window;

    void SetUp() override {
        window.show();
        QApplication::processEvents();
    }
    QAction* button(const char* key) const { return window.toolbar()->Button(key); }
    QStringList enabledKeys() const {
        QStringList keys;
        for (const QString& key : window.toolbar()->Keys())
            if (!key.isEmpty() && button(key.toLatin1())->isEnabled()) keys << key;
        return keys;
    }
    TestChildWindow* child(ToolbarSet kind, const QString& title = "child") {
        auto* c = new TestChildWindow(kind, title);
        c->ShowIn(*window.mdiArea());
        return c;
    }
};

// The keys of a set as the table gives them, "" for a separator.
QStringList keysOf(int set) {
    QStringList keys;
    for (const ToolbarButtonSpec& b : ToolbarButtonSpecs(set)) keys << QString::fromLatin1(b.Key.data(), b.Key.size());
    return keys;
}

TEST_F(MainToolbarTest, TheSetFollowsTheKindOfTheActiveChildWindow) {
    EXPECT_EQ(window.CurrentToolbar(), 1);
    EXPECT_EQ(window.toolbar()->Keys(), keysOf(1));
    std::vector<QMdiSubWindow*> frames;
    for (int kind = 1; kind <= 7; ++kind) {
        frames.push_back(child(static_cast<ToolbarSet>(kind))->ShowIn(*window.mdiArea()));
        EXPECT_EQ(window.CurrentToolbar(), kind);
        EXPECT_EQ(window.toolbar()->Keys(), keysOf(kind)) << "set " << kind;
    }
    window.mdiArea()->setActiveSubWindow(frames[2]);
    EXPECT_EQ(window.CurrentToolbar(), 3);
    // Another kind of window leaves the set as it was; a closed window restores nothing.
    window.mdiArea()->addSubWindow(new QWidget)->show();
    QApplication::processEvents();
    EXPECT_EQ(window.CurrentToolbar(), 3);
    window.mdiArea()->setActiveSubWindow(frames[4]);
    frames[4]->close();
    QApplication::processEvents();
    EXPECT_NE(window.CurrentToolbar(), 0);
    window.SetCurrentToolbar(6);
    EXPECT_EQ(window.toolbar()->Keys(), keysOf(6));
}

TEST_F(MainToolbarTest, EveryPictureIsDrawn) {
    for (int picture = 1; picture <= ButtonPictureCount; ++picture) {
        QImage image = ToolbarPicture(picture).pixmap(20, 20).toImage();
        ASSERT_FALSE(image.isNull()) << picture;
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) > 0;
        EXPECT_GT(inked, 40) << picture;
    }
    EXPECT_TRUE(ToolbarPicture(0).isNull());
    EXPECT_TRUE(ToolbarPicture(26).isNull());
}

// A disabled button looks disabled: its picture is greyed, not the usable one in full colour.
TEST_F(MainToolbarTest, EveryPictureHasADisabledLook) {
    auto colourfulness = [](const QImage& image) {
        int most = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = QColor::fromRgba(image.pixel(x, y));
                if (c.alpha() > 128) most = std::max(most, c.hsvSaturation());
            }
        return most;
    };
    for (int picture = 1; picture <= ButtonPictureCount; ++picture) {
        const QIcon icon = ToolbarPicture(picture);
        const QImage normal = icon.pixmap(QSize(20, 20), 1.0, QIcon::Normal).toImage();
        const QImage disabled = icon.pixmap(QSize(20, 20), 1.0, QIcon::Disabled).toImage();
        EXPECT_NE(normal, disabled) << picture;
        EXPECT_LE(colourfulness(disabled), std::max(40, colourfulness(normal) / 3)) << picture;
    }
}

TEST_F(MainToolbarTest, TheRecordListButtonsWorkOnAnOpenDatabaseOnly) {
    std::vector<int> ran;
    PlugMenuCommand(MenuArray::File, {1, 2, 4}, [&](int i) { ran.push_back(i); });
    PlugMenuCommand(MenuArray::Records, {4}, [&](int i) { ran.push_back(100 + i); });
    window.SetCurrentToolbar(1);
    EXPECT_EQ(enabledKeys(), (QStringList{"new", "open"}));

    SetDatabaseOpen(true);
    EnableMainMenus(true);
    window.SetCurrentToolbar(1);
    EXPECT_EQ(enabledKeys(), (QStringList{"new", "open", "save", "find"}));
    button("find")->trigger();
    button("save")->trigger();
    EXPECT_EQ(ran, (std::vector<int>{104, 4}));

    // File > Close: the database closed, the toolbar off, "open" and "new" on again.
    SetDatabaseOpen(false);
    EnableMainMenus(false);
    EnableToolbar(false);
    SetToolbarButtonEnabled("open", true);
    SetToolbarButtonEnabled("new", true);
    EXPECT_EQ(enabledKeys(), (QStringList{"new", "open"}));
    // Nothing brings the database buttons back while no database is open.
    EnableToolbar(true);
    window.SetCurrentToolbar(1);
    EXPECT_EQ(enabledKeys(), (QStringList{"new", "open"}));
    window.tlbMain_ButtonClick("find");
    window.tlbMain_ButtonClick("save");
    EXPECT_EQ(ran, (std::vector<int>{104, 4}));
}

TEST_F(MainToolbarTest, EnableToolbarSwitchesTheButtonsOfTheShownSet) {
    TestChildWindow* preview = child(ToolbarSet::Preview);
    preview->Plug("frmPrinterOptions.SaveConfig", {0});
    preview->Plug("frmPreview.mnuFile", {3, 6});
    EXPECT_EQ(enabledKeys(), (QStringList{"save", "print", "export"}));
    EnableToolbar(false);
    EXPECT_EQ(enabledKeys(), QStringList{});
    EnableToolbar(true);
    button("export")->trigger();
    button("print")->trigger();
    EXPECT_EQ(preview->ran, (std::vector<std::string>{"frmPreview.mnuFile 3", "frmPreview.mnuFile 6"}));
}

TEST_F(MainToolbarTest, ChildButtonsRunTheActiveWindowsMenuCommandsByIndex) {
    TestChildWindow* sheet = child(ToolbarSet::Spreadsheet);
    sheet->Plug("Edit", {1, 2, 3});
    sheet->Plug("Unit", {2});
    // "copy" and "cut" wait for a grid selection; "paste" for something cut or copied.
    EXPECT_EQ(enabledKeys(), QStringList{"mmolpl"});
    EXPECT_TRUE(button("mgpl")->isChecked());
    SetToolbarButtonEnabled("copy", true);
    button("copy")->trigger();
    EXPECT_EQ(sheet->ran, std::vector<std::string>{"Edit 2"});
    EXPECT_EQ(enabledKeys(), (QStringList{"copy", "paste", "mmolpl"}));
    // The spreadsheet keeps the unit buttons in line with its unit.
    button("mmolpl")->trigger();
    EXPECT_FALSE(button("mmolpl")->isChecked());
    SetToolbarButtonValue("mgpl", 0);
    SetToolbarButtonValue("mmolpl", 1);
    EXPECT_TRUE(button("mmolpl")->isChecked());
    EXPECT_FALSE(button("mgpl")->isChecked());
    EXPECT_EQ(sheet->ran, (std::vector<std::string>{"Edit 2", "Unit 2"}));
}

TEST_F(MainToolbarTest, GraphButtonsCloseTheGraphAndShowTheInfoWindow) {
    int hidden = 0;
    QObject::connect(&window, &frmMainMDI::InfoWindowHidden, [&] { ++hidden; });
    child(ToolbarSet::GraphWindow, "Piper");
    button("show_info")->trigger();
    EXPECT_TRUE(button("show_info")->isChecked());
    EXPECT_TRUE(Shell().InfoWindowShown);
    button("show_info")->trigger();
    EXPECT_FALSE(button("show_info")->isChecked());
    EXPECT_EQ(hidden, 1);

    button("delete")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(window.mdiArea()->subWindowList().isEmpty());
    // With the graph gone, the buttons that act on it can no longer be used.
    EXPECT_FALSE(button("delete")->isEnabled());
}

TEST_F(MainToolbarTest, TextButtonsCutAndCopyTheFocusedTextAndThenAllowPaste) {
    TestChildWindow* text = child(ToolbarSet::TextWindow, "UNTITLED.TXT");
    text->editor->setPlainText("Ca 42.1");
    text->editor->selectAll();
    text->editor->setFocus();
    QApplication::clipboard()->clear();
    EXPECT_FALSE(button("paste")->isEnabled());
    button("copy")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "Ca 42.1");
    EXPECT_TRUE(button("paste")->isEnabled());
    EXPECT_FALSE(button("find")->isEnabled());
    text->Plug("Find", {0});
    button("find")->trigger();
    EXPECT_EQ(text->ran, std::vector<std::string>{"Find 0"});
}

TEST_F(MainToolbarTest, TheGaugeFillsStatusPanelTwoAndShowsAtOnce) {
    QtUserInterface qtui;
    qtui.Attach(&window, window.stagePanel(), window.gauge());
    QWidget* panel = window.gaugePanel();
    QRect gauge = window.gauge()->geometry();
    int mx = TwipsToPixelsX(30, panel);
    int my = TwipsToPixelsY(30, panel);
    EXPECT_EQ(gauge, panel->rect().adjusted(mx, my, -mx, -my));
    EXPECT_EQ(window.gauge()->minimum(), 0);
    EXPECT_EQ(window.gauge()->maximum(), 100);
    EXPECT_FALSE(window.gauge()->isVisible());

    // No event is processed in between, as in a long operation.
    qtui.ProgressStage("Reading records...");
    EXPECT_EQ(window.stagePanel()->text(), "Reading records...");
    EXPECT_TRUE(window.gauge()->isVisible());
    EXPECT_EQ(window.gauge()->geometry(), gauge);
    EXPECT_EQ(window.gauge()->value(), 0);
    qtui.ProgressValue(40);
    EXPECT_EQ(window.gauge()->value(), 40);
    qtui.ProgressDone();
    EXPECT_EQ(window.stagePanel()->text(), "");
    EXPECT_EQ(window.gauge()->value(), 0);
    EXPECT_FALSE(window.gauge()->isVisible());
}

TEST_F(MainToolbarTest, WithEveryCommandThereEveryRecordListButtonIsUsable) {
    // A database open and every record-list command there, as the finished program has them.
    SetMenuCondition(menu_condition::StartupFinished, true);
    SetDatabaseOpen(true);
    EnableMainMenus(true);
    SetMenuCondition(menu_condition::ListHasEntries, true);
    PlugMenuCommand(MenuArray::File, {1, 2, 4}, [](int) {});
    PlugMenuCommand(MenuArray::Records, {4, 7}, [](int) {});
    PlugMenuCommand(MenuArray::Report, {1}, [](int) {});
    PlugMenuCommand(MenuArray::Selection, {1, 2, 3, 4, 5, 10}, [](int) {});
    auto* list = new TestChildWindow(ToolbarSet::RecordList, "WELLS.QX3 - 42 active records");
    list->editor->setPlainText("Spring 1        Valley      12.04.1998\nWell 7          Plain       03.06.2001");
    QMdiSubWindow* frame = list->ShowIn(*window.mdiArea());
    frame->setGeometry(10, 10, 460, 320);
    window.setWindowTitle("Tembrel - /data/WELLS.QX3");
    window.resize(900, 560);
    QApplication::processEvents();
    ASSERT_EQ(window.CurrentToolbar(), 1);
    EXPECT_EQ(enabledKeys(), keysOf(1).filter(QRegularExpression(".+")));

    testing::TempFolder folder;
    testing::SaveScreenshot(window, folder, "main-window.png");
}

}  // namespace
}  // namespace tembrel
