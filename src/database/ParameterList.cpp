#include "database/ParameterList.h"

#include "database/AtomicFile.h"
#include "database/DatabaseState.h"
#include "database/LifecycleLinks.h"
#include "database/PathHelpers.h"
#include "database/ProgramFolder.h"
#include "database/SettingsRecords.h"
#include "database/TemplateItems.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

bool readEntry(ItemReader& items, MaskParameter& p) {
    return items.Text(p.Name) && items.Single(p.FMW) && items.Integer(p.Charge) &&
           items.Single(p.RecommendedUpper) && items.Single(p.RecommendedLower) && items.Single(p.ToleratedUpper) &&
           items.Single(p.ToleratedLower) && items.Text(p.Reference) && items.Finished();
}

MaskParameter phreeqcEntry(const std::string& name, int group, const char* suffix) {
    MaskParameter p;
    p.Group = static_cast<std::int16_t>(group);
    p.Label = name;
    p.Name = "#" + name + suffix;
    return p;
}

void appendPhreeqcEntries(std::vector<MaskParameter>& entries) {
    std::string thermo = StoredText(Settings().CurrentSettings.PhreeqcDatabasePath);
    if (!FileExists(thermo)) return;
    if (PhreeqcTablesEmpty()) ReadPhreeqcDatabase();
    for (const std::string& species : PhreeqcSolutionSpecies())
        entries.push_back(phreeqcEntry(species, group::PhreeqcActivities, "_la"));
    for (const std::string& phase : PhreeqcPhases()) entries.push_back(phreeqcEntry(phase, group::PhreeqcMinerals, "_si"));
}

}  // namespace

ParameterListParse ParseParameterList(std::string_view bytes) {
    ParameterListParse result;
    std::vector<TemplateLine> lines = NonBlankLines(bytes);
    std::size_t next = 1;  // the first line is skipped
    for (int g = 0; g < ParameterListGroups && next < lines.size(); ++g) {
        ++next;  // the group's title
        while (next < lines.size()) {
            ItemReader items(lines[next++]);
            MaskParameter p;
            if (!items.Text(p.Label)) {
                result.error = items.error();
                return result;
            }
            if (p.Label.find("#END") != std::string::npos) break;
            p.Group = static_cast<std::int16_t>(g);
            if (!readEntry(items, p)) {
                result.error = items.error();
                return result;
            }
            result.entries.push_back(std::move(p));
        }
    }
    result.ok = true;
    return result;
}

std::string ParameterListPath() { return ProgramFolder() + "/ParList.dat"; }

void ReadParList() {
    std::vector<MaskParameter>& available = Database().AvailableParameters;
    std::string bytes, error;
    ParameterListParse parsed;
    if (ReadWholeFile(ParameterListPath(), bytes, &error)) {
        parsed = ParseParameterList(bytes);
        error = parsed.error;
    }
    available = std::move(parsed.entries);
    if (!parsed.ok) {
        Message(error + "\n" + "check file Parlist.dat", mb::Critical);
        return;
    }
    appendPhreeqcEntries(available);
}

}  // namespace tembrel
