#pragma once
// Another program may put a new file in the place of the open database's files by renaming it
// there (a sync tool, an editor, "mv"). The program would go on writing through its open
// descriptor into the old file, no longer named, and report success: everything saved afterwards
// would be lost. So before a command writes, the files the names give now are compared with the
// files the program opened, read or wrote last. A file written over where it lies stays the same
// file and is not taken for a replaced one.
#include <string>

namespace tembrel {

// Notes the template and the settings file of the open database as they are now (after the
// opening read them, after the program wrote them).
void NoteCompanionFiles();
// True when the database file, its template or its settings file is no longer the file the
// program has: said once, and from then on nothing is written to that database or its settings
// until it is opened again.
bool DatabaseReplaced();

}  // namespace tembrel
