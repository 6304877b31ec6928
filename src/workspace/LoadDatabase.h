#pragma once
// Bringing a database into the program: the open dialog, the loading sequence that every way of
// opening goes through (open, recent file, new database, compression, template editor), and the
// fall-back to an empty untitled database after a failed load.
#include <optional>
#include <string>

#include "platform/ShownText.h"

namespace tembrel {

enum class LoadResult {
    Loaded,      // the database at DatabasePath is open with its template and settings
    Failed,      // the user was told why; the empty untitled database is open instead
    EndProgram,  // the user declined to convert an old-format database or cancelled a question
                 // of its conversion, or gave up choosing a template: the program ends now
};

// Opens the database at DatabasePath with its template (MaskPath) and settings (SettingsPath),
// converting an old-format database first; the settings file is first copied to SettingsPath
// with ".BAK" appended. Only a name with the database extension is opened. The database is
// locked for this program; it opens read-only, with one message saying why, when another program
// has it open (and the user agrees: otherwise it is not opened), when its file or the settings
// copy cannot be written, or when its records do not describe themselves as the program wrote
// them (with a template that does not belong to the file).
LoadResult LoadDatabase();

// Opens the database at DatabasePath anew after its files were replaced together (a rebuild under
// a changed template): as LoadDatabase, but the settings copy (".BAK") stays as the replacement
// left it, and a failure falls back on nothing: it is described in error (when the user was not
// told already) for the caller, who puts the old files back.
LoadResult ReloadDatabase(ShownText& error);

// After a compression has replaced the database file and its settings file and renumbered the
// record table in memory (records listed, none selected, their lines made): the database file
// opened anew and the record list built, as an opening leaves them, without reading again what
// memory already holds. recordsProblem is the first kept record that does not describe itself as
// the program writes records, as the opening finds it. False when the file cannot be taken back
// for this program alone and writable: the caller then loads it.
bool TakeBackCompressedDatabase(const std::string& recordsProblem);

// The empty untitled database (Untitled.QX3 in the program folder), after closing the data
// windows and graphs. It has no template and no settings file, so nothing is ever written for it.
// The folder worked in (WorkPath) stays what it was.
void OpenEmptyDatabase();

// Asks for a database (only names with the database extension are taken) and loads it; nothing
// when the user cancelled the dialog.
std::optional<LoadResult> OpenDataBaseProc();

// Why the file at path cannot be opened as a database, asked before the open database is given
// up for it: a name without the database extension, or no such file; nothing when it can be
// tried. Opening never creates a database file.
std::optional<ShownText> WhyNotADatabase(const std::string& path);

// WorkPath = the folder of DatabasePath; unchanged when the path names no folder.
void FindWorkPath();

}  // namespace tembrel
