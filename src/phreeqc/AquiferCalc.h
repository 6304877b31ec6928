#pragma once
// The aquifer calculators of the input builder: PHREEQC counts exchangers, surfaces and minerals
// per liter of pore water, while aquifer materials are described per kilogram of rock or as
// weight fractions. Pure functions of the numbers typed; the window shows their results.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tembrel {

// The rock beside one liter of pore water: its volume (liter) and the grains' mass (kg).
struct AquiferRock {
    double Volume = 0, Mass = 0;
};
// Porosity above 0 and below 1, grain density in g/cm3.
AquiferRock CalcAquiferGeneral(double porosity, double density);

// The hydrous ferric oxide beside one liter of pore water. The sites sit on the oxide, so they
// are counted from the iron in the oxide (0.2 mol weak sites per mol Fe in hydrous ferric oxide,
// 89 g oxide per mol Fe, after Dzombak and Morel, 1990), not from the total iron.
struct SurfaceSiteResult {
    double Iron = 0;       // mol Fe per liter of pore water
    double OxideIron = 0;  // mol Fe in the oxide
    double Sites = 0;      // mol sites
    double OxideMass = 0;  // g hydrous ferric oxide
};
SurfaceSiteResult CalcSurfaceSites(double ironFraction, double oxideFraction, double sitesPerMolOxideIron,
                                   double oxideFormulaWeight, double grainMass);

// The clays of the exchange-capacity page and their CEC in meq/100 g.
struct ClayCec {
    const char* Caption;
    double Cec;
};
extern const std::array<ClayCec, 6> Clays;

// CEC (meq/100 g) estimated from the clay and organic fractions: 70 x clay + 350 x organic.
double EstimatedCec(double clayFraction, double organicFraction);
// CEC (meq/100 g) of a clay fraction of one kind.
double ClayFractionCec(double clayCec, double clayFraction);
// CalcCECPorewater: meq per liter of pore water of a CEC in meq/100 g.
double CalcCECPorewater(double cecPer100g, double density, double porosity);

// Mol of a mineral per liter of pore water: grain mass (kg) x 1000 x weight fraction / formula
// weight (g/mol); nothing without a formula weight above 0.
std::optional<double> MineralMols(double grainMass, double weightFraction, double formulaWeight);
// The mol cell's text: the general number text to four significant digits.
std::string MolsText(double mols);

// The boxes of the aquifer pages and what each accepts.
namespace aquifer_box {
inline constexpr int Porosity = 0,  // above 0, below 1
    Density = 1,                    // above 0, below 20 g/cm3
    Fraction = 2,                   // 0 to 1 (0.02 for 2 %)
    NonNegative = 3,                // 0 or more
    Positive = 4;                   // above 0
}

// A typed aquifer box: its value, or the message that refuses it, naming the box and the range.
struct AquiferInput {
    std::optional<double> Value;
    std::string Refusal;
};
AquiferInput ReadAquiferBox(std::string_view text, int kind, std::string_view caption, char separator);

}  // namespace tembrel
