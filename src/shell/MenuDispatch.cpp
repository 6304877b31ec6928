#include "shell/MenuDispatch.h"

#include "shell/ShellState.h"

namespace tembrel {

namespace {

using namespace menu_condition;

// The switch behind one condition; nullptr for anything but a single known condition.
bool* switchOf(unsigned condition) {
    ShellState& shell = Shell();
    switch (condition) {
    case DatabaseMenusShown: return &shell.Menus.DatabaseMenusShown;
    case DatabaseOpen: return &shell.DatabaseOpen;
    case StartupFinished: return &shell.Menus.StartupFinished;
    case ListHasEntries: return &shell.Menus.ListHasEntries;
    case GeothermometerDefined: return &shell.Menus.GeothermometerDefined;
    case GalleryEnabled: return &shell.Menus.GalleryEnabled;
    case PhreeqcDatabaseRead: return &shell.Menus.PhreeqcDatabaseRead;
    case SpreadsheetClosed: return &shell.Menus.SpreadsheetOpen;  // the inverse, see holds
    default: return nullptr;
    }
}

bool holds(unsigned condition) {
    const bool* on = switchOf(condition);
    return on && (condition == SpreadsheetClosed ? !*on : *on);
}

// The conditions of the menus above the items of array, down from the bar.
bool chainHolds(MenuArray array, bool (*own)(const MenuItemSpec&)) {
    for (const MenuItemSpec* opener = MenuOpener(array); opener; opener = MenuOpener(opener->Array))
        if (!own(*opener)) return false;
    return true;
}

bool shownByItself(const MenuItemSpec& item) { return MenuConditionsHold(item.ShownWhen); }
bool usableByItself(const MenuItemSpec& item) { return MenuConditionsHold(item.UsableWhen); }

bool hasCommand(const MenuItemSpec& item) { return Shell().Commands.Has(MenuArrayName(item.Array), item.Index); }

// An item under usable menus: usable by its own conditions and, unless it opens a menu, its
// command.
bool itemUsable(const MenuItemSpec& item) {
    if (item.IsSeparator() || !usableByItself(item)) return false;
    return item.Submenu || hasCommand(item);
}

}  // namespace

bool MenuConditionsHold(unsigned conditions) {
    for (unsigned bit = 1; bit != 0 && bit <= conditions; bit <<= 1)
        if ((conditions & bit) && !holds(bit)) return false;
    return true;
}

void SetMenuCondition(unsigned condition, bool on) {
    bool* current = switchOf(condition);
    bool value = condition == SpreadsheetClosed ? !on : on;
    if (!current || *current == value) return;
    *current = value;
    NotifyShellViewChanged();
}

void EnableMainMenus(bool shown) { SetMenuCondition(DatabaseMenusShown, shown); }
void EnableGallery(bool enabled) { SetMenuCondition(GalleryEnabled, enabled); }
void SetDatabaseOpen(bool open) { SetMenuCondition(DatabaseOpen, open); }

bool MenuItemVisible(MenuArray array, int index) {
    const MenuItemSpec* item = FindMenuItem(array, index);
    return item && shownByItself(*item) && chainHolds(array, shownByItself);
}

bool MenuItemEnabled(MenuArray array, int index) {
    const MenuItemSpec* item = FindMenuItem(array, index);
    return item && chainHolds(array, usableByItself) && itemUsable(*item);
}

void PlugMenuCommand(MenuArray array, std::initializer_list<int> indexes, const MenuCommands::Handler& handler) {
    for (int index : indexes) Shell().Commands.Plug(MenuArrayName(array), index, handler);
}

bool RunMenuCommand(MenuArray array, int index) {
    if (!MenuItemEnabled(array, index)) return false;
    return Shell().Commands.Run(MenuArrayName(array), index);
}

bool mnu_File_Click(int index) { return RunMenuCommand(MenuArray::File, index); }
bool mnu_Records_Click(int index) { return RunMenuCommand(MenuArray::Records, index); }
bool mnu_Rep_Click(int index) { return RunMenuCommand(MenuArray::Rep, index); }
bool mnu_Selection_Click(int index) { return RunMenuCommand(MenuArray::Selection, index); }
bool mnu_Report_Click(int index) { return RunMenuCommand(MenuArray::Report, index); }
bool mnu_Graphics_Click(int index) { return RunMenuCommand(MenuArray::Graphics, index); }
bool mnu_Gallery_Click(int index) { return RunMenuCommand(MenuArray::Gallery, index); }
bool mnu_PHREEQE_Click(int index) { return RunMenuCommand(MenuArray::PHREEQE, index); }
bool mnu_Arrange_Click(int index) { return RunMenuCommand(MenuArray::Arrange, index); }
bool mnu_help_Click(int index) { return RunMenuCommand(MenuArray::Help, index); }

}  // namespace tembrel
