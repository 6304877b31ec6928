#pragma once
// The recent databases in the File menu: up to four items "&1 WELLS.QX3" ... placed before the
// Exit item, with a separator between them and Exit when there is any.
#include <QObject>
#include <array>

class QAction;
class QMenu;

namespace tembrel {

class RecentFilesMenu final : public QObject {
    Q_OBJECT
public:
    // The items go into menu before the action `before` (the Exit item).
    RecentFilesMenu(QMenu* menu, QAction* before);
    // Shows the entries of Shell().RecentFiles (as LoadRecentFileList read them).
    void Refresh();
    QAction* Item(int n) const { return items_[static_cast<size_t>(n - 1)]; }

signals:
    // The user chose entry n (1 to 4).
    void RecentFileChosen(int n);

private:
    std::array<QAction*, 4> items_{};
    QAction* separator_;
};

}  // namespace tembrel
