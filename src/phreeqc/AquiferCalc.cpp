#include "phreeqc/AquiferCalc.h"

#include <cmath>
#include <cstdio>

#include "base/NumberText.h"
#include "phreeqc/SolutionBlocks.h"

namespace tembrel {

namespace {
constexpr double IronMolarMass = 55.84;
}

const std::array<ClayCec, 6> Clays = {{{"Kaolinite (CEC=10 meq/100g)", 10},
                                       {"Halloysite (CEC=7 meq/100g)", 7},
                                       {"Montmorillonite (CEC=100 meq/100g)", 100},
                                       {"Vermiculite (CEC=150 meq/100g)", 150},
                                       {"Illite (CEC=30 meq/100g)", 30},
                                       {"Chlorite (CEC=25 meq/100g)", 25}}};

AquiferRock CalcAquiferGeneral(double porosity, double density) {
    AquiferRock rock;
    rock.Volume = (1 / porosity) * (1 - porosity);
    rock.Mass = rock.Volume * density;
    return rock;
}

SurfaceSiteResult CalcSurfaceSites(double ironFraction, double oxideFraction, double sitesPerMolOxideIron,
                                   double oxideFormulaWeight, double grainMass) {
    SurfaceSiteResult result;
    result.Iron = ironFraction * grainMass * 1000 / IronMolarMass;
    result.OxideIron = result.Iron * oxideFraction;
    result.Sites = result.OxideIron * sitesPerMolOxideIron;
    result.OxideMass = result.OxideIron * oxideFormulaWeight;
    return result;
}

double EstimatedCec(double clayFraction, double organicFraction) { return 70 * clayFraction + 350 * organicFraction; }

double ClayFractionCec(double clayCec, double clayFraction) { return clayCec * clayFraction; }

double CalcCECPorewater(double cecPer100g, double density, double porosity) {
    // meq/100 g x 10 = meq/kg; times the grains' kg per liter of aquifer, d (1 - p), per liter of
    // pore water in it, p.
    const double grains = density * (1 - porosity);
    return cecPer100g * 10 * grains / porosity;
}

std::optional<double> MineralMols(double grainMass, double weightFraction, double formulaWeight) {
    if (!(formulaWeight > 0)) return std::nullopt;
    return grainMass * 1000 * weightFraction / formulaWeight;
}

std::string MolsText(double mols) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4g", mols);
    const std::optional<double> rounded = ParseNumber(buffer);
    return PhreeqcNumberText(rounded ? *rounded : mols);
}

AquiferInput ReadAquiferBox(std::string_view text, int kind, std::string_view caption, char separator) {
    AquiferInput input;
    std::string typed(text);
    while (!typed.empty() && typed.back() == ' ') typed.pop_back();
    while (!typed.empty() && typed.front() == ' ') typed.erase(0, 1);
    const std::optional<double> value = ReadUserNumber(typed, separator);
    const std::string box = "\"" + std::string(caption) + "\"";
    if (!value) {
        input.Refusal = box + ": \"" + typed + "\" is not a number.";
        return input;
    }
    const double v = *value;
    switch (kind) {
    case aquifer_box::Porosity:
        if (!(v > 0 && v < 1)) input.Refusal = box + " must lie above 0 and below 1.";
        break;
    case aquifer_box::Density:
        if (!(v > 0 && v < 20)) input.Refusal = box + " must lie above 0 and below 20 g/cm3.";
        break;
    case aquifer_box::Fraction:
        if (!(v >= 0 && v <= 1)) input.Refusal = box + " is a fraction from 0 to 1 (0.02 for 2 %).";
        break;
    case aquifer_box::NonNegative:
        if (!(v >= 0)) input.Refusal = box + " must not be negative.";
        break;
    default:
        if (!(v > 0)) input.Refusal = box + " must lie above 0.";
        break;
    }
    if (input.Refusal.empty()) input.Value = v;
    return input;
}

}  // namespace tembrel
