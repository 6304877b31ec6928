#include "chemistry/ParameterPickers.h"

#include "base/ByteCodec.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/GeoFunctions.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseState.h"
#include "database/ParameterDefs.h"

namespace tembrel {
namespace {

constexpr std::array<std::string_view, 5> Units = {"mg/l", "mmol/l", "meq/l", "mol/l", "ppm/l"};
constexpr std::array<std::string_view, 4> Operators = {"<", ">", "=", "LIKE"};
constexpr std::array<std::string_view, 19> NumberFormats = {
    "Auto", "0",    "0.0",   "0.00",   "0.000",   "0.0000",   "0.00000", "0.0E+00",  "0.00E+00", "0.000E+00",
    "0.#",  "0.##", "0.###", "0.####", "0.#####", "0.######", "0.#E+00", "0.##E+00", "0.###E+00"};
constexpr std::array<std::string_view, 21> PhreeqcUnits = {
    "mol/l",  "mmol/l", "umol/l", "g/l", "mg/l",    "ug/l",     "mol/kgs",  "mmol/kgs", "umol/kgs", "g/kgs", "mg/kgs",
    "ug/kgs", "ppt",    "ppm",    "ppb", "mol/kgw", "mmol/kgw", "umol/kgw", "g/kgw",    "mg/kgw",   "ug/kgw"};

template <size_t N>
std::vector<std::string> Texts(const std::array<std::string_view, N>& items) {
    return {items.begin(), items.end()};
}

// Short names of the template codes first .. last (limited to the template).
void AppendNames(std::vector<std::string>& items, int first, int last) {
    const DatabaseState& db = Database();
    for (int code = std::max(first, 1); code <= std::min(last, db.ParameterCount); ++code)
        items.push_back(db.Parameters[static_cast<size_t>(code)].Name);
}

const ParameterGroup& Group(int number) { return Database().ParameterGroups[static_cast<size_t>(number)]; }

std::vector<std::string> Minerals() {
    std::vector<std::string> items{""};
    if (const PhaseList* phases = Chemistry().SharedFormulaParser.Phases())
        for (size_t i = 1; i <= phases->PhaseCount(); ++i) items.emplace_back(phases->PhaseName(i));
    return items;
}

std::vector<std::string> AllParameters() {
    const DatabaseState& db = Database();
    const int wtype = Chemistry().WellKnownCodes.WTYPE;
    std::vector<std::string> items;
    AppendNames(items, 1, db.FirstValueParameter - 1);
    if (wtype < 1 || wtype > db.ParameterCount) items.emplace_back("WTYPE");
    items.emplace_back("COMMENT");
    AppendNames(items, db.FirstValueParameter, db.ParameterCount);
    return items;
}

// Calculated quantities and geothermometers are offered while active and while the template
// leaves their codes to them.
std::vector<std::string> CalculatedQuantities() {
    std::vector<std::string> items;
    int code = FirstCalculatedCode;
    for (const cGeoFunction& f : Chemistry().GeoFunctions) {
        if (f.mActive && CodeBeyondTemplate(code)) items.push_back(TrimBlanks(f.mName));
        ++code;
    }
    return items;
}

std::vector<std::string> Geothermometers() {
    std::vector<std::string> items;
    int code = FirstThermometerCode;
    for (const cThermometer& t : Chemistry().Thermometers) {
        if (code > LastThermometerCode) break;
        if (t.mActive && CodeBeyondTemplate(code)) items.push_back(TrimBlanks(t.mShortName));
        ++code;
    }
    return items;
}

}  // namespace

std::vector<std::string> ParameterListItems(int type) {
    std::vector<std::string> items;
    switch (type) {
    case param_list::All: return AllParameters();
    case param_list::Measured: AppendNames(items, Group(group::General).First, Group(group::Varia).Last); break;
    case param_list::Modeled:
        AppendNames(items, Group(group::PhreeqcDescription).First, Group(group::PhreeqcActivities).Last);
        break;
    case param_list::Calculated: return CalculatedQuantities();
    case param_list::Geothermometers: return Geothermometers();
    default: break;
    }
    return items;
}

std::vector<std::string> ComboItems(int kind) {
    const DatabaseState& db = Database();
    switch (kind) {
    case combo::Units: return Texts(Units);
    case combo::HeaderParameters: {
        std::vector<std::string> items{"none"};
        AppendNames(items, 1, db.FirstValueParameter - 1);
        items.emplace_back("DBIndex");
        return items;
    }
    case combo::Cations: {
        std::vector<std::string> items;
        AppendNames(items, Group(group::Cations).First, Group(group::Anions).First - 1);
        return items;
    }
    case combo::Operators: return Texts(Operators);
    case combo::NumberFormats: return Texts(NumberFormats);
    case combo::Minerals: return Minerals();
    case combo::PhreeqcUnits: return Texts(PhreeqcUnits);
    default: return {};
    }
}

bool ChemPar(long code, int kind) {
    switch (kind) {
    case 0: return code >= Group(group::Cations).First && code < Group(group::Anions).First;
    case 1: return code >= Group(group::Anions).First && code < Group(group::Uncharged).First;
    case 2: return code >= Group(group::Cations).First && code <= Group(group::Uncharged).Last;
    default: return false;
    }
}

}  // namespace tembrel
