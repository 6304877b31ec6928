#pragma once
// The application shell's process-wide state, in one place: what the shell remembers for the
// whole run. Reached through Shell(); ResetShellState() gives a fresh state (tests).
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "shell/LogFile.h"
#include "shell/MapViews.h"
#include "shell/ToolbarState.h"
#include "window/MenuCommands.h"

namespace tembrel {

inline constexpr int RecentFileCount = 4;

// What decides, besides a plugged command, which main-menu items are shown and usable. Each
// switch is set by the procedure its comment names (through SetMenuCondition).
struct MenuSwitches {
    bool DatabaseMenusShown = false;     // EnableMainMenus: Records to PHREEQC, File Close to Compress
    bool StartupFinished = false;        // the start-up's last step: Window and Help become usable
    bool GalleryEnabled = true;          // EnableGallery: off while an option dialog is loaded
    bool ListHasEntries = false;         // the record list, each time it is rebuilt
    bool GeothermometerDefined = false;  // the same rebuild: the open database has a geothermometer
    bool PhreeqcDatabaseRead = false;    // ReadPhreeqcDatabase; stays on once a database was read
    bool SpreadsheetOpen = false;        // the spreadsheet, while it is open
};

// What the start-up routine sets for the whole run. The files it names live in the program folder
// (the user's data folder, see database/ProgramFolder.h), never in an installed folder.
struct ProgramValues {
    std::string VersionText;        // "3.7": major and minor version
    std::string DatabaseExtension;  // "QX3", without a leading full stop
    std::string ShortDateFormat;    // the system's short date pattern, "DD.MM.YYYY"
    std::string DateSeparator;      // its separator, one character
    std::string IconPath;           // the program's icon
    std::string TemplatesPath;      // the page templates, TEMPLATES.TXT
    std::string ReportPath;         // the report scratch file, UNTITLED.TXT
    std::string LogPath;            // Tembrel.LOG
    std::string MapLimitsPath;      // the stored map views, MapLimits.ini
};

struct ShellState {
    ShellState();

    ProgramValues Program;
    // The stored map views read at start-up; entry 0 is never used.
    std::vector<MapView> MapViews{1};
    // Opened for appending at start-up, open until the program ends.
    tembrel::LogFile LogFile;

    // The recent database paths as last read from the settings store, newest first; an empty
    // entry ends the list.
    std::array<std::string, RecentFileCount> RecentFiles;
    // True from the moment a database has been loaded until the close-database sequence closes
    // it. Commands and buttons that work on the database test this, never the file handle: the
    // loading opens the file before the database is ready, and compressing, converting and
    // Save as close and reopen it while the database stays open.
    bool DatabaseOpen = false;
    MenuSwitches Menus;
    // The main window's menu commands, by item array name ("mnu_File") and index.
    MenuCommands Commands;
    // The main toolbar: the set shown and its buttons' states.
    ToolbarState Toolbar;
    // The graph info window is shown (the graph toolbar's "show_info" button is pressed).
    bool InfoWindowShown = false;

    // Windows that show the menus and the toolbar, told after every change of the above.
    std::vector<std::pair<const void*, std::function<void()>>> ViewListeners;
};

ShellState& Shell();
void ResetShellState();

// The window owner shows shell state; listener runs after each change. One listener per owner.
void AddShellViewListener(const void* owner, std::function<void()> listener);
void RemoveShellViewListener(const void* owner);
// Tells every listener that menus, commands or toolbar changed.
void NotifyShellViewChanged();

}  // namespace tembrel
