#pragma once
// The main toolbar's procedures: choosing the set, enabling it, the buttons addressed by key,
// and whether a click on a button can run.
#include <string_view>

#include "shell/ToolbarSets.h"
#include "shell/ToolbarState.h"
#include "window/MenuCommands.h"

namespace tembrel {

// The set now shown (0 before any was chosen).
int CurrentToolbar();
// Stores the set and builds its buttons in their starting states (the record-list buttons that
// work on the database are enabled only while one is open). A number outside 1..7 is stored
// and leaves the toolbar empty.
void SetCurrentToolbar(int set);
void SetCurrentToolbar(ToolbarSet set);

// Sets Enabled of every button of the set now shown, separators included.
void EnableToolbar(bool enabled);

// The button of the set now shown with that key (compared without case), or nullptr.
const ToolbarButton* FindToolbarButton(std::string_view key);
// Other windows address buttons by key; a key the set lacks changes nothing.
void SetToolbarButtonEnabled(std::string_view key, bool enabled);
void SetToolbarButtonValue(std::string_view key, int value);

// A click on the button can run: it is in the set now shown and enabled, and what it runs is
// there (a usable main-menu item, or a command of activeChild, the active child window's
// commands, nullptr when no such window is active).
bool ToolbarButtonUsable(std::string_view key, const MenuCommands* activeChild);

// The graph toolbar's "show_info": hides the info window when it is shown (button up), shows
// it otherwise (button down). Returns whether it is shown now.
bool ToggleInfoWindow();

}  // namespace tembrel
