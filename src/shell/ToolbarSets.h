#pragma once
// The seven button sets of the main toolbar as data: each button's key, picture, tooltip, its
// state when the set is built, and what a click runs.
#include <string_view>
#include <vector>

#include "shell/MainMenus.h"
#include "window/ToolbarSet.h"

namespace tembrel {

// The toolbar's pictures, by their 1-based index.
enum ButtonPicture : int {
    picPrint = 1,
    picPaste,
    picCut,
    picCopy,
    picOpen,
    picSave,
    picDelete,
    picNew,
    picFind,
    picOmitSelected,
    picOmitNotSelected,
    picShowAll,
    picOmitAll,
    picInvertSelection,
    picAssignSymbol,
    picRefresh,
    picSymbols,
    picProperties,
    picInfo,
    picDuplicate,
    picMmolpl,
    picMgpl,
    picMeqpl,
    picCalculator,
    picExport,
};
inline constexpr int ButtonPictureCount = 25;

// What a click on a button runs.
struct ToolbarAction {
    enum class Kind {
        MainMenu,      // a main-menu item: array and index
        ChildCommand,  // the active child window's command: its menu (or procedure) and index
        CloseChild,    // close the active child window
        ToggleInfo,    // show or hide the graph info window
        Clipboard,     // EditClipboard with operation index on the active child's focused control
    };
    Kind kind = Kind::MainMenu;
    MenuArray array = MenuArray::Main;
    std::string_view command;
    int index = 0;
    // After the click, "paste" is enabled (a cut or copy put something on the clipboard).
    bool enablesPaste = false;
};

enum class ButtonStart { Enabled, Disabled, EnabledWhenDatabaseOpen };
enum class ButtonPress { Up, Down, DownWhenInfoShown };

struct ToolbarButtonSpec {
    std::string_view Key;  // "" for a separator
    int Picture = 0;
    std::string_view ToolTipText;
    ButtonStart Start = ButtonStart::Enabled;
    ButtonPress Press = ButtonPress::Up;
    ToolbarAction Action;

    bool IsSeparator() const { return Key.empty(); }
};

// The buttons of set 1..7 in toolbar order; empty for any other number.
const std::vector<ToolbarButtonSpec>& ToolbarButtonSpecs(int set);
// The button of that key in the set (keys compared without case), or nullptr.
const ToolbarButtonSpec* FindToolbarButtonSpec(int set, std::string_view key);

}  // namespace tembrel
