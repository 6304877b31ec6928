#pragma once
// The main window: the multiple-document area that holds every child window, the menu bar and
// the status bar with its stage panel and progress gauge.
#include <QMainWindow>

class QAction;
class QMdiArea;
class QMenu;
class QLabel;
class QProgressBar;

namespace tembrel {

class RecentFilesMenu;

class frmMainMDI : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMainMDI(QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return mdi_; }
    QLabel* stagePanel() const { return stage_; }
    QProgressBar* gauge() const { return gauge_; }
    QMenu* fileMenu() const { return file_; }
    QMenu* windowMenu() const { return window_; }
    QMenu* helpMenu() const { return help_; }
    QAction* exitAction() const { return exit_; }
    // The recent databases in the File menu.
    RecentFilesMenu* recentFiles() const { return recent_; }

public slots:
    // Window menu item n: 1 tile horizontally, 2 tile vertically, 3 cascade, 4 arrange icons.
    void ArrangeWindows(int n);

signals:
    // The child windows were arranged; graph windows redraw once now rather than at each resize.
    void WindowsArranged();

private:
    void buildMenus();

    QMdiArea* mdi_;
    QLabel* stage_;
    QProgressBar* gauge_;
    QMenu* file_ = nullptr;
    QMenu* window_ = nullptr;
    QMenu* help_ = nullptr;
    QAction* exit_ = nullptr;
    RecentFilesMenu* recent_ = nullptr;
};

}  // namespace tembrel
