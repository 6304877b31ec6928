#pragma once
// The program's road from launch to the first open database: the start-up routine, which sets
// every process-wide value and shows the splash and the main window, and the splash timer's one
// event, which opens the database named on the command line or asks for one.
#include <string>

namespace tembrel {

// The program's icon in the program folder.
std::string ProgramIconPath();

// Sets the process-wide values (Shell().Program and the tables of every subsystem), shows the
// splash window (its one-shot timer starts) and the main window, reads the recent files and the
// stored map views, opens the log, and warns when the system's decimal separator is not ".".
void InitProgram();

// The splash timer's event, run once: WorkPath from the settings store, the database named by the
// whole command-line text (or, when that is empty or names no existing file, the one chosen in
// the open dialog), the menus enabled, the splash closed. An error is reported once and leaves
// the program without a database, with File, Window and Help usable.
void SplashTimerEvent(const std::string& commandLine);

}  // namespace tembrel
