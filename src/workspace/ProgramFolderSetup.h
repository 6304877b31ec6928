#pragma once
// Making the program folder (the user's data folder that stands for the program's own, see
// ProgramFolder.h) ready: created when missing and given a copy of every installed default file
// it lacks (page templates, the parameter list, map views, the PHREEQC thermodynamic database).
// A file the user already has there is never replaced.
#include <string>

namespace tembrel {

// The installed defaults: share/tembrel beside the executable's folder. When the program runs
// from a build folder inside the source tree, that is the source tree's share/tembrel.
std::string InstalledDefaultsFolder();

// Creates the program folder and copies into it each regular file of defaults that it lacks
// (each written whole before it takes its name). False when the folder cannot be made; a file
// that cannot be copied is left for the next start.
bool SeedProgramFolder(const std::string& defaults);

// SeedProgramFolder(InstalledDefaultsFolder()).
bool PrepareProgramFolder();

}  // namespace tembrel
