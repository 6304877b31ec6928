#pragma once
// The main window's side of the database's opening and closing (the windows it closes, its
// caption) and of the shell's start-up, shutdown and File commands.
#include <initializer_list>
#include <memory>

#include "workspace/MainWindowLink.h"

namespace tembrel {

class frmMainMDI;

std::unique_ptr<MainWindowLink> MakeMainWindowLink(frmMainMDI& window);

// Closes every window of the program whose object name (its form's name) is one of names; a
// child window of the main window is closed with its frame.
void CloseWindowsNamed(std::initializer_list<const char*> names);

}  // namespace tembrel
