#pragma once
// Window positions between runs: a window is placed from the settings store when it loads and
// its place is stored when it closes (see window/FormPosition.h for the names and defaults). The
// place is that of the window's frame: the sub-window frame for a child of the main window.
#include <string_view>

#include "window/FormPosition.h"

class QWidget;

namespace tembrel {

// Places the window from the stored position of name, with the given defaults (twips).
void GetFormPosition(std::string_view name, QWidget& window, const FormPosition& defaults);
// The same with the defaults of a window whose place is restored ("list", "inp", "table",
// "template"); other names leave the window where it is.
void GetFormPosition(std::string_view name, QWidget& window);
// Stores the window's position unless it is minimised.
void SaveFormPosition(std::string_view name, QWidget& window);

}  // namespace tembrel
