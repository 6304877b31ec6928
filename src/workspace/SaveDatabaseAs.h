#pragma once
// Saving the open database under a new name (File > Save as, after the dialog): the database, its
// template and its settings file are copied beside the new name, and the copy becomes the open
// database. Nothing is copied when the name is the open database's own.
#include <optional>
#include <string>

namespace tembrel {

// The database name a chosen name stands for: a name with the database extension as it is, a
// name without a full stop in its file name with ".QX3" appended; nothing for any other name
// (the dialog is shown again).
std::optional<std::string> DatabaseNameFor(const std::string& chosen);

// Copies the three files (each written whole beside its new name and renamed into place), then
// opens the copy. False, after a message, when a copy failed: the open database stays open.
bool SaveDatabaseAs(const std::string& name);

}  // namespace tembrel
