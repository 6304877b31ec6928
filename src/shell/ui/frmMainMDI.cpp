#include "shell/ui/frmMainMDI.h"

#include <QLabel>
#include <QMdiArea>
#include <QProgressBar>
#include <QStatusBar>

#include "platform/UserInterface.h"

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
    resize(1024, 720);
}

}  // namespace tembrel
