#include <QApplication>

#include "chemistry/ParameterCodeHooks.h"
#include "chemistry/ThermometryLink.h"
#include "database/SettingsLinks.h"
#include "platform/ui/QtSettingsStore.h"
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
    tembrel::InstallSettingsStore(std::make_unique<tembrel::QtSettingsStore>());
    tembrel::InstallParameterCodeHooks();
    tembrel::InstallThermometry();
    tembrel::InstallSettingsLinks();
    window.show();
    int rc = QApplication::exec();
    tembrel::InstallSettingsStore(nullptr);  // writes the settings file
    tembrel::InstallUserInterface(nullptr);
    return rc;
}
