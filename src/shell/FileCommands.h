#pragma once
// The File menu's database commands and Records > Copy, with every question they ask: each runs
// through the database's own opening, creating, copying and compressing, and leaves the open
// database open and its files as they were when the user cancels at any point.
#include <optional>
#include <string>

#include "workspace/LoadDatabase.h"

namespace tembrel {

// File > New: a name for the new database, then the create dialog. Nothing is closed or replaced
// before that dialog's OK; a new database over the open one first closes it.
void FileNew();
// What creating a database over the open one does first, once the user has confirmed: a new
// database in place of the open one closes that one properly; any other open database keeps what
// memory holds of it (its settings are written), whether the creation succeeds or not.
bool PrepareNewDatabase();
// The template editor's "&Save && Quit" after Yes: the new template and empty database are
// written together, then the open database is closed or its settings written, and the new
// database opens with default settings. False when the files could not be written (the user was
// told; the open database stays open and no file changed).
bool CreateDatabaseFromTemplateEditor();
// File > Open: the database chosen in the open dialog.
void FileOpen();
// File > Close: the close-database sequence. The program stays without a database.
void CloseDatabase();
// File > Save as: the open database with its template and settings file copied to a new name,
// the copy open afterwards. The open database itself, under any spelling, is never the target.
void FileSaveAs();
// File > Compress Database, after the question that closes the graphs.
void FileCompress();
// The question of Preferences and Compress Database, "OK to close all Graphs ?", when graphs are
// open: true when none is open any more (Yes closed them), false on No.
bool GraphsClosedOnYes();
// A recent database of the File menu (n = 1 .. 4): opened as File > Open opens a database.
void OpenRecentFile(int n);
// File > Import ASCII up to its dialog: the file chosen in the open dialog, after the question
// that closes the open graphs; nothing when the user cancelled either.
std::optional<std::string> ChooseImportFile();
// Records > Copy: the selected records appended to another existing database.
void CopySelectedRecords();

// Opens the database at path as File > Open does once the name is chosen: the recent-file list,
// the graphs question, the close-database sequence, then the loading. A name that cannot be a
// database file is refused first, and when the loading fails the database that was open is
// opened again. False when the name was refused or the user cancelled at the graphs question.
bool OpenDatabaseNamed(const std::string& path);

// What the shell shows once opening has run: the database's menus and toolbar when the database
// loaded; after a failed opening, the untitled database in its place offers only what the
// program offers without a database. Opening only returns what happened; the shell sets its
// menus after it.
void ShowOpenedDatabase(LoadResult result);

}  // namespace tembrel
