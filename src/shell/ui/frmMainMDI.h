#pragma once
// The main window: the multiple-document area that holds every child window, the menu bar and
// the status bar with its stage panel and progress gauge.
#include <QMainWindow>

class QMdiArea;
class QLabel;
class QProgressBar;

namespace tembrel {

class frmMainMDI : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMainMDI(QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return mdi_; }
    QLabel* stagePanel() const { return stage_; }
    QProgressBar* gauge() const { return gauge_; }

private:
    QMdiArea* mdi_;
    QLabel* stage_;
    QProgressBar* gauge_;
};

}  // namespace tembrel
