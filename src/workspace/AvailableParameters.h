#pragma once
// The list of available parameters that a new template is made from: ParList.dat, completed with
// the solution species and phases of the open database's PHREEQC thermodynamic database, so that
// PHREEQC results can be stored.

namespace tembrel {

// Fills AvailableParameters from ParList.dat and, when the PHREEQC thermodynamic database of the
// settings exists, from its solution species (group 8, short name "#" & species & "_la") and
// phases (group 7, "#" & phase & "_si"), reading it first when its tables are empty. A missing or
// damaged file is reported; the list then holds what was read before the error.
void ReadParList();

}  // namespace tembrel
