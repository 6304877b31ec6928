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

// The values of the codes of a group in unit, in template order; -999 where there is none.
// Nothing for a group not wanted.
void readGroup(int record, int groupNumber, bool wanted, int unitCode, std::vector<float>& values) {
    values.clear();
    if (!wanted) return;
    const ParameterGroup& g = Database().ParameterGroups[static_cast<std::size_t>(groupNumber)];
    for (int code = g.First; code <= g.Last; ++code) {
        float v = MissingValue;
        Fillvalue(record, code, unitCode, v);
        values.push_back(v);
    }
}

// The value of code in unit when it has one.
std::optional<float> valueIn(int record, int code, int unitCode) {
    float v = MissingValue;
    if (!Fillvalue(record, code, unitCode, v)) return std::nullopt;
    return v;
}

// The sample's density for ppm (1 when it has none), as the unit rule takes it.
double densityOf(int record) {
    int code = Chemistry().WellKnownCodes.DENSITY;
    float d = code > 0 ? Element(record, code) : OutsideValue;
    return d > 0 ? d : 1.0;
}

// The hydrogen ion of the sample's pH in unit; 0 without a pH.
double hydrogenOf(int record, int unitCode) {
    std::optional<float> ph = valueIn(record, Chemistry().WellKnownCodes.PH, unitCode);
    if (!ph) return 0;
    return HydrogenIon(*ph, unitCode, unitCode == unit::Ppm ? densityOf(record) : 1.0);
}

struct Wanted {
    bool cations = false, anions = false, uncharged = false, hydrogen = false;
};

// The groups wanted of a record.
IonValues readIons(int record, int unitCode, Wanted wanted) {
    IonValues ions;
    readGroup(record, group::Cations, wanted.cations, unitCode, ions.Cations);
    readGroup(record, group::Anions, wanted.anions, unitCode, ions.Anions);
    readGroup(record, group::Uncharged, wanted.uncharged, unitCode, ions.Uncharged);
    ions.Hydrogen = wanted.hydrogen ? hydrogenOf(record, unitCode) : 0;
    return ions;
}

// What the kind of a sum reads: only the groups it adds.
Wanted wantedBy(int kind) {
    return {kind == ion_sum::Cations || kind == ion_sum::MajorIons,
            kind == ion_sum::Anions || kind == ion_sum::MajorIons, kind == ion_sum::Uncharged,
            kind == ion_sum::Cations};
}

// The present positive values, added in order.
double sumOf(const std::vector<float>& values, double sum = 0) {
    for (float v : values)
        if (v > 0) sum += v;
    return sum;
}

// The range text of a lower and an upper limit: " 6.5- 9.5", "< 50" or "".
std::string rangeText(float lower, float upper) {
    if (lower > -990 && upper > -990) return SignedNumberText(lower) + "-" + SignedNumberText(upper);
    if (upper > -990) return "<" + SignedNumberText(upper);
    return "";
}

}  // namespace

double HydrogenIon(float pH, int unitCode, double density) {
    if (pH <= 0) return 0;
    double molPerL = std::pow(10.0, -static_cast<double>(pH));
    switch (unitCode) {
    case unit::MmolPerL:
    case unit::MeqPerL: return molPerL * 1000;
    case unit::MolPerL: return molPerL;
    case unit::MgPerL: return molPerL * 1000 * HydrogenMgPerMmol;
    case unit::Ppm: return molPerL * 1000 * HydrogenMgPerMmol / density;
    default: return 0;
    }
}

float EvaluateIonSum(const IonValues& values, int kind) {
    switch (kind) {
    case ion_sum::Cations: return static_cast<float>(values.Hydrogen + sumOf(values.Cations));
    case ion_sum::Anions: return static_cast<float>(sumOf(values.Anions));
    case ion_sum::MajorIons: return static_cast<float>(sumOf(values.Anions, sumOf(values.Cations)));
    case ion_sum::Uncharged: return static_cast<float>(sumOf(values.Uncharged));
    default: return 0;
    }
}

std::optional<float> EvaluateIonBalance(const IonValues& meq) {
    double anions = sumOf(meq.Anions);
    double cations = sumOf(meq.Cations);
    if (cations + anions == 0) return std::nullopt;  // no analysis: the pH alone makes no balance
    cations += meq.Hydrogen;
    return static_cast<float>((cations - anions) / (cations + anions) * 100);
}

SodiumRatios EvaluateSodiumRatios(float na, float ca, float mg) {
    SodiumRatios r{MissingValue, MissingValue, MissingValue};
    if (ca == MissingValue || mg == MissingValue) return r;
    double divalent = static_cast<double>(ca) + mg;
    if (divalent <= 0) return r;  // no ratio to calcium and magnesium
    r.MH = static_cast<float>(mg / divalent * 100);
    if (na == MissingValue) return r;
    r.SAR = static_cast<float>(na / std::sqrt(divalent / 2));
    r.ESR = static_cast<float>(na / divalent);
    return r;
}

float EvaluateHardness(float caMmol, float mgMmol) {
    if (caMmol == MissingValue || mgMmol == MissingValue || caMmol < 0 || mgMmol < 0) return MissingValue;
    return caMmol + mgMmol;
}

float EvaluateAlkalinity(float hco3Meq, float co3Meq) {
    if (hco3Meq == MissingValue || hco3Meq < 0) return MissingValue;
    return co3Meq > 0 ? hco3Meq + co3Meq : hco3Meq;
}

void LeaveOutFreeCarbonDioxide(std::vector<float>& uncharged, int firstUncharged, int co2) {
    if (co2 >= firstUncharged && static_cast<std::size_t>(co2 - firstUncharged) < uncharged.size())
        uncharged[static_cast<std::size_t>(co2 - firstUncharged)] = MissingValue;
}

float EvaluateTDS(const IonValues& mgPerL, float bicarbonate) {
    double solids = EvaluateIonSum(mgPerL, ion_sum::MajorIons);
    solids += EvaluateIonSum(mgPerL, ion_sum::Uncharged);
    double hco3 = bicarbonate > 0 ? bicarbonate : 0.0;
    return static_cast<float>(solids - hco3 * (1 - CarbonatePerBicarbonate));
}

float Calcsum(int record, int kind, int unitCode) {
    return EvaluateIonSum(readIons(record, unitCode, wantedBy(kind)), kind);
}

std::optional<float> CalcIonBalance(int record) {
    return EvaluateIonBalance(readIons(record, unit::MeqPerL, {true, true, false, true}));
}

void CalcSAR(int record, float& SAR, float& ESR, float& MH) {
    const WellKnownCodeSet& known = Chemistry().WellKnownCodes;
    auto meq = [&](int code) { return valueIn(record, code, unit::MeqPerL).value_or(MissingValue); };
    const SodiumRatios r = EvaluateSodiumRatios(meq(known.Na), meq(known.Ca), meq(known.Mg));
    SAR = r.SAR;
    ESR = r.ESR;
    MH = r.MH;
}

float CalcTDS(int record, int) {
    const float bicarbonate = valueIn(record, Chemistry().WellKnownCodes.HCO3, unit::MgPerL).value_or(MissingValue);
    IonValues mg = readIons(record, unit::MgPerL, {true, true, true, false});
    LeaveOutFreeCarbonDioxide(mg.Uncharged, Database().ParameterGroups[group::Uncharged].First,
                              Chemistry().WellKnownCodes.CO2);
    return EvaluateTDS(mg, bicarbonate);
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
    return ValueAccepted(value, code, recommended, tolerated);
}

bool ValueAccepted(float value, int code, std::string& recommended, std::string& tolerated) {
    if (value <= -998 || code < 1 || code > Database().ParameterCount) return true;
    const ParameterDef& p = Database().Parameters[static_cast<std::size_t>(code)];
    recommended = rangeText(p.RecommendedLower, p.RecommendedUpper);
    tolerated = rangeText(p.ToleratedLower, p.ToleratedUpper);
    auto below = [&](float limit) { return limit == UnsetNumber || value < limit; };
    auto above = [&](float limit) { return limit == UnsetNumber || value > limit; };
    return above(p.RecommendedLower) && below(p.RecommendedUpper) && above(p.ToleratedLower) && below(p.ToleratedUpper);
}

}  // namespace tembrel
