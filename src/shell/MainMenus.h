#pragma once
// The main window's menu bar as data: every item array, its items with their captions and
// shortcuts, and what an item needs to be shown and to be usable. The Qt menu bar is built from
// this table, and the tests read it without a screen.
#include <optional>
#include <string_view>
#include <vector>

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

struct MenuItemSpec {
    MenuArray Array;
    int Index;
    // "-" is a separator; "" an item whose caption is given at run time (the recent databases).
    std::string_view Caption;
    std::string_view Shortcut;  // as "Ctrl+F"; "" for none
    unsigned ShownWhen = menu_condition::None;
    unsigned UsableWhen = menu_condition::None;
    // The item array this item opens (an item of the bar, or a submenu).
    std::optional<MenuArray> Submenu = std::nullopt;

    bool IsSeparator() const { return Caption == "-"; }
};

// Every item of the menu bar, array after array, each in index order.
const std::vector<MenuItemSpec>& MainMenuItems();
// The items of one array, in index order.
std::vector<const MenuItemSpec*> MenuItems(MenuArray array);
// The item, or nullptr when the array has no such index.
const MenuItemSpec* FindMenuItem(MenuArray array, int index);
// The item that opens array (nullptr for Main).
const MenuItemSpec* MenuOpener(MenuArray array);

// File items 13 to 16 show the recent databases; 18 is "&Exit".
inline constexpr int FirstRecentFileItem = 13;
inline constexpr int ExitFileItem = 18;

}  // namespace tembrel
