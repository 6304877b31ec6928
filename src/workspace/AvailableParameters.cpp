/*
 * Replaces the list of available parameters with the entries parsed from the parameter list file,
 * then appends one entry for each species and phase of the PHREEQC tables.
 */
#include "workspace/AvailableParameters.h"

#include <string>
#include <vector>

#include "base/AtomicFile.h"
#include "base/PathHelpers.h"
#include "database/DatabaseState.h"
#include "database/ParameterList.h"
#include "database/PhreeqcDatabasePath.h"
#include "database/SettingsRecords.h"
#include "platform/UserInterface.h"
#include "workspace/PhreeqcLink.h"

namespace tembrel {
namespace {

// The label is the bare name; "Calcite" with "_si" gets the short name "#Calcite_si".
MaskParameter phreeqcEntry(const std::string& name, int group, const char* suffix) {
    MaskParameter p;
    p.Group = static_cast<std::int16_t>(group);
    p.Label = name;
    p.Name = "#" + name + suffix;
    return p;
}

void appendPhreeqcEntries(std::vector<MaskParameter>& entries) {
    if (!FileExists(PhreeqcDatabaseFile())) return;
    // Tables that already hold something are used as they are.
    if (PhreeqcTables().TablesEmpty()) PhreeqcTables().ReadPhreeqcDatabase();
    for (const std::string& species : PhreeqcTables().SolutionSpecies())
        entries.push_back(phreeqcEntry(species, group::PhreeqcActivities, "_la"));
    for (const std::string& phase : PhreeqcTables().Phases())
        entries.push_back(phreeqcEntry(phase, group::PhreeqcMinerals, "_si"));
}

}  // namespace

void ReadParList() {
    std::vector<MaskParameter>& available = Database().AvailableParameters;
    std::string bytes, error;
    ParameterListParse parsed;
    if (ReadWholeFile(ParameterListPath(), bytes, &error)) {
        parsed = ParseParameterList(bytes);
        error = parsed.error;
    }
    // Taken over before the result is tested, so entries read ahead of an error stay in the list;
    // the PHREEQC entries are then not added.
    available = std::move(parsed.entries);
    if (!parsed.ok) {
        Message(error + "\n" + "check file Parlist.dat", mb::Critical);
        return;
    }
    appendPhreeqcEntries(available);
}

}  // namespace tembrel
