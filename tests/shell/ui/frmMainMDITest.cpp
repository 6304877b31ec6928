#include "shell/ui/frmMainMDI.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMdiArea>
#include <QProgressBar>
#include <QTimer>

namespace tembrel {
namespace {

TEST(frmMainMDI, StartsWithTheProductNameAnEmptyDocumentAreaAndHiddenGauge) {
    frmMainMDI window;
    window.show();
    EXPECT_EQ(window.windowTitle(), "Tembrel");
    EXPECT_TRUE(window.mdiArea()->subWindowList().isEmpty());
    EXPECT_FALSE(window.gauge()->isVisible());
    QTimer::singleShot(0, &window, &QWidget::close);
    QApplication::processEvents();
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace tembrel
