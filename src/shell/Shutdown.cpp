#include "shell/Shutdown.h"

#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "base/PathHelpers.h"
#include "database/DatabaseState.h"
#include "platform/UserInterface.h"
#include "shell/RecentFileList.h"
#include "shell/ShellState.h"
#include "workspace/MainWindowLink.h"
#include "workspace/SettingsFile.h"

namespace tembrel {

bool QueryUnload() {
    if (Message("Do you really want to exit the application?", mb::YesNo + mb::Question) != vbYes) return false;
    const DatabaseState& db = Database();
    // The close-database sequence has written the settings of a closed database, and what memory
    // held of it is gone since.
    if (Shell().DatabaseOpen && !db.SettingsPath.empty()) WriteDatasetDefaults();
    SaveRecentFileList(db.DatabasePath);
    SaveLastPath();
    return true;
}

void Stopproc() {
    const std::string& report = Shell().Program.ReportPath;
    if (FileExists(report) && ::unlink(FileSystemPath(report).c_str()) != 0)
        ShowError("sub", "Stopproc", ShownPath(report) + ": " + std::strerror(errno));
    MainWindow().SaveRecordListPosition();
    MainWindow().CloseAboutBox();
    MainWindow().CloseMainWindow();
}

}  // namespace tembrel
