#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>

#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "database/ProgramMode.h"
#include "platform/ui/EditClipboard.h"
#include "shell/ShellState.h"
#include "shell/ui/WindowTables.h"
#include "shell/ui/frmAboutBox.h"
#include "shell/ui/frmMainMDI.h"
#include "window/ui/HelpWindow.h"
#include "window/ui/WindowCentering.h"
#include "workspace/ui/frmCreateDatabase.h"

namespace tembrel {
namespace {

struct MainWithChildren : ::testing::Test {
    frmMainMDI window;
    std::vector<QMdiSubWindow*> children;
    void SetUp() override {
        window.resize(1000, 700);
        window.show();
        for (int i = 0; i < 3; ++i) {
            children.push_back(window.mdiArea()->addSubWindow(new QWidget));
            children.back()->setGeometry(5 * i, 5 * i, 100, 80);
            children.back()->show();
        }
        QApplication::processEvents();
    }
    QRect area() const { return window.mdiArea()->viewport()->rect(); }
};

TEST_F(MainWithChildren, TileHorizontalStacksTheWindowsAndVerticalSetsThemSideBySide) {
    window.ArrangeWindows(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(children[i]->width(), area().width());
        EXPECT_EQ(children[i]->y(), area().height() * i / 3);
    }
    window.ArrangeWindows(2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(children[i]->height(), area().height());
        EXPECT_EQ(children[i]->x(), area().width() * i / 3);
    }
}

TEST_F(MainWithChildren, ArrangingRedrawsGraphsOnceWithTheModeNewAndClearsItAfter) {
    std::vector<std::string> modes;
    QObject::connect(&window, &frmMainMDI::WindowsArranged, [&] { modes.push_back(GraphMode()); });
    window.ArrangeWindows(3);
    window.ArrangeWindows(7);  // no such item: nothing arranged, nothing redrawn
    EXPECT_EQ(modes, std::vector<std::string>{"NEW"});
    EXPECT_EQ(GraphMode(), "");
}

TEST_F(MainWithChildren, ArrangeIconsLinesUpTheMinimisedWindowsAlongTheBottom) {
    children[0]->showMinimized();
    children[2]->showMinimized();
    QApplication::processEvents();
    window.ArrangeWindows(4);
    EXPECT_EQ(children[0]->x(), 0);
    EXPECT_EQ(children[2]->x(), children[0]->width());
    EXPECT_EQ(children[0]->geometry().bottom(), area().height() - 1);
    EXPECT_EQ(children[1]->pos(), QPoint(5, 5));  // not minimised: left alone
}

TEST(WindowTables, IsFormLoadedAndTablesOfWindows) {
    auto* text = new QWidget;
    auto* other = new QWidget;
    EXPECT_TRUE(IsFormLoaded(text));
    EXPECT_FALSE(IsFormLoaded(nullptr));

    WindowTable<QWidget> table;
    text->setAttribute(Qt::WA_DeleteOnClose);
    EXPECT_EQ(table.Append(text), 1);
    EXPECT_EQ(table.Append(other), 2);
    delete other;
    EXPECT_EQ(table[2], nullptr);  // a closed window leaves an empty entry
    EXPECT_EQ(table.UpperBound(), 2);
    table.CloseAll();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(table.UpperBound(), 0);
    EXPECT_FALSE(IsFormLoaded(text));
}

TEST(WindowCentering, CentresOnTheScreenAndOverTheMainWindow) {
    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget dialog;
    dialog.resize(201, 101);
    dialog.show();
    CenterForm(dialog);
    QRect frame = dialog.frameGeometry();
    EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 1);

    QWidget main;
    main.setGeometry(screen.x() + 100, screen.y() + 100, 400, 300);
    main.show();
    CenterMDIForm(main, dialog);
    EXPECT_LE(std::abs(dialog.frameGeometry().center().x() - main.frameGeometry().center().x()), 1);
    // Wider than the room right of the centred place: to the left edge of the screen.
    dialog.resize(screen.width() - 50, 100);
    main.move(screen.x() + screen.width() / 2, screen.y() + 100);
    CenterMDIForm(main, dialog);
    EXPECT_EQ(dialog.frameGeometry().left(), screen.left());
}

TEST(EditClipboard, CutCopyAndPasteTheSelectionAndBeepWhereThereIsNoText) {
    testing::ScopedScriptedUI ui;
    QLineEdit line("Na Ca Mg");
    line.setSelection(3, 2);
    EditClipboard(clipCopy, line);
    EXPECT_EQ(QApplication::clipboard()->text(), "Ca");
    EditClipboard(clipCut, line);
    EXPECT_EQ(line.text(), "Na  Mg");
    line.setSelection(0, 2);
    EditClipboard(clipPaste, line);
    EXPECT_EQ(line.text(), "Ca  Mg");
    EXPECT_EQ(ui->beeps, 0);

    QLabel label("not editable");
    EditClipboard(clipPaste, label);
    QLineEdit locked("fixed");
    locked.setReadOnly(true);
    locked.selectAll();
    EditClipboard(clipCut, locked);
    EXPECT_EQ(locked.text(), "fixed");
    EXPECT_EQ(ui->beeps, 2);
}

class Help : public ::testing::Test {
protected:
    void SetUp() override { SetHelpFolder(TEMBREL_SOURCE_DIR "/help"); }
    void TearDown() override { HelpWindow::Instance().close(); }
    static QUrl shown() { return HelpWindow::Instance().Browser().source(); }
};

TEST_F(Help, ContentsAndUsingHelpOpenTheirPages) {
    Helpmenu(1, nullptr);
    EXPECT_TRUE(HelpWindow::Instance().isVisible());
    EXPECT_EQ(shown().fileName(), "index.html");
    EXPECT_TRUE(HelpWindow::Instance().Browser().toPlainText().contains("Contents"));
    Helpmenu(2, nullptr);
    EXPECT_EQ(shown().fileName(), "using-help.html");
}

TEST_F(Help, AContextNumberOpensItsAnchorAndAnUnknownOneTheContents) {
    // Every context number a window or dialog asks for has its anchor.
    for (int context :
         {1,  5,  11,  12,  14,  15,  22,   23,   60,   61,   62,   63,   64,   65,   67,   68,   69,   70,  71,
          72, 73, 102, 103, 200, 201, 1501, 1502, 1503, 1504, 1505, 1506, 1507, 1508, 1509, 1510, 1511, 1512}) {
        ASSERT_TRUE(ShowHelpContext(context));
        EXPECT_EQ(shown().fragment(), QString("ctx-%1").arg(context));
    }
    ShowHelpContext(4242);
    EXPECT_EQ(shown().fileName(), "index.html");
    EXPECT_TRUE(shown().fragment().isEmpty());
}

TEST_F(Help, F1OpensTheTopicOfTheNearestWidgetWithAContext) {
    QWidget dialog;
    auto* box = new QLineEdit(&dialog);
    SetHelpContextID(dialog, 22);
    dialog.show();
    dialog.activateWindow();
    box->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), box);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(box, &f1);
    EXPECT_EQ(shown().fragment(), "ctx-22");
}

// F1 works in every window: one with a topic opens it, the database dialogs their section, and
// the main window, which has none, the contents.
TEST_F(Help, F1InAWindowWithoutAContextOpensItsSectionOrTheContents) {
    auto pressF1 = [](QWidget& window, QWidget& focus) {
        window.show();
        window.activateWindow();
        focus.setFocus();
        QApplication::processEvents();
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(&focus, &f1);
    };
    frmMainMDI program;
    HelpWindow::Instance().Browser().setSource(QUrl());
    pressF1(program, *program.mdiArea());
    EXPECT_EQ(shown().fileName(), "index.html");
    EXPECT_TRUE(shown().fragment().isEmpty());

    frmCreateDatabase create;
    pressF1(create, *create.CB_File);
    EXPECT_EQ(shown().fileName(), "index.html");
    EXPECT_EQ(shown().fragment(), "databases");
}

TEST(HelpMissing, MissingPagesAreReported) {
    testing::TempFolder empty;
    SetHelpFolder(empty.path().string());
    testing::ScopedScriptedUI ui;
    EXPECT_FALSE(ShowHelpContents());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text.rfind("Error in sub Helpmenu: ", 0), 0u);
    EXPECT_EQ(ui->messages[0].title, "Tembrel");
    SetHelpFolder(TEMBREL_SOURCE_DIR "/help");
}

TEST(frmAboutBox, ShowsTitleAndVersionAndClosesWithOK) {
    frmAboutBox about;
    EXPECT_EQ(about.windowTitle(), "Tembrel-Info");
    EXPECT_EQ(about.lblTitle->text(), "Tembrel");
    EXPECT_EQ(about.lblVersion->text(),
              QString("Version %1.%2.0").arg(TEMBREL_VERSION_MAJOR).arg(TEMBREL_VERSION_MINOR));
    EXPECT_TRUE(about.cmdOK->isDefault());
    QTimer::singleShot(0, about.cmdOK, &QPushButton::click);
    EXPECT_EQ(about.exec(), QDialog::Accepted);
    // Esc closes it too.
    QTimer::singleShot(0, &about, [&] {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&about, &esc);
    });
    EXPECT_EQ(about.exec(), QDialog::Rejected);
}

}  // namespace
}  // namespace tembrel
