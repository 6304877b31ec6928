#pragma once
// The names of a database's files: the database itself (extension "QX" and the major version's
// first digit, ".QX3"), its template (".MSK") and settings file (".CFG") beside it with the same
// base name, and the backups left by the conversion of an old-format database (".QX0", ".MS0").
#include <string>
#include <string_view>

namespace tembrel {

// "QX3": "QX" and the first character of the version text, without a leading full stop.
std::string DatabaseExtension();

// A database's companion file: the path without its extension, followed by extension (".MSK",
// ".CFG"); an existing file whose name differs only in case is taken when the exact one is absent.
std::string CompanionPath(std::string_view databasePath, std::string_view extension);

// True for a name with the database extension (compared without regard to case): only such a
// file is opened as a database, never a ".QX0" backup or any other file.
bool IsDatabaseFileName(std::string_view path);

}  // namespace tembrel
