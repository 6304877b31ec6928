#pragma once
// A child window of a chosen kind for the main window's tests: it selects the toolbar set of its
// kind, may bring menus of its own, and records the commands its menus and the toolbar run.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "shell/MainMenus.h"
#include "shell/ShellState.h"
#include "window/ui/MdiChild.h"

namespace tembrel::testing {

class TestChildWindow : public QWidget, public MdiChild {
public:
    explicit TestChildWindow(ToolbarSet kind, const QString& title = "child") : kind_(kind) {
        setWindowTitle(title);
        editor = new QPlainTextEdit(this);
        (new QVBoxLayout(this))->addWidget(editor);
    }

    ToolbarSet ChildToolbar() const override { return kind_; }
    QList<QMenu*> ChildMenus() const override { return menus_; }

    // A menu of this window's bar; items run the window's command (title without "&", index).
    QMenu* AddMenu(const QString& title, const QStringList& items) {
        auto* menu = new QMenu(title, this);
        menu->setObjectName(title);
        QString name = QString(title).remove('&');
        for (int i = 0; i < items.size(); ++i) {
            QAction* item = menu->addAction(items[i].section('\t', 0, 0));
            item->setShortcut(QKeySequence(items[i].section('\t', 1, 1)));
            connect(item, &QAction::triggered, this,
                    [this, name, i] { ChildCommands().Run(name.toStdString(), i + 1); });
        }
        menus_ << menu;
        return menu;
    }
    // Plugs a command that records "name index" into ran.
    void Plug(const std::string& name, std::initializer_list<int> indexes) {
        for (int index : indexes)
            ChildCommands().Plug(name, index, [this, name](int i) { ran.push_back(name + " " + std::to_string(i)); });
    }

    // Shows the window in the area and makes it the active child.
    QMdiSubWindow* ShowIn(QMdiArea& area) {
        QMdiSubWindow* sub = area.addSubWindow(this);
        sub->show();
        area.setActiveSubWindow(sub);
        return sub;
    }

    QPlainTextEdit* editor;
    std::vector<std::string> ran;

private:
    ToolbarSet kind_;
    QList<QMenu*> menus_;
};

// A fresh shell state before the main window of a test plugs its commands into it, and again
// after the test.
struct FreshShell {
    FreshShell() { ResetShellState(); }
    ~FreshShell() { ResetShellState(); }
};

}  // namespace tembrel::testing
