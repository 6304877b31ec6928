// Entry point of the Qt test programs: one QApplication for all tests, on the offscreen
// platform unless the caller chose another.
#include <gtest/gtest.h>
#include <QApplication>
#include <QStandardPaths>
#include <cstdlib>

#include "shell/MapViews.h"
#include "shell/ProgramShellLink.h"
#include "workspace/OptionDialogDefaults.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Settings and data folders of the tests never touch the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // The windows under test reach the menus, the toolbar, the program's files and the settings
    // file through the shell and the workspace as they do in the program.
    tembrel::ShellSlot::Scope<> shell(tembrel::MakeShellLink());
    tembrel::OptionDefaultsSlot::Scope<> optionDefaults(tembrel::MakeOptionDefaultsLink());
    tembrel::MapViewsSlot::Scope<> mapViews(tembrel::MakeMapViewsLink());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
