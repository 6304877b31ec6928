#pragma once
// The item arrays of the main window's menu bar and what their items can need, by name: windows
// below the shell run, test and plug main-menu items with these (the items themselves are the
// shell's, shell/MainMenus.h).
#include <initializer_list>
#include <string_view>

#include "window/MenuCommands.h"

namespace tembrel {

// The item arrays of the menu bar, named after their click handlers. Main is the bar itself.
enum class MenuArray { Main, File, Records, Rep, Selection, Report, Graphics, Gallery, PHREEQE, Arrange, Help };

// "mnu_Main", "mnu_File", "mnu_Records", "mnu_Rep", "mnu_Selection", "mnu_Report",
// "mnu_Graphics", "mnu_Gallery", "mnu_PHREEQE", "mnu_Arrange", "mnu_help".
std::string_view MenuArrayName(MenuArray array);

// What an item can need, combined by "|"; all of them must hold.
namespace menu_condition {
enum : unsigned {
    None = 0,
    DatabaseMenusShown = 1u << 0,     // EnableMainMenus(True) was the last call
    DatabaseOpen = 1u << 1,           // a database is open
    StartupFinished = 1u << 2,        // the start-up has run to its end
    ListHasEntries = 1u << 3,         // the record list has at least one line
    GeothermometerDefined = 1u << 4,  // the open database has a geothermometer
    GalleryEnabled = 1u << 5,         // no diagram option dialog is loaded
    PhreeqcDatabaseRead = 1u << 6,    // a PHREEQC thermodynamic database has been read
    SpreadsheetClosed = 1u << 7,      // the spreadsheet is not open
};
}  // namespace menu_condition

// Plugs a command into main-menu items, undone when plugs goes (a window's own commands).
void PlugMenuCommand(CommandPlugs& plugs, MenuArray array, std::initializer_list<int> indexes,
                     const MenuCommands::Handler& handler);

}  // namespace tembrel
