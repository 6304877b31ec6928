#pragma once
// The one reset of everything that belongs to an open database. Opening, creating, closing and the
// empty untitled database run it before anything of the next database is read, and test fixtures
// run it for a clean start; so a second opening finds exactly what a first one does.
//
// Each layer resets its own tables. What the run keeps from one database to the next (the
// database last named, the folder last worked in, File > New's names, the conversion's date
// replacements, the template told about) and the program's wiring (installed links, the formula
// parser) stay. A subsystem that keeps tables for the open database adds its reset here.
namespace tembrel {

void ResetOpenDatabase();

}  // namespace tembrel
