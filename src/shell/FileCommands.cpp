#include "shell/FileCommands.h"

#include <optional>
#include <string>

#include "base/PathHelpers.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseFileNames.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "graph/GraphSlots.h"
#include "graph/GraphTables.h"
#include "graph/OpenGraphs.h"
#include "platform/UserInterface.h"
#include "records/RecordList.h"
#include "shell/MenuDispatch.h"
#include "shell/RecentFileList.h"
#include "shell/ShellState.h"
#include "shell/Toolbar.h"
#include "workspace/CompressDatabase.h"
#include "workspace/CopyRecords.h"
#include "workspace/CreateDatabase.h"
#include "workspace/LoadDatabase.h"
#include "workspace/MainWindowLink.h"
#include "workspace/NewTemplateDatabase.h"
#include "workspace/OpenDatabaseReset.h"
#include "workspace/SaveDatabaseAs.h"
#include "workspace/SettingsFile.h"

namespace tembrel {
namespace {

std::string databaseFilter(const char* description) {
    const std::string ext = DatabaseExtension();
    return std::string("All Files (*.*)|*.*|") + description + " (*." + ext + ")|*." + ext + "|";
}

// The dialogs start in the folder worked in.
std::string inWorkFolder() {
    const std::string& folder = Database().WorkPath;
    return folder.empty() ? std::string() : folder + "/";
}

// Shows the dialog until the name chosen is one for a database (a name without extension gets
// the database extension); nothing when the user cancelled.
std::optional<std::string> chooseDatabaseName(const char* title, const char* description, int flags, int action,
                                              std::string name) {
    for (;;) {
        if (!ShowFileDialog(title, 2, databaseFilter(description), flags, action, name)) return std::nullopt;
        if (std::optional<std::string> database = DatabaseNameFor(name)) return database;
    }
}

// The graphs question of New and Open: true when no graph is open any more.
bool graphsClosedFor(const char* what) {
    if (NoOfGraphs() > 0 &&
        Message(std::string("All Graphs on screen will be closed before ") + what, mb::OKCancel + mb::Question) == vbOK)
        CloseGraphScreens();
    return NoOfGraphs() == 0;
}

void afterLoading(LoadResult result) {
    ShowOpenedDatabase(result);
    if (result == LoadResult::EndProgram) MainWindow().EndProgram();
}

}  // namespace

void ShowOpenedDatabase(LoadResult result) {
    if (result == LoadResult::EndProgram) return;
    // The untitled database of a failed opening has no template: nothing can be entered into it,
    // saved from it or compressed, so the program offers what it offers without a database.
    const bool opened = result == LoadResult::Loaded && Database().DatabaseFile.IsOpen();
    SetDatabaseOpen(opened);
    EnableMainMenus(opened);
    if (opened) EnableToolbar(true);
}

void CloseDatabase() {
    if (NoOfGraphs() > 0) CloseGraphScreens();
    graphTables().ResizeSlots(0, 0);
    MainWindow().UnloadDataWindows();
    MainWindow().UnloadDatabaseDialogs();
    MainWindow().CloseDocumentWindows();
    MainWindow().SetMainCaption(ProductName);
    CloseDatabaseFile();
    SetDatabaseOpen(false);
    EnableMainMenus(false);
    EnableToolbar(false);
    SetToolbarButtonEnabled("open", true);
    SetToolbarButtonEnabled("new", true);
    // Written while memory still holds the database's symbol groups and the group of each record.
    if (!Database().SettingsPath.empty()) WriteDatasetDefaults();
    // Nothing of the closed database stays listed.
    ResetOpenDatabase();
    ClearRecordList();
}

std::optional<std::string> ChooseImportFile() {
    std::string name = inWorkFolder();
    if (!ShowFileDialog("Import ASCII File...", 1, "All Files (*.*)|*.*|Text (Tab separated) (*.TXT)|*.TXT|",
                        fd::FileMustExist, fd::Open, name))
        return std::nullopt;
    if (!graphsClosedFor("importing data to the database")) return std::nullopt;
    return name;
}

bool OpenDatabaseNamed(const std::string& path) {
    BusyPointer busy;
    // What cannot be a database is refused before the open database is given up for it.
    if (std::optional<ShownText> why = WhyNotADatabase(path)) {
        Message("Error reading database: " + *why, mb::Critical);
        return false;
    }
    SaveRecentFileList(Database().DatabasePath);
    LoadRecentFileList();
    SaveLastPath();
    if (!graphsClosedFor("opening a database")) return false;
    const std::string previous = Shell().DatabaseOpen ? Database().DatabasePath : std::string();
    if (Shell().DatabaseOpen) CloseDatabase();
    MainWindow().UnloadDataWindows();
    Database().DatabasePath = path;
    LoadResult result = LoadDatabase();
    // The database that was open before stays the open one when the other could not be read.
    if (result == LoadResult::Failed && !previous.empty()) {
        Database().DatabasePath = previous;
        result = LoadDatabase();
    }
    afterLoading(result);
    DataChangedProc();
    return true;
}

void FileOpen() {
    std::string name = inWorkFolder();
    do {
        if (!ShowFileDialog("Open Database...", 2, databaseFilter("Database"), fd::FileMustExist, fd::Open, name))
            return;
    } while (!IsDatabaseFileName(name));
    OpenDatabaseNamed(name);
}

void OpenRecentFile(int n) {
    const auto& files = Shell().RecentFiles;
    if (n < 1 || n > RecentFileCount) return;
    const std::string path = files[static_cast<std::size_t>(n - 1)];
    if (path.empty() || !FileExists(path)) {
        Message("File not found", mb::Exclamation);
        return;
    }
    OpenDatabaseNamed(path);
}

bool PrepareNewDatabase() {
    DatabaseState& db = Database();
    if (!Shell().DatabaseOpen) return true;
    if (SameFile(db.NewDatabasePath, db.DatabasePath)) CloseDatabase();
    else if (!db.SettingsPath.empty()) WriteDatasetDefaults();
    return true;
}

bool CreateDatabaseFromTemplateEditor() {
    if (!WriteNewTemplateDatabase()) return false;
    PrepareNewDatabase();
    SetAsideNewDatabaseSettings();
    DatabaseState& db = Database();
    db.MaskPath = db.NewTemplatePath;
    db.DatabasePath = db.NewDatabasePath;
    CloseGraphScreens();
    MainWindow().UnloadDataWindows();
    CloseDatabaseFile();
    const LoadResult loaded = LoadDatabase();
    ShowOpenedDatabase(loaded);
    BuildRecListTitle();
    DataChangedProc();
    if (loaded == LoadResult::EndProgram) MainWindow().EndProgram();
    return true;
}

void FileNew() {
    if (!graphsClosedFor("creating a new database")) return;
    MainWindow().UnloadDataWindows();
    std::optional<std::string> name =
        chooseDatabaseName("New Database...", "Database File", fd::OverwritePrompt, fd::Save, inWorkFolder());
    if (!name || RefuseDatabaseInUse(*name)) return;
    Database().NewDatabasePath = *name;
    std::optional<CreateResult> created = MainWindow().RunCreateDatabase(PrepareNewDatabase);
    if (created == CreateResult::Created || created == CreateResult::OpenFailed)
        ShowOpenedDatabase(created == CreateResult::Created ? LoadResult::Loaded : LoadResult::Failed);
    if (created == CreateResult::EndProgram) MainWindow().EndProgram();
    if (created == CreateResult::OpenTemplateEditor) MainWindow().ShowTemplateEditor();
}

void FileSaveAs() {
    DatabaseState& db = Database();
    std::optional<std::string> name =
        chooseDatabaseName("Save as...", "Database File", fd::OverwritePrompt, fd::Save, db.DatabasePath);
    if (!name) return;
    SaveDatabaseAs(*name);
}

bool GraphsClosedOnYes() {
    if (NoOfGraphs() == 0) return true;
    if (Message("OK to close all Graphs ?", mb::YesNo + mb::Question) != vbYes) return false;
    CloseGraphScreens();
    return true;
}

void FileCompress() {
    if (!GraphsClosedOnYes()) return;
    // A compressed database is loaded anew.
    if (CompressDatabase()) ShowOpenedDatabase(LoadResult::Loaded);
}

void CopySelectedRecords() {
    if (SelectedRecords().empty()) return;
    std::string name = inWorkFolder();
    std::optional<std::string> target;
    for (;;) {
        if (!ShowFileDialog("Copy selected records to...", 2, databaseFilter("Data Base"), fd::FileMustExist, fd::Save,
                            name)) {
            ui().Beep();
            return;
        }
        if ((target = DatabaseNameFor(name))) break;
    }
    if (!FileExists(*target)) {
        ui().Beep();
        return;
    }
    CopyRecordsProc(*target, copy_mode::Selected);
}

}  // namespace tembrel
