#include "chemistry/GeoFunctions.h"

#include <cmath>
#include <optional>

#include "base/NumberText.h"
#include "base/TextHelpers.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/Enthalpy.h"
#include "chemistry/FormationTemperature.h"
#include "chemistry/WaterChemistry.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/SampleRecord.h"
#include "database/SettingsRecords.h"
#include "database/UnitFactor.h"

namespace tembrel {

cGeoFunction& cGeoFunctions::Add(bool active, std::string_view description, std::string_view name,
                                 std::string_view reference, std::string_view key) {
    items_.push_back({std::string(name), std::string(description), std::string(reference), active});
    keys_.emplace_back(key);
    return items_.back();
}

std::size_t cGeoFunctions::Find(std::string_view key) const {
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (!keys_[i].empty() && EqualsNoCase(keys_[i], key)) return i;
    return items_.size();
}

cGeoFunction* cGeoFunctions::Item(int position) {
    return position >= 1 && position <= Count() ? &items_[static_cast<std::size_t>(position - 1)] : nullptr;
}

const cGeoFunction* cGeoFunctions::Item(int position) const {
    return position >= 1 && position <= Count() ? &items_[static_cast<std::size_t>(position - 1)] : nullptr;
}

cGeoFunction* cGeoFunctions::Item(std::string_view key) {
    std::size_t i = Find(key);
    return i < items_.size() ? &items_[i] : nullptr;
}

bool cGeoFunctions::Remove(int position) {
    if (!Item(position)) return false;
    items_.erase(items_.begin() + (position - 1));
    keys_.erase(keys_.begin() + (position - 1));
    return true;
}

bool cGeoFunctions::Remove(std::string_view key) {
    std::size_t i = Find(key);
    return i < items_.size() && Remove(static_cast<int>(i) + 1);
}

cGeoFunctions StandardGeoFunctions() {
    struct Row {
        const char* key;
        const char* name;
        const char* description;
        const char* reference;
    };
    static constexpr const char* Lloyd = "Lloyd and Heathcote (1985)";
    static constexpr const char* Isotopes = "Regional isotope relations of the study area (isotope settings)";
    static constexpr Row Rows[CalculatedCount] = {
        {"Sum of Cations", "Sum Cations", "Sum of Cations (mg/l)", ""},
        {"Sum of Anions", "Sum Anions", "Sum of Anions (mg/l)", ""},
        {"Molality", "Molality", "Total Molality of anorganic substances (mmol/l)", ""},
        {"E.N.", "Electro Neutrality (E.N.%)", "E.N.", "(Cations-Anions)/(Cations+Anions)*100"},
        {"Total Hardness mmol", "Total Hardness mmol", "Total Hardness mmol", ""},
        {"Total Hardness \xB0"
         "f",
         "Total Hardness \xB0"
         "f",
         "Total Hardness in french degrees", ""},
        {"Total hardness \xB0g", "Total hardness \xB0g", "Total Hardness in german degrees", ""},
        {"Alkalinity mmol", "Alkalinity mmol", "Alkalinity mmol", ""},
        {"Alkalinity \xB0"
         "f",
         "Alkalinity \xB0"
         "f",
         "Alkalinity in french degrees", ""},
        {"Alkalinity \xB0g", "Alkalinity \xB0g", "Alkalinity in german degrees", ""},
        {"TDS (mg/l)", "TDS (mg/l)", "Total dissolved solids (mg/l)", ""},
        {"SAR", "SAR", "Sodium adsorption ratio", Lloyd},
        {"ESR", "ESR", "Exchange sodium adsorption ratio", Lloyd},
        {"MH", "MH", "Magnesium hazard", Lloyd},
        {"z(18O)", "z(18O)", "18O as a function of altitude", Isotopes},
        {"z(2H)", "z(2H)", "Deuterium as a function of altitude", Isotopes},
        {"T(18O)", "T(18O)", "18O as a function of average annual temperature", Isotopes},
        {"T(2H)", "T(2H)", "Deuterium as a function of average annual temperature", Isotopes},
        {"H H2Ol J/g", "H H2Ol J/g", "Enthalpy of liquid water J/g", ""},
        {"H H2Ov J/g", "H H2Ov J/g", "Enthalpy of water vapor J/g", ""},
    };
    cGeoFunctions catalogue;
    for (const Row& row : Rows) catalogue.Add(true, row.description, row.name, row.reference, row.key);
    return catalogue;
}

namespace {

// Degrees per mmol/l of hardness (Ca + Mg): a French degree is 10 mg/l CaCO3 (0.1 mmol/l), a
// German degree 10 mg/l CaO (0.1783 mmol/l; 5.6 degrees per mmol/l as customary).
constexpr float FrenchDegreesPerMmol = 10.0f;
constexpr float GermanDegreesPerMmol = 5.6f;
// Alkalinity in mmol/l of HCO3 is meq/l, half as many mmol/l of CaCO3: 5 French and 2.8 German
// degrees per mmol/l.
constexpr float FrenchDegreesPerMeq = FrenchDegreesPerMmol / 2;
constexpr float GermanDegreesPerMeq = GermanDegreesPerMmol / 2;

// The stored value of code in mmol/l (mg/l over its formula weight); none when missing or when
// the template gives no weight.
std::optional<float> storedMmol(int record, int code) {
    if (code <= 0 || code > Database().ParameterCount) return std::nullopt;
    float v = Element(record, code);
    float weight = Database().Parameters[static_cast<std::size_t>(code)].FMW;
    if (v <= -998 || weight <= 0) return std::nullopt;
    return v / weight;
}

float hardness(int record, float perMmol) {
    const WellKnownCodeSet& known = Chemistry().WellKnownCodes;
    std::optional<float> ca = storedMmol(record, known.Ca), mg = storedMmol(record, known.Mg);
    if (!ca || !mg || *ca <= 0 || *mg <= 0) return MissingValue;
    return (*ca + *mg) * perMmol;
}

float alkalinity(int record, float perMeq) {
    std::optional<float> h = storedMmol(record, Chemistry().WellKnownCodes.HCO3);
    return h && *h > 0 ? *h * perMeq : MissingValue;
}

// slope x delta + intercept, a line of the open database's isotope settings, to a whole number.
float isotopeLine(int record, int code, float slope, float intercept) {
    float x = code > 0 ? Element(record, code) : OutsideValue;
    if (x <= -990) return MissingValue;
    return static_cast<float>(RoundHalfEven(static_cast<double>(slope) * x + intercept));
}

float enthalpyAtSampleTemperature(int record, int kind) {
    float temperature = 0;
    GetTemperature(record, temperature);
    return CalcEnthalpy(temperature, kind);
}

float sarPart(int record, int code) {
    float sar = 0, esr = 0, mh = 0;
    CalcSAR(record, sar, esr, mh);
    return code == calculated::SAR ? sar : code == calculated::ESR ? esr : mh;
}

float ionBalance(int record) {
    std::optional<float> balance = CalcIonBalance(record);
    return balance ? static_cast<float>(RoundHalfEven(*balance * 100.0) / 100.0) : 0.0f;
}

}  // namespace

float CalculatedValue(int record, int code, int unitCode) {
    using namespace calculated;
    const WellKnownCodeSet& known = Chemistry().WellKnownCodes;
    const IsotopeSettings& isotopes = Settings().CurrentIsotopeSettings;
    switch (code) {
    case SumCations: return Calcsum(record, ion_sum::Cations, unit::MeqPerL);
    case SumAnions: return Calcsum(record, ion_sum::Anions, unit::MeqPerL);
    case Molality: return Calcsum(record, ion_sum::MajorIons, unit::MmolPerL);
    case ElectroNeutrality: return ionBalance(record);
    case HardnessMmol: return hardness(record, 1);
    case HardnessFrench: return hardness(record, FrenchDegreesPerMmol);
    case HardnessGerman: return hardness(record, GermanDegreesPerMmol);
    case AlkalinityMmol: return alkalinity(record, 1);
    case AlkalinityFrench: return alkalinity(record, FrenchDegreesPerMeq);
    case AlkalinityGerman: return alkalinity(record, GermanDegreesPerMeq);
    case TDS: return CalcTDS(record, unitCode);
    case SAR:
    case ESR:
    case MH: return sarPart(record, code);
    case AltitudeFrom18O: return isotopeLine(record, known.O18, isotopes.OAlta, isotopes.OAltb);
    case AltitudeFrom2H: return isotopeLine(record, known.H2Isotope, isotopes.DAlta, isotopes.DAltb);
    case TemperatureFrom18O: return isotopeLine(record, known.O18, isotopes.OTempa, isotopes.OTempb);
    case TemperatureFrom2H: return isotopeLine(record, known.H2Isotope, isotopes.DTempa, isotopes.DTempb);
    case EnthalpyLiquid: return enthalpyAtSampleTemperature(record, enthalpy::Liquid);
    case EnthalpyVapour: return enthalpyAtSampleTemperature(record, enthalpy::Vapour);
    default: return MissingValue;
    }
}

}  // namespace tembrel
