#pragma once
// What a kind of child window of the main window tells the main window: the toolbar set it
// selects when it becomes active, its own menus, which replace the main window's menus while it
// is the active child, and the commands behind its menu items, which its toolbar buttons run.
//
// A child window class derives from its Qt widget class and from MdiChild; the main window finds
// it as the widget of the active QMdiSubWindow.
#include <QList>

#include "window/MenuCommands.h"
#include "window/ToolbarSet.h"

class QMenu;
class QMdiSubWindow;

namespace tembrel {

class MdiChild {
public:
    MdiChild();
    virtual ~MdiChild() = default;

    virtual ToolbarSet ChildToolbar() const = 0;
    // The menus of the window's own menu bar, in bar order. None: the main menus stay while the
    // window is active.
    virtual QList<QMenu*> ChildMenus() const { return {}; }
    // The database is closing and takes the window with it, whatever the window would answer:
    // what the window would have asked before closing, it can only tell now.
    virtual void ClosingWithDatabase() {}
    // The window's commands by menu (or procedure) name and item index, as its menu items and
    // the toolbar run them.
    MenuCommands& ChildCommands() { return commands_; }
    const MenuCommands& ChildCommands() const { return commands_; }

private:
    MenuCommands commands_;
};

// The child window held by the sub-window, or nullptr when there is none or it is not an MdiChild.
MdiChild* AsMdiChild(const QMdiSubWindow* subWindow);

}  // namespace tembrel
