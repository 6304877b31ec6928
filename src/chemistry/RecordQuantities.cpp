#include "chemistry/RecordQuantities.h"

#include <optional>

#include "base/ByteCodec.h"
#include "base/NumberText.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/Enthalpy.h"
#include "chemistry/FormationTemperature.h"
#include "database/DatabaseState.h"
#include "database/SettingsRecords.h"
#include "database/UnitFactor.h"

namespace tembrel {
namespace {

// Degrees per mmol/l of hardness (Ca + Mg): a French degree is 10 mg/l CaCO3 (0.1 mmol/l), a
// German degree 10 mg/l CaO (0.1783 mmol/l; 5.6 degrees per mmol/l as customary).
constexpr float FrenchDegreesPerMmol = 10.0f;
constexpr float GermanDegreesPerMmol = 5.6f;
// Alkalinity in meq/l is half as many mmol/l of CaCO3: 5 French and 2.8 German degrees per meq/l.
constexpr float FrenchDegreesPerMeq = FrenchDegreesPerMmol / 2;
constexpr float GermanDegreesPerMeq = GermanDegreesPerMmol / 2;

float scaled(float amount, float perUnit) { return amount == MissingValue ? MissingValue : amount * perUnit; }

float ionBalance(const IonValues& meq) {
    std::optional<float> balance = EvaluateIonBalance(meq);
    return balance ? static_cast<float>(RoundHalfEven(*balance * 100.0) / 100.0) : 0.0f;
}

}  // namespace

QuantityCalculator::QuantityCalculator()
    : layout_(RecordLayout::OfOpenDatabase()),
      known_(Chemistry().WellKnownCodes),
      parameters_(Database().Parameters),
      record_(0, {}, layout_) {
    const auto& templateGroups = Database().ParameterGroups;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        const ParameterGroup& range = templateGroups[g + group::Cations];
        groups_[g].first = range.First;
        groups_[g].stored.assign(static_cast<std::size_t>(std::max(range.Last - range.First + 1, 0)), MissingValue);
    }
}

void QuantityCalculator::use(const RecordView& record) {
    if (record.Number() == record_.Number() && record.Bytes().data() == record_.Bytes().data() &&
        record.Bytes().size() == record_.Bytes().size())
        return;
    record_ = record;
    storedReady_ = false;
    for (Loaded& l : loaded_) l.ready = false;
}

void QuantityCalculator::readStored() {
    if (storedReady_) return;
    for (Group& g : groups_)
        for (std::size_t i = 0; i < g.stored.size(); ++i) g.stored[i] = record_.Element(g.first + static_cast<int>(i));
    storedReady_ = true;
}

// Fillvalue's conversion of a stored value: none when it is missing or the unit has no factor.
void QuantityCalculator::convert(Group& g, int unitCode, std::vector<float>& values) {
    values.resize(g.stored.size());
    if (unitCode == unit::MgPerL) {
        for (std::size_t i = 0; i < g.stored.size(); ++i) values[i] = g.stored[i] <= -998 ? MissingValue : g.stored[i];
        return;
    }
    std::vector<float>& factors = g.factors[static_cast<std::size_t>(unitCode)];
    if (factors.empty())
        for (std::size_t i = 0; i < g.stored.size(); ++i) {
            float f = 1;
            factors.push_back(getFactor(unit::MgPerL, unitCode, g.first + static_cast<int>(i), f, 0) ? f : 0);
        }
    for (std::size_t i = 0; i < g.stored.size(); ++i)
        values[i] = g.stored[i] <= -998 || factors[i] == 0 ? MissingValue : g.stored[i] * factors[i];
}

const IonValues& QuantityCalculator::ions(int unitCode) {
    Loaded& l = loaded_[static_cast<std::size_t>(unitCode)];
    if (l.ready) return l.ions;
    readStored();
    convert(groups_[0], unitCode, l.ions.Cations);
    convert(groups_[1], unitCode, l.ions.Anions);
    // Only the dissolved solids (mg/l) add the uncharged group.
    if (unitCode == unit::MgPerL) {
        convert(groups_[2], unitCode, l.ions.Uncharged);
        LeaveOutFreeCarbonDioxide(l.ions.Uncharged, groups_[2].first, known_.CO2);
    }
    l.ready = true;
    l.ions.Hydrogen = 0;
    if (unitCode == unit::MeqPerL) {
        const float pH = valueIn(known_.PH, unitCode);
        if (pH != MissingValue) l.ions.Hydrogen = HydrogenIon(pH, unitCode, 1.0);
    }
    return l.ions;
}

float QuantityCalculator::valueIn(int code, int unitCode) {
    if (code <= 0 || code > layout_.ParameterCount) return MissingValue;
    // The cations and anions come converted with their group; codes below them are never
    // converted.
    const IonValues* converted = code >= groups_[0].first ? &ions(unitCode) : nullptr;
    for (std::size_t g = 0; converted && g < 2; ++g) {
        const auto i = static_cast<std::size_t>(code - groups_[g].first);
        if (code >= groups_[g].first && i < groups_[g].stored.size())
            return (g == 0 ? converted->Cations : converted->Anions)[i];
    }
    const float v = record_.Element(code);
    float f = 1;
    if (v <= -998 || (converted && !getFactor(unit::MgPerL, unitCode, code, f, 0))) return MissingValue;
    return v * f;
}

float QuantityCalculator::storedMmol(int code) const {
    if (code <= 0 || code > layout_.ParameterCount) return MissingValue;
    const float v = record_.Element(code);
    const float weight = parameters_[static_cast<std::size_t>(code)].FMW;
    if (v <= -998 || weight <= 0) return MissingValue;
    return v / weight;
}

float QuantityCalculator::hardness() const { return EvaluateHardness(storedMmol(known_.Ca), storedMmol(known_.Mg)); }

// Bicarbonate carries one charge, carbonate two.
float QuantityCalculator::alkalinity() const {
    const float co3 = storedMmol(known_.CO3);
    return EvaluateAlkalinity(storedMmol(known_.HCO3), co3 == MissingValue ? MissingValue : co3 * 2);
}

float QuantityCalculator::isotopeLine(int code, float slope, float intercept) const {
    const float x = code > 0 ? record_.Element(code) : OutsideValue;
    if (x <= -990) return MissingValue;
    return static_cast<float>(RoundHalfEven(static_cast<double>(slope) * x + intercept));
}

float QuantityCalculator::enthalpy(int kind) const {
    auto stored = [&](int code) { return code > 0 ? record_.Element(code) : MissingValue; };
    return CalcEnthalpy(SampleTemperature(stored(known_.TFor), stored(known_.TWA), stored(known_.DEPTH)), kind);
}

float QuantityCalculator::Value(const RecordView& record, int code) {
    using namespace calculated;
    use(record);
    auto isotopes = []() -> const IsotopeSettings& { return Settings().CurrentIsotopeSettings; };
    switch (code) {
    case SumCations: return EvaluateIonSum(ions(unit::MeqPerL), ion_sum::Cations);
    case SumAnions: return EvaluateIonSum(ions(unit::MeqPerL), ion_sum::Anions);
    case Molality: return EvaluateIonSum(ions(unit::MmolPerL), ion_sum::MajorIons);
    case ElectroNeutrality: return ionBalance(ions(unit::MeqPerL));
    case HardnessMmol: return scaled(hardness(), 1);
    case HardnessFrench: return scaled(hardness(), FrenchDegreesPerMmol);
    case HardnessGerman: return scaled(hardness(), GermanDegreesPerMmol);
    case AlkalinityMmol: return scaled(alkalinity(), 1);
    case AlkalinityFrench: return scaled(alkalinity(), FrenchDegreesPerMeq);
    case AlkalinityGerman: return scaled(alkalinity(), GermanDegreesPerMeq);
    case TDS: return EvaluateTDS(ions(unit::MgPerL), valueIn(known_.HCO3, unit::MgPerL));
    case SAR:
    case ESR:
    case MH: {
        const SodiumRatios r = EvaluateSodiumRatios(valueIn(known_.Na, unit::MeqPerL), valueIn(known_.Ca, unit::MeqPerL),
                                                    valueIn(known_.Mg, unit::MeqPerL));
        return code == SAR ? r.SAR : code == ESR ? r.ESR : r.MH;
    }
    case AltitudeFrom18O: return isotopeLine(known_.O18, isotopes().OAlta, isotopes().OAltb);
    case AltitudeFrom2H: return isotopeLine(known_.H2Isotope, isotopes().DAlta, isotopes().DAltb);
    case TemperatureFrom18O: return isotopeLine(known_.O18, isotopes().OTempa, isotopes().OTempb);
    case TemperatureFrom2H: return isotopeLine(known_.H2Isotope, isotopes().DTempa, isotopes().DTempb);
    case EnthalpyLiquid: return enthalpy(enthalpy::Liquid);
    case EnthalpyVapour: return enthalpy(enthalpy::Vapour);
    default: return MissingValue;
    }
}

const IonValues& QuantityCalculator::Ions(const RecordView& record, int unitCode) {
    use(record);
    return ions(unitCode);
}

void QuantityCalculator::takeForWaterType(const Group& g, const std::vector<float>& meq, bool cations) {
    for (std::size_t i = 0; i < meq.size(); ++i)
        if (meq[i] != MissingValue) typeIons_.push_back({meq[i], cations, g.names[i]});
}

std::string QuantityCalculator::WaterTypeOf(const RecordView& record) {
    use(record);
    std::string name;
    waterType(name);
    return name;
}

void QuantityCalculator::waterType(std::string& name) {
    const IonValues& meq = ions(unit::MeqPerL);
    for (std::size_t g = 0; g < 2; ++g)
        if (groups_[g].names.empty())
            for (std::size_t i = 0; i < groups_[g].stored.size(); ++i)
                groups_[g].names.push_back(TrimBlanks(parameters_[static_cast<std::size_t>(groups_[g].first) + i].Name));
    typeIons_.clear();
    takeForWaterType(groups_[0], meq.Cations, true);
    takeForWaterType(groups_[1], meq.Anions, false);
    EvaluateWaterType(typeIons_, name);
}

void QuantityCalculator::Calculate(const RecordView& record, RecordQuantities& out) {
    for (int i = 0; i < CalculatedCount; ++i)
        out.Values[static_cast<std::size_t>(i)] = Value(record, FirstCalculatedCode + i);
    waterType(out.WaterType);
}

}  // namespace tembrel
