// The dialogs that a graph window and an option dialog open, in the running program on the demo
// database: the main toolbar comes back as soon as a dialog of a graph window closes, and the
// pickers and messages of an option dialog (kept above the main window) open above it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "GraphScreenProgramTest.h"
#include "dialogs/ui/OptionDialogBase.h"
#include "dialogs/ui/RegisterOptionDialogs.h"
#include "graph/GraphTables.h"
#include "graph/OptionDialogs.h"
#include "platform/ui/QtUserInterface.h"
#include "records/ListBox.h"
#include "shell/MenuDispatch.h"
#include "shell/Toolbar.h"
#include "shell/ui/MainMenuBar.h"
#include "shell/ui/MainToolbar.h"

namespace tembrel {
namespace {

constexpr int GalleryHistogram = 3, GalleryPie = 6, GalleryScatter = 9;
const char* const GraphKeys[] = {"open", "save", "print", "symbols", "properties", "delete", "show_info"};

class GraphDialogsInTheProgram : public testing::GraphScreenProgramTest {
protected:
    void SetUp() override {
        GraphScreenProgramTest::SetUp();
        RegisterOptionDialogs();
        window->show();
        ProcessEvents();
    }
    void TearDown() override {
        for (OptionDialogBase* d : Dialogs()) d->Discard();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GraphScreenProgramTest::TearDown();
    }
    static std::vector<OptionDialogBase*> Dialogs() {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::vector<OptionDialogBase*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<OptionDialogBase*>(w); d && d->isVisible()) found.push_back(d);
        return found;
    }
    // The gallery's option dialog of a new graph, active.
    OptionDialogBase* Gallery(int index) {
        window->menus()->Item(MenuArray::Gallery, index)->trigger();
        ProcessEvents();
        if (Dialogs().size() != 1) return nullptr;
        OptionDialogBase* dialog = Dialogs()[0];
        Activate(*dialog);
        return dialog;
    }
    static void Activate(QWidget& w) {
        w.activateWindow();
        ProcessEvents(20);
    }
    // A scatter graph made through its dialog, its window the active child of the active main
    // window.
    int NewScatter() {
        OptionDialogBase* dialog = Gallery(GalleryScatter);
        if (!dialog) return 0;
        dialog->Button(1)->click();
        ProcessEvents();
        return graphTables().SlotsInUse();
    }
    // The button as the toolbar shows it.
    bool Usable(const char* key) const {
        const QAction* button = window->toolbar()->Button(key);
        return button && button->isEnabled();
    }
    bool GraphToolbarUp() const {
        if (CurrentToolbar() != static_cast<int>(ToolbarSet::GraphWindow)) return false;
        for (const char* key : GraphKeys)
            if (!Usable(key)) return false;
        return true;
    }
};

// Every dialog a graph window opens turns the toolbar off while it is active; closing it, by OK or
// Cancel, brings the graph window's set back at once, without a visit to another window.
TEST_F(GraphDialogsInTheProgram, TheGraphToolbarComesBackWhenADialogOfTheGraphWindowCloses) {
    const int id = NewScatter();
    ASSERT_GT(id, 0);
    // A modal dialog of the graph window's Edit menu, closed with its button of that name.
    auto modal = [this, id](int editItem, const char* button) {
        return [this, id, editItem, button](bool& offMeanwhile) {
            testing::OnNextModal([this, button, &offMeanwhile](QWidget& dialog) {
                ProcessEvents(20);
                offMeanwhile = !Usable("open");
                dialog.findChild<QPushButton*>(button)->click();
            });
            Window(id)->Item("Edit", editItem)->trigger();
        };
    };
    // The graph's option dialog, closed with OK (1) or Cancel (2).
    auto options = [this, id](int button) {
        return [this, id, button](bool& offMeanwhile) {
            Window(id)->RefreshMenus();
            Window(id)->Item("Edit", 2)->trigger();
            ProcessEvents();
            ASSERT_EQ(Dialogs().size(), 1u);
            OptionDialogBase* dialog = Dialogs()[0];
            Activate(*dialog);
            offMeanwhile = !Usable("open");
            dialog->Button(button)->click();
        };
    };
    struct Case {
        const char* name;
        std::function<void(bool& offMeanwhile)> openAndClose;
    };
    const Case cases[] = {
        {"Lines, OK", modal(4, "Curve_ok_0")},
        {"Lines, Cancel", modal(4, "Curve_ok_2")},
        {"Symbol or Line, OK", modal(3, "Exit_0")},
        {"Symbol or Line, Cancel", modal(3, "Exit_2")},
        {"Axes, OK", options(1)},
        {"Axes, Cancel", options(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Activate(*window);
        window->mdiArea()->setActiveSubWindow(Window(id)->SubWindow());
        ProcessEvents();
        ASSERT_TRUE(GraphToolbarUp());
        bool offMeanwhile = false;
        c.openAndClose(offMeanwhile);
        ProcessEvents(20);
        EXPECT_TRUE(offMeanwhile) << "the dialog turns the toolbar off while it is up";
        EXPECT_TRUE(Dialogs().empty());
        EXPECT_TRUE(GraphToolbarUp());
    }
}

// An option dialog stays above the main window; what it opens (the font, colour and pattern
// pickers, the symbol groups, a message) belongs to it and is kept above it too, so that its OK
// and Cancel can be reached.
TEST_F(GraphDialogsInTheProgram, ThePickersAndMessagesOfAnOptionDialogOpenAboveIt) {
    auto* qt = new QtUserInterface;
    qt->Attach(window.get(), nullptr, nullptr);
    UserInterfaceSlot::Scope<QtUserInterface> real{std::unique_ptr<QtUserInterface>(qt)};
    // The pie graph is drawn for one to ten selected samples.
    ListBox().Selected[1] = 1;
    struct Case {
        const char* name;
        int gallery;
        const char* button;
        std::function<void(OptionDialogBase&)> prepare = nullptr;
    };
    const Case cases[] = {
        {"the title's font", GalleryScatter, "cmd_font_Title"},
        {"the tick labels' font", GalleryScatter, "cmd_font_TickLabel_0"},
        {"the symbol groups", GalleryScatter, "BT_Symbol"},
        {"the limits' message on Apply", GalleryScatter, "cmd_Exitscatter_0",
         [](OptionDialogBase& d) {
             d.findChild<QLineEdit*>("X_Start")->setText("10");
             d.findChild<QLineEdit*>("X_End")->setText("5");
         }},
        {"the bars' colour", GalleryHistogram, "cmdColor"},
        {"the fill colour", GalleryPie, "cmdColor"},
        {"the fill pattern", GalleryPie, "cmdPattern"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptionDialogBase* dialog = Gallery(c.gallery);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        if (c.prepare) c.prepare(*dialog);
        auto* button = dialog->findChild<QPushButton*>(c.button);
        ASSERT_NE(button, nullptr);
        bool seen = false;
        testing::OnNextModal([&](QWidget& picker) {
            seen = true;
            EXPECT_NE(&picker, dialog);
            EXPECT_EQ(picker.parentWidget() ? picker.parentWidget()->window() : nullptr, dialog)
                << picker.metaObject()->className();
            EXPECT_TRUE(picker.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << picker.metaObject()->className();
            if (auto* d = qobject_cast<QDialog*>(&picker)) d->reject();
            else picker.close();
        });
        button->click();
        ProcessEvents();
        EXPECT_TRUE(seen);
        dialog->Discard();
        ProcessEvents();
    }
}

}  // namespace
}  // namespace tembrel
