#pragma once
// What opening a database and the list of available parameters ask of the tables read from the
// PHREEQC thermodynamic database. The PHREEQC interface implements it and installs it once at
// start-up; tests install their own. Until then there are no tables: nothing is read or emptied
// and every list is empty.
#include <string>
#include <vector>

#include "platform/Installable.h"

namespace tembrel {

class PhreeqcLink {
public:
    virtual ~PhreeqcLink() = default;
    virtual void EmptyPhreeqcTables() = 0;
    // ReadPhreeqcDatabase: reads the thermodynamic database named in the settings.
    virtual void ReadPhreeqcDatabase() = 0;
    virtual bool TablesEmpty() const = 0;
    // The names of the solution species and of the phases, in the database's order.
    virtual std::vector<std::string> SolutionSpecies() const = 0;
    virtual std::vector<std::string> Phases() const = 0;
};

class NoPhreeqcTables : public PhreeqcLink {
public:
    void EmptyPhreeqcTables() override {}
    void ReadPhreeqcDatabase() override {}
    bool TablesEmpty() const override { return true; }
    std::vector<std::string> SolutionSpecies() const override { return {}; }
    std::vector<std::string> Phases() const override { return {}; }
};

using PhreeqcSlot = Installable<PhreeqcLink, NoPhreeqcTables>;
// The installed tables, or none.
inline PhreeqcLink& PhreeqcTables() { return PhreeqcSlot::Get(); }

}  // namespace tembrel
