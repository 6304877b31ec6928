#pragma once
// The names read from the PHREEQC thermodynamic database: master species tied to the open
// database's parameters, solution species, phases, exchange species and surface species. One set
// for the program, replaced whole by each reading and emptied with the open database.
#include <string>
#include <vector>

namespace tembrel {

struct MasterSpecies {
    std::string Element;      // "Ca", "S(6)", "Alkalinity"
    std::string Species;      // "Ca+2", "SO4-2"
    int Code = 0;             // the database parameter it stands for; 0 when the template lacks it
    std::string AsFormula;    // the formula a mass concentration is given as ("SO4"); "" for none
    float Concentration = 0;  // filled per sample by GetConcentrations
};

struct PhaseEntry {
    std::string Name;     // "Calcite"
    std::string Formula;  // "CaCO3"
};

// Every table is in the file's order. Position i of the builder's lists is entry i.
struct PhreeqcTableSet {
    std::vector<MasterSpecies> MasterSpeciesTable;
    std::vector<std::string> SolutionSpeciesNames;
    std::vector<PhaseEntry> PhaseTable;
    std::vector<std::string> ExchangeSpeciesNames;
    std::vector<std::string> SurfaceSpeciesNames;
    // The binding sites a SURFACE block defines: the master species of SURFACE_MASTER_SPECIES
    // ("Hfo_wOH"); the surface species above are their complexes too.
    std::vector<std::string> SurfaceSites;

    bool Empty() const {
        return MasterSpeciesTable.empty() && SolutionSpeciesNames.empty() && PhaseTable.empty() &&
               ExchangeSpeciesNames.empty() && SurfaceSpeciesNames.empty() && SurfaceSites.empty();
    }
};

PhreeqcTableSet& PhreeqcNames();
void ResetPhreeqcTables();

// The kinds of FillThermoList.
namespace thermo_list {
inline constexpr int Phases = 1, SolutionSpecies = 2, Gases = 3, Elements = 4, ExchangeSpecies = 5,
                     PhasesAndExchangeSpecies = 6, SurfaceSpecies = 7, SurfaceSites = 8;
}

// The names a list of the builder offers, in table order; none for an unknown kind.
std::vector<std::string> FillThermoList(const PhreeqcTableSet& tables, int kind);

}  // namespace tembrel
