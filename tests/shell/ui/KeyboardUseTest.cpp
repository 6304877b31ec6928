// The program driven from the keyboard on the demo database, as a new user drives it: every menu
// gives each of its items a letter of its own, Escape leaves every dialog the menus open as its
// Cancel does, and F1 brings the help up in front, ready to read, wherever it is pressed.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QWindow>
#include <functional>
#include <optional>

#include "ProgramParts.h"
#include "ProgramTestSupport.h"
#include "chemistry/ui/frmCalculator.h"
#include "workspace/ui/frmDBTemplate.h"
#include "graph/GraphSlots.h"
#include "graph/ui/frmGridScrType.h"
#include "phreeqc/ui/frmPhrExport.h"
#include "platform/ui/QtUserInterface.h"
#include "printing/ui/frmPreview.h"
#include "records/ui/frmRecList.h"
#include "shell/MenuDispatch.h"
#include "window/ui/HelpWindow.h"
#include "window/ui/MdiChild.h"
#include "ui/KeyInput.h"

namespace tembrel {
namespace {

using testing::OnNextModal;
using testing::PressKey;

class KeyboardUse : public testing::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        SetHelpFolder(TEMBREL_SOURCE_DIR "/help");
        Load(DemoIn("examples"));
        parts.emplace(*window->mdiArea());
        frmRecList::Create(*window->mdiArea());
        FireSplashTimer();
        window->showNormal();
        window->resize(1100, 720);
        ProcessEvents();
    }
    void TearDown() override {
        HelpWindow::Instance().close();
        CloseGraphScreens();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        parts.reset();
        ProgramTest::TearDown();
    }

    // The windows a user sees: top-level windows and the forms inside the main window's frames.
    QSet<QWidget*> ShownWindows() const {
        QSet<QWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) shown.insert(w);
        for (QMdiSubWindow* sub : window->mdiArea()->subWindowList())
            if (sub->isVisible() && sub->widget()) shown.insert(sub->widget());
        return shown;
    }
    // The one window that came up since before (nullptr when none or several did).
    QWidget* CameUp(const QSet<QWidget*>& before) const {
        QSet<QWidget*> now = ShownWindows() - before;
        now.remove(&HelpWindow::Instance());
        return now.size() == 1 ? *now.begin() : nullptr;
    }
    std::optional<testing::ProgramParts> parts;
    // Escape pressed where the focus of the window is.
    static void PressEscape(QWidget& form) {
        QWidget* focus = form.focusWidget() ? form.focusWidget() : &form;
        PressKey(focus, Qt::Key_Escape);
        ProcessEvents();
    }
};

// The letters of the items of a menu (or of a bar) that the user sees, with the items that use
// each letter more than once.
QStringList ClashesIn(const QString& menuName, const QList<QAction*>& actions) {
    QMap<QString, QStringList> byLetter;
    for (QAction* action : actions) {
        if (!action->isVisible() || action->isSeparator()) continue;
        const QKeySequence letter = QKeySequence::mnemonic(action->text());
        if (!letter.isEmpty()) byLetter[letter.toString()] << action->text();
    }
    QStringList clashes;
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it)
        if (it.value().size() > 1) clashes << menuName + ": " + it.key() + " for " + it.value().join(", ");
    return clashes;
}

TEST_F(KeyboardUse, EveryMenuOfEveryWindowGivesEachItemALetterOfItsOwn) {
    QMdiArea& area = *window->mdiArea();
    // The windows with menus of their own, opened as the program opens them.
    ASSERT_TRUE(mnu_Records_Click(2));  // the entry screen
    ASSERT_TRUE(mnu_Report_Click(6));   // a text window
    ASSERT_EQ(NewPlotProc(), 1);        // a graph window
    frmGridScrType::Open(area);
    frmPreview::Open(area);
    frmPhrExport::Show(area, tmp.file("examples"));
    frmDBTemplate templateEditor;
    frmCalculator calculator;
    ProcessEvents();

    QStringList clashes;
    int menus = 0;
    for (QWidget* w : QApplication::allWidgets()) {
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            clashes << ClashesIn(menu->title().isEmpty() ? menu->objectName() : menu->title(), menu->actions());
            ++menus;
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            clashes << ClashesIn("menu bar of " + bar->window()->objectName(), bar->actions());
        }
    }
    // A child's menus take the main bar's place while it is active: they are a bar of their own.
    for (QMdiSubWindow* sub : area.subWindowList())
        if (MdiChild* child = AsMdiChild(sub)) {
            QList<QAction*> titles;
            for (QMenu* menu : child->ChildMenus()) titles << menu->menuAction();
            clashes << ClashesIn("menu bar of " + sub->widget()->objectName(), titles);
        }
    EXPECT_GT(menus, 40) << "the menus of the main window and of eight kinds of child window";
    EXPECT_TRUE(clashes.isEmpty()) << clashes.join("\n").toStdString();
}

// Escape in each dialog the menus open, with the focus where the dialog puts it: the dialog goes,
// as its Cancel (or Close) makes it go; an option dialog gives the gallery back, as Cancel does.
TEST_F(KeyboardUse, EscapeDoesWhatCancelDoesInEveryDialogTheMenusOpen) {
    struct Dialog {
        const char* command;
        std::function<bool()> open;
        bool modal;
    };
    const Dialog dialogs[] = {
        {"File > Preferences", [] { return mnu_File_Click(10); }, false},
        {"Records > View as spreadsheet", [] { return mnu_Records_Click(3); }, false},
        {"Records > Search", [] { return mnu_Records_Click(4); }, false},
        {"Records > Undelete", [] { return mnu_Records_Click(8); }, true},
        {"Selection > Assign Symbol", [] { return mnu_Selection_Click(10); }, false},
        {"Reports > Compare", [] { return mnu_Report_Click(1); }, false},
        {"Reports > Correlation Matrix", [] { return mnu_Report_Click(2); }, false},
        {"Reports > Mix Samples", [] { return mnu_Report_Click(4); }, false},
        {"Reports > Statistics", [] { return mnu_Report_Click(5); }, false},
        {"Graphics > Define Symbol or Line", [] { return mnu_Graphics_Click(3); }, true},
        {"Graphics > New > Piper", [] { return mnu_Gallery_Click(7); }, false},
        {"Graphics > New > Scatter", [] { return mnu_Gallery_Click(9); }, false},
        {"Graphics > New > Time Series", [] { return mnu_Gallery_Click(13); }, false},
        {"Help > About", [] { return mnu_help_Click(4); }, true},
        {"File > New",
         [this] {
             ui->files = {tmp.file("new.QX3")};
             return mnu_File_Click(1);
         },
         true},
    };
    for (const Dialog& dialog : dialogs) {
        SCOPED_TRACE(dialog.command);
        const QSet<QWidget*> before = ShownWindows();
        bool escaped = false;
        if (dialog.modal)
            OnNextModal([&escaped](QWidget& modal) {
                PressEscape(modal);
                escaped = !modal.isVisible();
                if (!escaped) static_cast<QDialog&>(modal).reject();
            });
        dialog.open();
        ProcessEvents();
        if (dialog.modal) {
            EXPECT_TRUE(escaped);
        } else {
            QPointer<QWidget> form = CameUp(before);
            ASSERT_NE(form, nullptr) << "no dialog came up";
            PressEscape(*form);
            EXPECT_TRUE(!form || !form->isVisible());
            if (form && form->isVisible()) form->close();
        }
        EXPECT_TRUE(MenuItemEnabled(MenuArray::Gallery, 1)) << "the gallery is given back";
        ProcessEvents();
    }
}

// A dialog that waits for an answer blocks every window but those that belong to it, and the
// window system keeps a window that belongs to another above it.
bool OverTheDialog(QWidget& help, QWidget& modal) {
    return help.windowHandle() && help.windowHandle()->transientParent() == modal.windowHandle();
}

// F1 wherever the user is: the help window is the active window, so it is in front and takes the
// keys, also over a dialog that waits for an answer, and it stays when that dialog goes.
TEST_F(KeyboardUse, HelpComesUpInFrontFromEveryWindowAndDialog) {
    QtUserInterface dialogs;
    dialogs.Attach(window.get(), nullptr, nullptr);
    HelpWindow& help = HelpWindow::Instance();
    auto pressF1In = [&help](QWidget& where) {
        help.hide();
        where.activateWindow();
        ProcessEvents();
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &where;
        PressKey(focus, Qt::Key_F1);
        ProcessEvents();
        return help.isVisible() && help.isActiveWindow();
    };
    struct Place {
        const char* where;
        std::function<void()> open;  // runs until the place is left again
    };
    bool inFront = false;
    const Place places[] = {
        {"the main window", [&] { inFront = pressF1In(*window); }},
        {"Records > Search",
         [&] {
             const QSet<QWidget*> before = ShownWindows();
             mnu_Records_Click(4);
             ProcessEvents();
             QWidget* search = CameUp(before);
             ASSERT_NE(search, nullptr);
             inFront = pressF1In(*search);
         }},
        {"Records > Undelete, waiting for an answer",
         [&] {
             OnNextModal([&](QWidget& modal) {
                 inFront = pressF1In(modal) && OverTheDialog(help, modal);
                 static_cast<QDialog&>(modal).reject();
             });
             mnu_Records_Click(8);
         }},
        {"the Open Database dialog",
         [&] {
             OnNextModal([&](QWidget& modal) {
                 inFront = pressF1In(modal) && OverTheDialog(help, modal);
                 static_cast<QDialog&>(modal).reject();
             });
             dialogs.FileDialog({"Open Database...", "All Files (*.*)|*.*|Database (*.QX3)|*.QX3|", 2,
                                 fd::FileMustExist, fd::Open, tmp.file("examples")});
         }},
    };
    for (const Place& place : places) {
        inFront = false;
        place.open();
        ProcessEvents();
        EXPECT_TRUE(inFront) << place.where;
        EXPECT_TRUE(help.isVisible()) << place.where << ": the help stays when the dialog goes";
    }
}

}  // namespace
}  // namespace tembrel
