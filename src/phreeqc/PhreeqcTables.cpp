/*
 * Keeps the program's single set of database names and copies names out of a set into lists. The
 * set is a function-local static that a reset overwrites in place, so references taken earlier
 * stay valid and then see empty tables. Lists already filled do not change with it.
 */
#include "phreeqc/PhreeqcTables.h"

namespace tembrel {

PhreeqcTableSet& PhreeqcNames() {
    static PhreeqcTableSet tables;
    return tables;
}

void ResetPhreeqcTables() { PhreeqcNames() = PhreeqcTableSet{}; }

std::vector<std::string> FillThermoList(const PhreeqcTableSet& tables, int kind) {
    std::vector<std::string> names;
    auto phases = [&](bool gasesOnly) {
        for (const PhaseEntry& phase : tables.PhaseTable)
            if (!gasesOnly || phase.Name.find("(g)") != std::string::npos) names.push_back(phase.Name);
    };
    auto all = [&](const std::vector<std::string>& table) { names.insert(names.end(), table.begin(), table.end()); };
    switch (kind) {
    case thermo_list::Phases: phases(false); break;
    case thermo_list::SolutionSpecies: all(tables.SolutionSpeciesNames); break;
    // Filtered by "(g)" in the name, so a position here need not match the one in PhaseTable.
    case thermo_list::Gases: phases(true); break;
    case thermo_list::Elements:
        for (const MasterSpecies& m : tables.MasterSpeciesTable) names.push_back(m.Element);
        break;
    case thermo_list::ExchangeSpecies: all(tables.ExchangeSpeciesNames); break;
    case thermo_list::PhasesAndExchangeSpecies:
        phases(false);
        all(tables.ExchangeSpeciesNames);
        break;
    case thermo_list::SurfaceSpecies: all(tables.SurfaceSpeciesNames); break;
    case thermo_list::SurfaceSites: all(tables.SurfaceSites); break;
    default: break;
    }
    return names;
}

}  // namespace tembrel
