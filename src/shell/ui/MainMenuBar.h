#pragma once
// The main window's menu bar, built from the menu table: every item runs its command through the
// click handler of its array, and shows the visible and enabled state the shell computes. The
// menus of the active child window take the bar's place while that window is active.
#include <QList>
#include <QObject>
#include <map>
#include <utility>

#include "shell/MainMenus.h"

class QAction;
class QMainWindow;
class QMdiArea;
class QMenu;

namespace tembrel {

class RecentFilesMenu;

class MainMenuBar final : public QObject {
    Q_OBJECT
public:
    // Builds the menus into window's menu bar; the Window menu lists the child windows of area.
    MainMenuBar(QMainWindow& window, QMdiArea& area);

    // The action of item index of array (for an item that opens a menu: the menu's action).
    QAction* Item(MenuArray array, int index) const;
    // The menu holding the items of array.
    QMenu* Menu(MenuArray array) const;
    RecentFilesMenu* RecentFiles() const { return recent_; }

    // Shows and enables every item as the shell says now.
    void ApplyStates();
    // Puts these menus into the bar in place of what it shows; an empty list brings back the
    // main window's own menus.
    void ShowMenus(const QList<QMenu*>& menus);
    // The menus the bar shows now.
    QList<QMenu*> ShownMenus() const;

private:
    void fill(QMenu& menu, MenuArray array);

    QMainWindow& window_;
    QList<QMenu*> mainMenus_;
    std::map<MenuArray, QMenu*> menus_;
    std::map<std::pair<MenuArray, int>, QAction*> items_;
    RecentFilesMenu* recent_ = nullptr;
};

}  // namespace tembrel
