#pragma once
// The folder that stands for the program's own folder. An installed program's folder cannot be
// written, so the files the program keeps beside itself (page templates, parameter list, map
// views, log, the PHREEQC thermodynamic database) live in the user's data folder:
// $XDG_DATA_HOME/Tembrel, or ~/.local/share/Tembrel when XDG_DATA_HOME is not set to an
// absolute path. The folder is named, not created.
#include <string>

namespace tembrel {

// The folder as a path text, without a closing "/".
std::string ProgramFolder();

}  // namespace tembrel
