#include "chemistry/WaterChemistry.h"

#include <array>
#include <cmath>

#include "base/NumberText.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/SampleRecord.h"
#include "database/UnitFactor.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

// Molar mass of the hydrogen ion, mg per mmol.
constexpr double HydrogenMgPerMmol = 1.008;
// Mass of carbonate left by one mg of bicarbonate on evaporation (2 HCO3- -> CO3-- + H2O + CO2):
// M(CO3) / (2 M(HCO3)) = 60.009 / 122.034. Counts each meq of alkalinity as 30 mg.
constexpr double CarbonatePerBicarbonate = 60.009 / (2 * 61.017);

// Sum of the present positive values of the codes from the first of group `from` to the last of
// group `to`.
double sumOfGroups(int record, int from, int to, int unitCode) {
    const auto& groups = Database().ParameterGroups;
    double sum = 0;
    for (int code = groups[static_cast<std::size_t>(from)].First; code <= groups[static_cast<std::size_t>(to)].Last;
         ++code) {
        float v = MissingValue;
        if (Fillvalue(record, code, unitCode, v) && v > 0) sum += v;
    }
    return sum;
}

// The value of code in unit when it has one.
std::optional<float> valueIn(int record, int code, int unitCode) {
    float v = MissingValue;
    if (!Fillvalue(record, code, unitCode, v)) return std::nullopt;
    return v;
}

// A value that counts 0 when it is missing or negative.
double amountIn(int record, int code, int unitCode) {
    std::optional<float> v = valueIn(record, code, unitCode);
    return v && *v > 0 ? *v : 0.0;
}

// The sample's density for ppm (1 when it has none), as the unit rule takes it.
double densityOf(int record) {
    int code = Chemistry().WellKnownCodes.DENSITY;
    float d = code > 0 ? Element(record, code) : OutsideValue;
    return d > 0 ? d : 1.0;
}

// The hydrogen ion of the sample's pH in unit (10^-pH mol/l converted); 0 without a pH.
double hydrogenTerm(int record, int unitCode) {
    std::optional<float> ph = valueIn(record, Chemistry().WellKnownCodes.PH, unitCode);
    if (!ph || *ph <= 0) return 0;
    double molPerL = std::pow(10.0, -static_cast<double>(*ph));
    switch (unitCode) {
    case unit::MmolPerL:
    case unit::MeqPerL: return molPerL * 1000;
    case unit::MolPerL: return molPerL;
    case unit::MgPerL: return molPerL * 1000 * HydrogenMgPerMmol;
    case unit::Ppm: return molPerL * 1000 * HydrogenMgPerMmol / densityOf(record);
    default: return 0;
    }
}

// The range text of a lower and an upper limit: " 6.5- 9.5", "< 50" or "".
std::string rangeText(float lower, float upper) {
    if (lower > -990 && upper > -990) return SignedNumberText(lower) + "-" + SignedNumberText(upper);
    if (upper > -990) return "<" + SignedNumberText(upper);
    return "";
}

}  // namespace

float Calcsum(int record, int kind, int unitCode) {
    switch (kind) {
    case ion_sum::Cations:
        return static_cast<float>(hydrogenTerm(record, unitCode) +
                                  sumOfGroups(record, group::Cations, group::Cations, unitCode));
    case ion_sum::Anions: return static_cast<float>(sumOfGroups(record, group::Anions, group::Anions, unitCode));
    case ion_sum::MajorIons: return static_cast<float>(sumOfGroups(record, group::Cations, group::Anions, unitCode));
    case ion_sum::Uncharged:
        return static_cast<float>(sumOfGroups(record, group::Uncharged, group::Uncharged, unitCode));
    default: return 0;
    }
}

std::optional<float> CalcIonBalance(int record) {
    double anions = sumOfGroups(record, group::Anions, group::Anions, unit::MeqPerL);
    double cations = sumOfGroups(record, group::Cations, group::Cations, unit::MeqPerL);
    if (cations + anions == 0) return std::nullopt;  // no analysis: the pH alone makes no balance
    cations += hydrogenTerm(record, unit::MeqPerL);
    return static_cast<float>((cations - anions) / (cations + anions) * 100);
}

void CalcSAR(int record, float& SAR, float& ESR, float& MH) {
    const WellKnownCodeSet& known = Chemistry().WellKnownCodes;
    std::optional<float> na = valueIn(record, known.Na, unit::MeqPerL);
    std::optional<float> ca = valueIn(record, known.Ca, unit::MeqPerL);
    std::optional<float> mg = valueIn(record, known.Mg, unit::MeqPerL);
    if (!na || !ca || !mg) {
        SAR = ESR = MH = 0;
        return;
    }
    double divalent = static_cast<double>(*ca) + *mg;
    if (divalent <= 0) {
        SAR = ESR = MH = MissingValue;  // no ratio to calcium and magnesium exists
        return;
    }
    SAR = static_cast<float>(*na / std::sqrt(divalent / 2));
    ESR = static_cast<float>(*na / divalent);
    MH = static_cast<float>(*mg / divalent * 100);
}

float CalcTDS(int record, int) {
    double solids = Calcsum(record, ion_sum::MajorIons, unit::MgPerL);
    solids += Calcsum(record, ion_sum::Uncharged, unit::MgPerL);
    double bicarbonate = amountIn(record, Chemistry().WellKnownCodes.HCO3, unit::MgPerL);
    return static_cast<float>(solids - bicarbonate * (1 - CarbonatePerBicarbonate));
}

float CalcSumMolality(int record) {
    const WellKnownCodeSet& k = Chemistry().WellKnownCodes;
    double sum = 0;
    for (int code : {k.Na, k.Ca, k.K, k.Mg, k.Cl, k.SO4, k.HCO3})
        if (std::optional<float> v = valueIn(record, code, unit::MmolPerL)) sum += *v;
    return static_cast<float>(sum / 1000);
}

void FillMissing(int ion, int record, int unitCode, float& value) {
    const WellKnownCodeSet& k = Chemistry().WellKnownCodes;
    struct Major {
        int code;
        int charge;
        bool cation;
    };
    const std::array<Major, 6> majors{
        {{k.Na, 1, true}, {k.Mg, 2, true}, {k.Ca, 2, true}, {k.Cl, 1, false}, {k.SO4, 2, false}, {k.HCO3, 1, false}}};
    const Major* asked = nullptr;
    double cations = 0, anions = 0;
    int missing = 0;
    for (const Major& m : majors) {
        std::optional<float> meq = m.code == ion ? std::nullopt : valueIn(record, m.code, unit::MeqPerL);
        if (m.code == ion && ion > 0) asked = &m;
        if (!meq) ++missing;
        (m.cation ? cations : anions) += meq.value_or(0);
    }
    if (!asked) return;
    if (missing >= 2) {
        Message("only one missing major ion allowed", mb::Exclamation);
        return;
    }
    double meq = asked->cation ? anions - cations : cations - anions;
    double mmol = meq / asked->charge;
    float weight = Database().Parameters[static_cast<std::size_t>(ion)].FMW;
    bool needsWeight = unitCode == unit::MgPerL || unitCode == unit::Ppm;
    if (needsWeight && weight <= 0) value = MissingValue;  // no weight, no mass
    else if (unitCode == unit::MgPerL) value = static_cast<float>(mmol * weight);
    else if (unitCode == unit::Ppm) value = static_cast<float>(mmol * weight / densityOf(record));
    else if (unitCode == unit::MmolPerL) value = static_cast<float>(mmol);
    else if (unitCode == unit::MolPerL) value = static_cast<float>(mmol / 1000);
    else value = static_cast<float>(meq);
}

bool CheckIfAccepted(int record, int code, float& value, std::string& recommended, std::string& tolerated) {
    value = Element(record, code);
    if (value <= -998 || code < 1 || code > Database().ParameterCount) return true;
    const ParameterDef& p = Database().Parameters[static_cast<std::size_t>(code)];
    recommended = rangeText(p.RecommendedLower, p.RecommendedUpper);
    tolerated = rangeText(p.ToleratedLower, p.ToleratedUpper);
    auto below = [&](float limit) { return limit == UnsetNumber || value < limit; };
    auto above = [&](float limit) { return limit == UnsetNumber || value > limit; };
    return above(p.RecommendedLower) && below(p.RecommendedUpper) && above(p.ToleratedLower) && below(p.ToleratedUpper);
}

}  // namespace tembrel
