#pragma once
// The files of a database made with the template editor: its template and its empty database
// file at NewDatabasePath, written together, and any settings file at that name set aside so
// that the new database starts from the default settings.
namespace tembrel {

// Writes the working copy MaskParameters at NewTemplatePath and an empty database at
// NewDatabasePath as one step; false after a message (nothing was replaced then).
bool WriteNewTemplateDatabase();

// A settings file at the new database's name becomes its ".BAK" (replacing an older one), so
// that the loading makes the new one from defaults. A failure is reported and the loading then
// reads that file.
void SetAsideNewDatabaseSettings();

}  // namespace tembrel
