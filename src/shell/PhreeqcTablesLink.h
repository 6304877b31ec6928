#pragma once
// The tables read from the PHREEQC thermodynamic database, as opening a database, the list of
// available parameters and the shared formula parser reach them. Installed once at start-up.
#include <memory>

#include "workspace/PhreeqcLink.h"

namespace tembrel {

// Reads the file the open database's settings name; a reading that gives tables makes the
// PHREEQC menu items and "Minerals" usable for the rest of the run. The shared formula parser
// finds phases by name in the tables for as long as the link is installed.
std::unique_ptr<PhreeqcLink> MakePhreeqcTablesLink();

}  // namespace tembrel
