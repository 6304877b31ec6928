#pragma once
// The program's end: File > Exit's clearing up, and the exit question with what is written when
// the user confirms it.
namespace tembrel {

// The exit question, asked when the main window is to close. No: false, and nothing changes. Yes:
// the open database's settings file, the recent-file list and the folder last worked in are
// written, and true: the program ends now.
bool QueryUnload();

// File > Exit: deletes the report scratch file, stores the record list's position, closes the
// About box, then closes the main window (which asks the exit question).
void Stopproc();

}  // namespace tembrel
