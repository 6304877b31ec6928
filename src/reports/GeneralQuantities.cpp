#include "reports/GeneralQuantities.h"

#include "chemistry/ChemistryState.h"
#include "chemistry/GeoFunctions.h"
#include "chemistry/WaterChemistry.h"
#include "database/DatabaseState.h"
#include "database/SettingsRecords.h"
#include "database/UnitFactor.h"
#include "reports/ReportHeader.h"

namespace tembrel {
namespace {

// A stored value as the report counts it; -999 when missing.
double stored(const RecordView& record, int code) {
    const float v = code > 0 ? record.Element(code) : MissingValue;
    return v <= -998 ? -999.0 : v;
}

ReportIon ion(const RecordView& record, int code, bool charged) {
    ReportIon r;
    r.code = code;
    if (code <= 0) return r;
    const float v = record.Element(code);
    r.mg = v > 0 ? v : 0;
    const ParameterDef& p = Database().Parameters[static_cast<std::size_t>(code)];
    if (p.FMW <= 0 || (charged && p.Charge <= 0)) return r;
    r.mmol = r.mg / p.FMW;
    if (charged) r.meq = r.mmol * p.Charge;
    return r;
}

double calculatedValue(QuantityCalculator& calculator, const RecordView& record, int code) {
    const float v = calculator.Value(record, code);
    return v == MissingValue ? -999.0 : v;
}

}  // namespace

std::optional<double> air_saturated::OxygenMg(double t) {
    if (t < 0 || t > 40) return std::nullopt;
    return 14.60307 - 0.4021469 * t + 0.00768703 * t * t - 0.0000692575 * t * t * t;
}

void PrepareGeneralQuantities(const RecordView& record, QuantityCalculator& calculator, GeneralQuantities& q) {
    const WellKnownCodeSet& k = Chemistry().WellKnownCodes;
    q.Header = DecodeHeader(record.Bytes().data());
    CompleteWaterType(q.Header, calculator.WaterTypeOf(record));

    const IonValues& meq = calculator.Ions(record, unit::MeqPerL);
    q.CationSum = EvaluateIonSum(meq, ion_sum::Cations);
    q.AnionSum = q.AnionsAlone = EvaluateIonSum(meq, ion_sum::Anions);
    q.CationsAlone = EvaluateIonSum(meq, ion_sum::MajorIons) - q.AnionsAlone;
    q.Balance = EvaluateIonBalance(meq).value_or(0);

    q.Depth = stored(record, k.DEPTH);
    const double tFor = stored(record, k.TFor), tWA = stored(record, k.TWA);
    q.Temperature = tFor > 0 ? tFor : tWA > 0 ? tWA : 0;
    q.SurfaceTemperature = Settings().CurrentGradient.SurfaceTemperature;
    q.MeasuredTDS = stored(record, k.TDS);
    q.CalculatedTDS = calculatedValue(calculator, record, calculated::TDS);

    q.Hardness = calculatedValue(calculator, record, calculated::HardnessMmol);
    q.HardnessFrench = calculatedValue(calculator, record, calculated::HardnessFrench);
    q.HardnessGerman = calculatedValue(calculator, record, calculated::HardnessGerman);
    q.Alkalinity = calculatedValue(calculator, record, calculated::AlkalinityMmol);
    q.AlkalinityFrench = calculatedValue(calculator, record, calculated::AlkalinityFrench);
    q.AlkalinityGerman = calculatedValue(calculator, record, calculated::AlkalinityGerman);

    q.Na = ion(record, k.Na, true);
    q.K = ion(record, k.K, true);
    q.Ca = ion(record, k.Ca, true);
    q.Mg = ion(record, k.Mg, true);
    q.Cl = ion(record, k.Cl, true);
    q.SO4 = ion(record, k.SO4, true);
    q.HCO3 = ion(record, k.HCO3, true);
    q.CO3 = ion(record, k.CO3, true);
    q.SIO2 = ion(record, k.SIO2, false);
    q.BR = ion(record, k.BR, true);

    q.O2 = ion(record, k.O2, false);
    q.CO2 = ion(record, k.CO2, false);
    q.N2 = ion(record, k.N2, false);
    q.HE = ion(record, k.HE, false);
    q.H2 = ion(record, k.H2, false);
    q.AR = ion(record, k.AR, false);
    q.CH4 = ion(record, k.CH4, false);
    q.H2S = ion(record, k.H2S, false);
    q.GasTotal = q.O2.mmol + q.CO2.mmol + q.N2.mmol + q.H2.mmol + q.AR.mmol + q.CH4.mmol + q.H2S.mmol;
    q.OxygenSaturationMg = air_saturated::OxygenMg(q.Temperature);
    const float o2Weight = k.O2 > 0 ? Database().Parameters[static_cast<std::size_t>(k.O2)].FMW : 0.0f;
    q.OxygenSaturationMmol = q.OxygenSaturationMg && o2Weight > 0 ? *q.OxygenSaturationMg / o2Weight : 0;

    q.Minerals = AssignMinerals(q.K.mmol, q.Na.mmol, q.Ca.mmol, q.Mg.mmol, q.Cl.mmol, q.SO4.mmol, q.SIO2.mmol);
}

}  // namespace tembrel
