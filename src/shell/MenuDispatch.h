#pragma once
// Which main-menu items are shown and usable now, the procedures that change that, and the
// click handlers that run an item's command. A handler takes the item's index; toolbars, pop-up
// menus and other windows call it with an index, and it runs nothing the menu would not.
#include <initializer_list>

#include "shell/MainMenus.h"
#include "window/MenuCommands.h"

namespace tembrel {

// True when every condition of the set (menu_condition flags) holds now.
bool MenuConditionsHold(unsigned conditions);
// Sets one switch (a single menu_condition flag) and tells the windows.
void SetMenuCondition(unsigned condition, bool on);

// Shows (True) or hides the menus Records to PHREEQC and the File items Close to Compress
// Database.
void EnableMainMenus(bool shown);
// Enables or disables the thirteen items of Graphics > New.
void EnableGallery(bool enabled);
// Marks a database open or closed: what the database commands and buttons test.
void SetDatabaseOpen(bool open);

// Shown: its own conditions and those of every menu above it hold.
bool MenuItemVisible(MenuArray array, int index);
// Usable: its conditions and those of every menu above it hold, and it has a command (an item
// that opens a menu needs none). Separators are never usable.
bool MenuItemEnabled(MenuArray array, int index);

// Plugs a command into main-menu items, for as long as the program runs.
void PlugMenuCommand(MenuArray array, std::initializer_list<int> indexes, const MenuCommands::Handler& handler);

// Runs the item's command when the item is usable; false when nothing ran.
bool RunMenuCommand(MenuArray array, int index);

// The click handlers of the item arrays.
bool mnu_File_Click(int index);
bool mnu_Records_Click(int index);
bool mnu_Rep_Click(int index);
bool mnu_Selection_Click(int index);
bool mnu_Report_Click(int index);
bool mnu_Graphics_Click(int index);
bool mnu_Gallery_Click(int index);
bool mnu_PHREEQE_Click(int index);
bool mnu_Arrange_Click(int index);
bool mnu_help_Click(int index);

}  // namespace tembrel
