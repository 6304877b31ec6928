#pragma once
// A child window's menu built from a table of items: each item runs the window's command of the
// menu's command name with the item's index, and its shortcut works inside the window.
#include <span>
#include <string>

class QMenu;
class QWidget;

namespace tembrel {

class MdiChild;

struct ChildMenuItem {
    int index;
    const char* caption;  // "-" for a separator
    const char* shortcut;
};

// The menu, owned by window; its actions carry their indexes as data.
QMenu* AddChildMenu(QWidget& window, MdiChild& child, const char* title, const char* name, const std::string& command,
                    std::span<const ChildMenuItem> items);

}  // namespace tembrel
