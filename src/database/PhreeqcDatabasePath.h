#pragma once
// The PHREEQC thermodynamic database that the open database's settings name. The settings file
// keeps it in a field of 50 single-byte characters, relative to the database's folder when the
// whole path would not fit; every reader of the field goes through PhreeqcDatabaseFile.
#include <string>
#include <string_view>

namespace tembrel {

// The file the stored path names: an absolute path as stored, a relative one inside the open
// database's folder; "" when no path is stored.
std::string PhreeqcDatabaseFile();

// The folder a relative stored path lies in: the open database's.
std::string DatabaseFolder();

// Stores a chosen path into the settings in memory: whole when it fits, else relative to the
// database's folder when it lies there and that fits. Otherwise the user is told why (too long
// for the field, or characters it cannot hold) and the stored path stays as it was: false.
bool StorePhreeqcDatabasePath(std::string_view path);
// Whether StorePhreeqcDatabasePath would store the path, telling the user why not as it would;
// nothing is stored.
bool PhreeqcDatabasePathStorable(std::string_view path);

}  // namespace tembrel
