#pragma once
// What hydrochemists derive from a major-ion analysis of one sample record: sums of cations and
// anions, the ion balance, dissolved solids, the irrigation ratios, total molality, one missing
// major ion from the charge balance, and whether a value lies inside the template's limits.
// Values are read only through Fillvalue and Element, so units, qualifiers ("<", ">" and the
// approximate-values switch) and missing values are handled in one place.
//
// The sums, the balance, the irrigation ratios and the dissolved solids also come on the values
// of an analysis (the Evaluate functions), which the record-level procedures read once and hand
// over; the values are -999 where the record has none.
#include <optional>
#include <string>
#include <vector>

#include "database/UnitFactor.h"

namespace tembrel {

// Kinds of Calcsum.
namespace ion_sum {
inline constexpr int Cations = 1, Anions = 2, MajorIons = 3, Uncharged = 4;
}

// One analysis as the sums, the balance and the dissolved solids read it: the values of the
// template's cations, anions and uncharged substances in one unit, each group in template order
// (-999 where a value is missing), and the hydrogen ion of its pH in the same unit.
struct IonValues {
    std::vector<float> Cations;
    std::vector<float> Anions;
    std::vector<float> Uncharged;
    double Hydrogen = 0;
};

// The hydrogen ion of a pH (10^-pH mol/l) in unitCode, with the sample's density for ppm; 0 for
// a pH of 0 or below (-999 included) and for a unit it has no form in.
double HydrogenIon(float pH, int unitCode, double density);

// Calcsum on the values: the present positive values of the kind's groups, the cations with
// the hydrogen ion; 0 for any other kind.
float EvaluateIonSum(const IonValues& values, int kind);

// CalcIonBalance on values in meq/l.
std::optional<float> EvaluateIonBalance(const IonValues& meq);

struct SodiumRatios {
    float SAR = 0;
    float ESR = 0;
    float MH = 0;
};

// CalcSAR on Na, Ca and Mg in meq/l (-999 where missing). Each ratio needs only its own ions:
// the magnesium hazard is there without Na; a ratio whose ion is missing is -999, as are all
// three when Ca + Mg is not above 0.
SodiumRatios EvaluateSodiumRatios(float na, float ca, float mg);

// Total hardness in mmol/l: Ca + Mg in mmol/l as stored, so a water without magnesium has the
// hardness of its calcium; -999 when either is missing (-999) or negative.
float EvaluateHardness(float caMmol, float mgMmol);

// Total alkalinity in meq/l: HCO3 + CO3 in meq/l, a missing CO3 counting 0; -999 when HCO3 is
// missing or negative.
float EvaluateAlkalinity(float hco3Meq, float co3Meq);

// Free carbon dioxide is a dissolved gas, not a dissolved solid: the value of code co2, when it
// lies among the uncharged values (whose first code is firstUncharged), is left out of them.
void LeaveOutFreeCarbonDioxide(std::vector<float>& uncharged, int firstUncharged, int co2);

// CalcTDS on values in mg/l and the bicarbonate in mg/l (-999 where missing); free CO2 is to be
// left out of the uncharged values first (LeaveOutFreeCarbonDioxide).
float EvaluateTDS(const IonValues& mgPerL, float bicarbonate);

// The sum of the present positive values of a group in unitCode: the cations (group 2) with the
// hydrogen ion of the pH in that unit, the anions (group 3), all major ions (cations and anions,
// no hydrogen) or the uncharged group (4); 0 for any other kind.
float Calcsum(int record, int kind, int unitCode);

// (cations - anions) / (cations + anions) x 100 from the sums in meq/l (the cations with the
// hydrogen ion); none when the record has no cation or anion above 0.
std::optional<float> CalcIonBalance(int record);

// Sodium adsorption ratio Na / sqrt((Ca + Mg) / 2), exchangeable sodium ratio Na / (Ca + Mg) and
// magnesium hazard Mg / (Ca + Mg) x 100 from meq/l, each -999 (no value, no message) when an ion
// it needs has no value or Ca + Mg is 0 (EvaluateSodiumRatios).
void CalcSAR(int record, float& SAR, float& ESR, float& MH);

// Calculated dissolved solids in mg/l (unitCode is not used): the major ions and the uncharged group
// but free CO2, with bicarbonate counted as the carbonate it leaves on evaporation.
float CalcTDS(int record, int unitCode = unit::MgPerL);

// The sum of Na, Ca, K, Mg, Cl, SO4 and HCO3 in mmol/l that have a value, divided by 1000.
float CalcSumMolality(int record);

// The amount of one missing major ion (Na, Mg, Ca, Cl, SO4 or HCO3) that balances the other five
// (fixed charges: Na, Cl, HCO3 one, Mg, Ca, SO4 two), in the unit (-999 for mg/l or ppm when the
// ion has no formula weight). Warns and leaves value unchanged when another of the six has no
// value; any other ion leaves value unchanged.
void FillMissing(int ion, int record, int unitCode, float& value);

// The stored value (mg/l) of code for record against the template's limits: true when it is
// missing, or when it lies strictly inside every limit that is set. recommended and tolerated get
// the range texts (" 6.5- 9.5", "< 50" ...); they are left as they are for a missing value.
bool CheckIfAccepted(int record, int code, float& value, std::string& recommended, std::string& tolerated);
// The same for a stored value already read (a report reads its record once).
bool ValueAccepted(float value, int code, std::string& recommended, std::string& tolerated);

}  // namespace tembrel
