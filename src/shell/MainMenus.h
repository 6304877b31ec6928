#pragma once
// The main window's menu bar as data: every item array, its items with their captions and
// shortcuts, and what an item needs to be shown and to be usable. The Qt menu bar is built from
// this table, and the tests read it without a screen.
#include <optional>
#include <string_view>
#include <vector>

#include "window/MenuArray.h"

namespace tembrel {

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
