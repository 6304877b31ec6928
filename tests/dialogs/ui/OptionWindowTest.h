#pragma once
// What the tests of the options windows in the running program share: the gallery, the window
// it opened, typing into a box and leaving it as a user does, and a picture of every tab.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <string>

#include "GraphScreenProgramTest.h"
#include "Screenshot.h"
#include "graph/OptionDialogs.h"
#include "shell/ui/MainMenuBar.h"
#include "window/ui/HelpWindow.h"

namespace tembrel::testing {

class OptionWindowTest : public GraphScreenProgramTest {
protected:
    void TearDown() override {
        HelpWindow::Instance().close();
        GraphScreenProgramTest::TearDown();
    }
    // The visible options window of that class, once the windows closed meanwhile are gone.
    template <class Dialog>
    static Dialog* Open() {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = dynamic_cast<Dialog*>(w); d && d->isVisible()) return d;
        return nullptr;
    }
    void Gallery(int index) {
        window->menus()->Item(MenuArray::Gallery, index)->trigger();
        ProcessEvents();
    }
    // The graph window's Edit > Axes: its options window in edit mode.
    static void EditAxes(int id) {
        ASSERT_NE(Window(id), nullptr);
        Window(id)->RefreshMenus();
        ASSERT_TRUE(Window(id)->Item("Edit", 2)->isEnabled());
        Window(id)->Item("Edit", 2)->trigger();
        ProcessEvents();
    }
    // As typed: textEdited runs.
    static void Type(QLineEdit* box, const QString& text) {
        box->setFocus();
        QApplication::processEvents();
        box->selectAll();
        box->insert(text);
    }
    static void Leave(QWidget* next) {
        next->setFocus();
        QApplication::processEvents();
    }
    // A picture of each tab, named name-1.png, name-2.png ...; the first tab shown again after.
    void Tabs(QWidget& dialog, const std::string& name) {
        auto* tabs = dialog.findChild<QTabWidget*>("SSTab1");
        ASSERT_NE(tabs, nullptr);
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            SaveScreenshot(dialog, tmp, name + "-" + std::to_string(i + 1) + ".png");
        }
        tabs->setCurrentIndex(0);
    }

    OptionDialogsScope dialogs;
};

}  // namespace tembrel::testing
