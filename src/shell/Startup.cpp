#include "shell/Startup.h"

#include <exception>
#include <optional>

#include "base/DateText.h"
#include "base/PathHelpers.h"
#include "base/ProgramFolder.h"
#include "base/ScratchFile.h"
#include "base/TextHelpers.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/WellKnownCodes.h"
#include "database/DatabaseFileNames.h"
#include "database/DatabaseState.h"
#include "database/TemplateFile.h"
#include "graph/DrawingContext.h"
#include "graph/GraphWindows.h"
#include "platform/SettingsStore.h"
#include "platform/UserInterface.h"
#include "shell/FileCommands.h"
#include "shell/MenuDispatch.h"
#include "shell/RecentFileList.h"
#include "shell/ShellState.h"
#include "shell/Toolbar.h"
#include "workspace/LoadDatabase.h"
#include "workspace/MainWindowLink.h"
#include "workspace/OpenDatabaseReset.h"

namespace tembrel {
namespace {

void setProgramFolderPaths() {
    const std::string folder = ProgramFolder();
    ProgramValues& p = Shell().Program;
    p.IconPath = ProgramIconPath();
    p.TemplatesPath = folder + "/TEMPLATES.TXT";
    p.ReportPath = ReportScratchPath();
    Database().SheetSettingsPath = folder + "/DEFAULT.RPT";
    p.LogPath = folder + "/Tembrel.LOG";
    p.MapLimitsPath = folder + "/MapLimits.ini";
}

void warnOfDecimalSeparator() {
    const char separator = GetDecimalSeparator();
    if (separator == '.') return;
    MainWindow().HideSplash();
    Message("Currently your decimal separator character is set to \"" + std::string(1, separator) + "\"\r\n" +
                "In order to run Tembrel properly the decimal separator must be set to \".\"\r\n" +
                "Please change the decimal separator in the language settings (desktop settings: Region & "
                "Language, Formats) and restart Tembrel",
            mb::Exclamation);
}

// Step 1: the folder last worked in, else the program folder.
void restoreWorkPath() {
    const std::string folder = ProgramFolder();
    std::string last = GetPathSetting(LastPathSection, LastPathKey, folder);
    Database().WorkPath = FolderExists(last) ? last : folder;
}

// Step 2: the database of the command line, or the one chosen in the open dialog. Nothing when
// none was opened.
std::optional<LoadResult> openFirstDatabase(const std::string& commandLine) {
    if (!commandLine.empty()) {
        // A mistyped name would be created as an empty database; it falls back to the dialog.
        if (FileExists(commandLine)) {
            Database().DatabasePath = commandLine;
            return LoadDatabase();
        }
        Message("File not found", mb::Exclamation);
    }
    return OpenDataBaseProc();
}

// The state the program is in when no database was opened.
void withoutDatabase() {
    SetDatabaseOpen(false);
    EnableMainMenus(false);
    SetCurrentToolbar(ToolbarSet::RecordList);
}

}  // namespace

std::string ProgramIconPath() { return ProgramFolder() + "/Tembrel.svg"; }

void InitProgram() {
    ShellState& shell = Shell();
    ProgramValues& p = shell.Program;
    p.VersionText = ProgramVersionText();
    p.DatabaseExtension = DatabaseExtension();
    MainWindow().SetMainCaption(ProductName);
    p.ShortDateFormat = GetDatePattern();
    p.DateSeparator = GetDateSeparator(p.ShortDateFormat);
    Chemistry().SharedFormulaParser = FormulaParser();
    MainWindow().ShowSplash();
    EnableMainMenus(false);
    LoadRecentFileList();
    MainWindow().ShowMainWindow();

    BusyPointer busy;
    ResetOpenDatabase();
    setProgramFolderPaths();
    Drawing().MajorTickLength = 85.05f;
    Drawing().MinorTickLength = 56.7f;
    shell.MapViews = ReadMapViews(p.MapLimitsPath);
    shell.LogFile.Open(p.LogPath);
    graphWindows().IdentifyMode = identify_mode::Linked;
    shell.InfoWindowShown = false;
    warnOfDecimalSeparator();
}

void SplashTimerEvent(const std::string& commandLine) {
    restoreWorkPath();
    // Every dialog of the opening comes after the splash, which would cover it.
    MainWindow().CloseSplash();
    try {
        std::optional<LoadResult> opened = openFirstDatabase(commandLine);
        if (opened) ShowOpenedDatabase(*opened);
        if (opened == LoadResult::EndProgram) {
            MainWindow().CloseSplash();
            MainWindow().EndProgram();
            return;
        }
        if (opened) {
            FillElementIndexes();
            // The untitled database of a failed opening lives in the program's own folder; the
            // folder worked in stays that of the database chosen.
            if (*opened == LoadResult::Loaded) FindWorkPath();
        } else {
            SetCurrentToolbar(ToolbarSet::RecordList);
        }
    } catch (const std::exception& error) {
        ShowError("procedure", "frmStartup.timer1_timer", error.what());
        withoutDatabase();
    }
    MainWindow().CloseSplash();
    SetMenuCondition(menu_condition::StartupFinished, true);
}

}  // namespace tembrel
