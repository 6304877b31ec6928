#pragma once
// The program's text windows: the window layer behind NewTextScreen (records/TextWindows.h), and
// the main-menu commands of the record views (Records > "&View as spreadsheet", "&Search",
// Reports > "List of headers").
#include <memory>

#include "records/TextWindows.h"
#include "window/MenuCommands.h"

namespace tembrel {

// Makes text windows in the program's main window; installed once at start-up.
std::unique_ptr<TextScreenLink> MakeTextScreens();

// Plugs Records > "&View as spreadsheet", Records > "&Search" (and so the record-list toolbar's
// "find") and Reports > "List of headers" for as long as plugs lives.
void PlugRecordViewCommands(CommandPlugs& plugs);

}  // namespace tembrel
