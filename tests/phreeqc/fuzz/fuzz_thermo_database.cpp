// Thermodynamic databases of any bytes: reading one never crashes, and no name it gives is empty,
// holds a blank, or is a keyword.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "phreeqc/PhreeqcKeywords.h"
#include "phreeqc/ThermoDatabaseReader.h"

namespace {

using namespace tembrel;

void check(bool holds) {
    if (!holds) std::abort();
}

void checkName(std::string_view name) {
    check(!name.empty());
    check(name.find_first_of(" \t\r\n#;") == std::string_view::npos);
    check(!IsPhreeqcKeyword(name));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    int looked = 0;
    const ThermoDatabaseContents contents = ReadThermoDatabase(bytes, [&](std::string_view) { return ++looked; });
    const PhreeqcTableSet& t = contents.Tables;
    for (const MasterSpecies& m : t.MasterSpeciesTable) {
        checkName(m.Element);
        checkName(m.Species);
        check(m.Code >= 1 && m.Code <= looked);
    }
    for (const std::string& s : t.SolutionSpeciesNames) checkName(s);
    for (const std::string& s : t.ExchangeSpeciesNames) checkName(s);
    for (const std::string& s : t.SurfaceSpeciesNames) checkName(s);
    for (const PhaseEntry& p : t.PhaseTable) {
        checkName(p.Name);
        // A formula keeps its case, so "USe" (uranium selenide) is no keyword there.
        if (!p.Formula.empty()) check(p.Formula.find_first_of(" \t\r\n#;") == std::string::npos);
    }
    if (!contents.HasNameBlocks) check(t.MasterSpeciesTable.empty() && t.PhaseTable.empty());
    return 0;
}
