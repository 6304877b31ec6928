#pragma once
// What the PHREEQC menu items check before their window opens: the thermodynamic database that
// the open database's settings name must exist.
namespace tembrel {

// True when the file exists. Otherwise tells the user where to choose one, and opens the
// preferences when the answer is OK; false.
bool PhreeqcDatabaseAvailable();

}  // namespace tembrel
