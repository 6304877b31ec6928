#pragma once
// What the general report of a sample shows, prepared once from the record's values read once:
// the text report, the appended calculated values and the entry screen's grid all write from it.
#include <optional>

#include "chemistry/RecordQuantities.h"
#include "database/RecordView.h"
#include "database/SampleRecord.h"
#include "reports/DissolvedMinerals.h"

namespace tembrel {

// A well-known ion or gas of the sample. Missing or negative values count 0, and so do the
// mmol/l and meq/l of a parameter the template lacks or gives no formula weight (or, for an ion,
// no charge).
struct ReportIon {
    int code = 0;  // 0 when the template lacks it
    double mg = 0;
    double mmol = 0;
    double meq = 0;
};

struct GeneralQuantities {
    SampleHeader Header;  // WTYPE completed from the analysis when blank

    // Sums in meq/l as written, the cations with the hydrogen ion of the pH.
    double CationSum = 0, AnionSum = 0;
    // The cations and the anions without the hydrogen ion: the analysis has ions when they add
    // to more than 0, and a salt composition when both are above 0.
    double CationsAlone = 0, AnionsAlone = 0;
    double Balance = 0;  // % (CalcIonBalance)

    double Depth = -999;             // m, as stored
    double Temperature = 0;          // T(For), else T(WA), else 0
    double SurfaceTemperature = 0;   // T0 of the gradient settings
    double MeasuredTDS = -999, CalculatedTDS = -999;  // mg/l; -999 none

    // Codes 205-210: total hardness (mmol/l, French, German degrees) and total alkalinity (meq/l,
    // French, German degrees); -999 where the codes have no value.
    double Hardness = -999, HardnessFrench = -999, HardnessGerman = -999;
    double Alkalinity = -999, AlkalinityFrench = -999, AlkalinityGerman = -999;

    ReportIon Na, K, Ca, Mg, Cl, SO4, HCO3, CO3, SIO2, BR;
    ReportIon O2, CO2, N2, HE, H2, AR, CH4, H2S;
    double GasTotal = 0;  // mmol/l of every gas but helium
    // Oxygen in water saturated with air at the sample's temperature and 1 bar: only where the
    // fitted curve holds (0 to 40 degrees C).
    std::optional<double> OxygenSaturationMg;
    double OxygenSaturationMmol = 0;

    DissolvedMinerals Minerals;

    bool HasIons() const { return CationsAlone + AnionsAlone > 0; }
    bool HasSalts() const { return CationsAlone > 0 && AnionsAlone > 0; }
    bool HasGradient() const { return Temperature > 0 && Depth > 20; }
    double Gradient() const { return (Temperature - SurfaceTemperature) / Depth * 1000; }
    // A gas's mmol% of the total, from the unrounded amounts: taken from the rounded mmol/l a
    // lone gas would show more than 100 %.
    double GasShare(const ReportIon& gas) const { return gas.mmol / GasTotal * 100; }
};

// Air-saturated water at 1 bar: nitrogen and argon in mg/l and mmol/l, and their ratios.
namespace air_saturated {
inline constexpr double N2Mg = 18.2, N2Mmol = 0.6497, ArMg = 0.6896, ArMmol = 0.01727;
inline constexpr double N2ArMg = 18.1 / 0.6896, N2ArMmol = 0.646 / 0.01724;
// The fitted oxygen solubility (mg/l) from 0 to 40 degrees C; none outside.
std::optional<double> OxygenMg(double temperature);
}  // namespace air_saturated

// Prepares the quantities of the record in view (read whole) with the calculator made for the
// open database.
void PrepareGeneralQuantities(const RecordView& record, QuantityCalculator& calculator, GeneralQuantities& out);

}  // namespace tembrel
