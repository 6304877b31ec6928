#include <QApplication>

#include "platform/ui/QtUserInterface.h"
#include "shell/ui/frmMainMDI.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tembrel");
    QApplication::setOrganizationName("Tembrel");

    tembrel::frmMainMDI window;
    auto qtui = std::make_unique<tembrel::QtUserInterface>();
    qtui->Attach(&window, window.stagePanel(), window.gauge());
    tembrel::InstallUserInterface(std::move(qtui));
    window.show();
    int rc = QApplication::exec();
    tembrel::InstallUserInterface(nullptr);
    return rc;
}
