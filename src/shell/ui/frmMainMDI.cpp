#include "shell/ui/frmMainMDI.h"

#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>

#include "platform/UserInterface.h"
#include "shell/ShellState.h"
#include "shell/ui/HelpWindow.h"
#include "shell/ui/RecentFilesMenu.h"
#include "shell/ui/WindowTables.h"

namespace tembrel {

frmMainMDI::frmMainMDI(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMainMDI");
    setWindowTitle(ProductName);
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName("mdiArea");
    setCentralWidget(mdi_);

    stage_ = new QLabel(this);
    stage_->setObjectName("stagePanel");
    gauge_ = new QProgressBar(this);
    gauge_->setObjectName("progressGauge");
    gauge_->setRange(0, 100);
    gauge_->setMaximumWidth(200);
    gauge_->setVisible(false);
    statusBar()->addWidget(stage_, 1);
    statusBar()->addPermanentWidget(gauge_);
    buildMenus();
    resize(1024, 720);
}

void frmMainMDI::buildMenus() {
    file_ = menuBar()->addMenu("&File");
    file_->setObjectName("mnu_File");
    exit_ = file_->addAction("&Exit");
    exit_->setObjectName("mnu_File_exit");
    connect(exit_, &QAction::triggered, this, &QWidget::close);
    recent_ = new RecentFilesMenu(file_, exit_);

    window_ = menuBar()->addMenu("&Window");
    window_->setObjectName("mnu_Arrange");
    const char* arrange[] = {"Tile &Horizontal", "Tile &Vertical", "&Cascade", "&Arrange Icons"};
    for (int n = 1; n <= 4; ++n)
        window_->addAction(arrange[n - 1], this, [this, n] { ArrangeWindows(n); });

    help_ = menuBar()->addMenu("&Help");
    help_->setObjectName("mnu_help");
    help_->addAction("&Contents", this, [this] { Helpmenu(1, this); });
    help_->addAction("&Using Help", this, [this] { Helpmenu(2, this); });
    help_->addSeparator();
    help_->addAction("&About", this, [this] { Helpmenu(4, this); });
}

void frmMainMDI::ArrangeWindows(int n) {
    // Graph windows skip their redraw on resize while the mode is "NEW" and are redrawn once after.
    Shell().GraphMode = "NEW";
    if (ArrangeChildWindows(*mdi_, n)) emit WindowsArranged();
    Shell().GraphMode = "";
}

}  // namespace tembrel
