/*
 * Keeps the tail of a menu in step with the sub-windows of an area by deleting its own entries and
 * adding new ones on each aboutToShow. The object is a child of the menu and ends with it.
 */
#include "window/ui/WindowListMenu.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

namespace tembrel {

WindowListMenu::WindowListMenu(QMenu& menu, QMdiArea& area) : QObject(&menu), menu_(menu), area_(area) {
    connect(&menu_, &QMenu::aboutToShow, this, &WindowListMenu::Refresh);
}

void WindowListMenu::Refresh() {
    qDeleteAll(entries_);
    entries_.clear();
    int n = 0;
    for (QMdiSubWindow* sub : area_.subWindowList()) {
        // Hidden windows are left out and take no number.
        if (!sub->isVisible() && !sub->isMinimized()) continue;
        if (entries_.isEmpty()) entries_ << menu_.addSeparator();
        QAction* entry = menu_.addAction(QString("&%1 %2").arg(++n).arg(sub->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(sub == area_.activeSubWindow());
        // An entry lives until the next Refresh and may outlast its window; the pointer is then
        // null and choosing the entry does nothing.
        QPointer<QMdiSubWindow> target(sub);
        connect(entry, &QAction::triggered, &area_, [this, target] {
            if (target) area_.setActiveSubWindow(target);
        });
        entries_ << entry;
    }
}

}  // namespace tembrel
