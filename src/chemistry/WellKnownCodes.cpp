#include "chemistry/WellKnownCodes.h"

#include "base/NumberText.h"
#include "base/TextHelpers.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseState.h"
#include "platform/UserInterface.h"

namespace tembrel {

using C = WellKnownCodeSet;

const std::array<WellKnownName, 60> WellKnownNames{{
    {"SITE", &C::SITE},
    {"Location", &C::Location},
    {"DATE", &C::DATE},
    {"TIME", &C::TIME},
    {"GEOLOGY", &C::GEOLOGY},
    {"LITHOLOGY", &C::LITHOLOGY},
    {"REFERENCE", &C::REFERENCE},
    {"PROJECT", &C::PROJECT},
    {"SAMPLEID", &C::SAMPLEID},
    {"WTYPE", &C::WTYPE},
    {"COMMENT", &C::COMMENT},
    {"DBINDEX", &C::DBINDEX},
    {"EH", &C::EH},
    {"PE", &C::PE},
    {"COND", &C::COND},
    {"TDS", &C::TDS},
    {"DENSITY", &C::DENSITY},
    {"PH", &C::PH},
    {"DEPTH", &C::DEPTH},
    {"T(WA)", &C::TWA},
    {"T(For)", &C::TFor},
    {"X", &C::X},
    {"Y", &C::Y},
    {"Z", &C::Z},
    {"Li", &C::Li},
    {"Na", &C::Na},
    {"K", &C::K},
    {"Ca", &C::Ca},
    {"Mg", &C::Mg},
    {"FE", &C::FE},
    {"Mn", &C::Mn},
    {"Sr", &C::Sr},
    {"BA", &C::BA},
    {"AL", &C::AL},
    {"NH4", &C::NH4},
    {"F", &C::F},
    {"Cl", &C::Cl},
    {"BR", &C::BR},
    {"SO4", &C::SO4},
    {"NO3", &C::NO3},
    {"HCO3", &C::HCO3},
    {"CO3", &C::CO3},
    {"SIO2", &C::SIO2},
    {"CO2", &C::CO2},
    {"O2", &C::O2},
    {"N2", &C::N2},
    {"HE", &C::HE},
    {"H2", &C::H2},
    {"AR", &C::AR},
    {"CH4", &C::CH4},
    {"H2S", &C::H2S},
    {"18O", &C::O18},
    {"2H", &C::H2Isotope},
    {"34S", &C::S34},
    {"13C(Csol)", &C::C13Csol},
    {"18O(Csol)", &C::O18Csol},
    {"87Sr/86Sr", &C::Sr87Sr86},
    {"18O(SO4)", &C::O18SO4},
    {"14C", &C::C14},
    {"TRIT", &C::TRIT},
}};

int WellKnownCodeSet::ByName(std::string_view name) const {
    for (const WellKnownName& known : WellKnownNames)
        if (EqualsNoCase(known.name, name)) return this->*known.code;
    return 0;
}

namespace {

// The template position of a name (the three header codes aside), as Parindex finds it first.
int templateCode(const char* name) {
    std::string text = name;
    int code = Parindex(text);
    return code >= 1 && code <= Database().ParameterCount ? code : 0;
}

// A template whose codes reach the calculated quantities still opens, with its data reachable;
// the user learns once per template file why some calculated quantities are missing.
void tellOfCodeOverlap() {
    const DatabaseState& db = Database();
    ChemistryState& chemistry = Chemistry();
    if (db.ParameterCount + 3 < FirstCalculatedCode || chemistry.CodeOverlapToldFor == db.MaskPath) return;
    chemistry.CodeOverlapToldFor = db.MaskPath;
    Message("The template of this database holds " + PlainNumberText(static_cast<long long>(db.ParameterCount)) +
                " parameters, so its codes reach 201, where the calculated quantities and geothermometers "
                "begin. Its data stay as they are, but the calculated quantities and geothermometers whose "
                "codes it covers are not available for this database. A template may hold at most " +
                PlainNumberText(static_cast<long long>(MaxTemplateParameters)) + " parameters.",
            mb::Exclamation);
}

}  // namespace

void FillElementIndexes() {
    const DatabaseState& db = Database();
    WellKnownCodeSet& known = Chemistry().WellKnownCodes;
    known.WTYPE = 0;  // so that WTYPE is looked up in the template only
    for (const WellKnownName& name : WellKnownNames) {
        int code = templateCode(name.name);
        if (name.code == &C::WTYPE && code == 0) code = db.ParameterCount + 1;
        if (name.code == &C::COMMENT) code = db.ParameterCount + 2;
        if (name.code == &C::DBINDEX) code = db.ParameterCount + 3;
        known.*name.code = code;
    }
    tellOfCodeOverlap();
}

}  // namespace tembrel
