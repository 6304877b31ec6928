#pragma once
// The list of open child windows at the end of a Window menu: "&1 caption", ... with the active
// window checked; choosing an entry activates that window. Built afresh each time the menu opens.
#include <QList>
#include <QObject>

class QAction;
class QMdiArea;
class QMenu;

namespace tembrel {

class WindowListMenu final : public QObject {
    Q_OBJECT
public:
    WindowListMenu(QMenu& menu, QMdiArea& area);

    // Rebuilds the entries (the menu does it when it opens).
    void Refresh();
    // The entries now in the menu, the separator before them first.
    const QList<QAction*>& Entries() const { return entries_; }

private:
    QMenu& menu_;
    QMdiArea& area_;
    QList<QAction*> entries_;
};

}  // namespace tembrel
