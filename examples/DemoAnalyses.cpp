#include "DemoAnalyses.h"

#include "chemistry/ChemistryState.h"
#include "database/UnitFactor.h"

namespace tembrel::demo {
namespace {

constexpr int MgL = unit::MgPerL, MmolL = unit::MmolPerL, MgKg = unit::Ppm;

double weight(const char* formula) { return Chemistry().SharedFormulaParser.Weight(formula); }

// A mass given as one species (`as`) expressed as another (`to`) that holds the same atom once.
float reweigh(double value, const char* as, const char* to) {
    return static_cast<float>(value * weight(to) / weight(as));
}

// Reference Composition seawater: Millero, Feistel, Wright and McDougall (2008), Deep-Sea
// Research I 55, 50-72, Table 4, mass fractions of Reference Seawater at practical salinity 35
// (g/kg, here mg/kg). Stored as ppm with the density of S = 35 seawater at 20 C and
// atmospheric pressure by the equation of state EOS-80, 1024.76 kg/m3, so that mg/l are mg/kg x
// 1.02476.
// OH- (0.14 mg/kg) has no place in the template; boron is the sum of B(OH)4- and B(OH)3, as B.
DemoAnalysis referenceSeawater() {
    const double boron = (7.95 / weight("B(OH)4") + 19.44 / weight("B(OH)3")) * weight("B");
    return {"SW-REF-S35",
            "Reference seawater",
            "Atlantic surface water",
            "",
            "Millero et al. 2008, DSR I 55, Table 4",
            "Reference Composition S = 35, mg/kg; density 20 C",
            1,
            {{"DENSITY", 1.02476f, MgL},
             {"Na", 10781.45f, MgKg},
             {"Mg", 1283.72f, MgKg},
             {"Ca", 412.08f, MgKg},
             {"K", 399.10f, MgKg},
             {"Sr", 7.95f, MgKg},
             {"Cl", 19352.71f, MgKg},
             {"SO4", 2712.35f, MgKg},
             {"HCO3", 104.81f, MgKg},
             {"BR", 67.28f, MgKg},
             {"CO3", 14.34f, MgKg},
             {"F", 1.30f, MgKg},
             {"CO2", 0.42f, MgKg},
             {"B", static_cast<float>(boron), MgKg}}};
}

// Seawater of Nordstrom et al. (1979), ACS Symposium Series 93, 857-892, as entered in example 1
// of Parkhurst and Appelo (2013), USGS Techniques and Methods 6-A43: ppm (mg/kg) with density
// 1.023, 25 C, pH 8.22. Alkalinity 141.682 as HCO3 goes into HCO3; Si 4.28 is silicon, stored as
// SiO2; nitrate and ammonium are given as NO3 and NH4. Uranium (3.3 ug/kg) has no place here.
DemoAnalysis nordstromSeawater() {
    return {"SW-NORDSTROM-1979",
            "Seawater",
            "",
            "",
            "Nordstrom et al. 1979, ACS Symp. Ser. 93",
            "Test seawater of the model comparison, mg/kg",
            1,
            {{"DENSITY", 1.023f, MgL},
             {"T(WA)", 25.0f, MgL},
             {"PH", 8.22f, MgL},
             {"Ca", 412.3f, MgKg},
             {"Mg", 1291.8f, MgKg},
             {"Na", 10768.0f, MgKg},
             {"K", 399.1f, MgKg},
             {"FE", 0.002f, MgKg},
             {"Mn", 0.0002f, MgKg},
             {"SIO2", reweigh(4.28, "Si", "SiO2"), MgKg},
             {"Cl", 19353.0f, MgKg},
             {"HCO3", 141.682f, MgKg},
             {"SO4", 2712.0f, MgKg},
             {"NO3", 0.29f, MgKg},
             {"NH4", 0.03f, MgKg}}};
}

// Black Sea water and the brine it leaves at the onset of halite precipitation, example 17 of
// Parkhurst and Appelo (2013): mg/l with the densities given there; sulfate as SO4. The pH given
// there is marked as estimated and is left out.
DemoAnalysis blackSeaWater() {
    return {"BLACK-SEA",
            "Black Sea water",
            "Black Sea",
            "",
            "Parkhurst & Appelo 2013, TM 6-A43",
            "Example 17 of the PHREEQC manual",
            1,
            {{"DENSITY", 1.014f, MgL},
             {"Ca", 233.0f, MgL},
             {"Mg", 679.0f, MgL},
             {"Na", 5820.0f, MgL},
             {"K", 193.0f, MgL},
             {"SO4", 1460.0f, MgL},
             {"Cl", 10340.0f, MgL},
             {"BR", 35.0f, MgL}}};
}

DemoAnalysis blackSeaBrine() {
    return {"BLACK-SEA-BRINE",
            "Evaporated Black Sea water",
            "",
            "",
            "Parkhurst & Appelo 2013, TM 6-A43",
            "Example 17: onset of halite precipitation",
            2,
            {{"DENSITY", 1.271f, MgL},
             {"Ca", 0.0f, MgL},
             {"Mg", 50500.0f, MgL},
             {"Na", 55200.0f, MgL},
             {"K", 15800.0f, MgL},
             {"SO4", 76200.0f, MgL},
             {"Cl", 187900.0f, MgL},
             {"BR", 2670.0f, MgL}}};
}

// Mean composition of the river waters of the world: Livingstone (1963), Data of Geochemistry,
// USGS Professional Paper 440-G, in mg/l (the dissolved solids sum to 120 mg/l).
DemoAnalysis worldRiverWater() {
    return {"RIVER-WORLD-MEAN",
            "World mean river water",
            "",
            "",
            "Livingstone 1963, USGS Prof. Paper 440-G",
            "Mean composition of the rivers of the world",
            3,
            {{"Ca", 15.0f, MgL},
             {"Mg", 4.1f, MgL},
             {"Na", 6.3f, MgL},
             {"K", 2.3f, MgL},
             {"FE", 0.67f, MgL},
             {"HCO3", 58.4f, MgL},
             {"SO4", 11.2f, MgL},
             {"Cl", 7.8f, MgL},
             {"NO3", 1.0f, MgL},
             {"SIO2", 13.1f, MgL}}};
}

// Precipitation from central Oklahoma, example 4 of Parkhurst and Appelo (2013), mg/l. Sulfate is
// given as SO4, ammonium and nitrate as nitrogen (0.208 and 0.237 mg/l N) and are stored as NH4
// and NO3. The pH given there is marked as estimated and is left out; so is the carbon, which
// the example sets by equilibrium with the air.
DemoAnalysis oklahomaRain() {
    return {"RAIN-C-OKLAHOMA",
            "Precipitation",
            "Central Oklahoma, USA",
            "",
            "Parkhurst & Appelo 2013, TM 6-A43",
            "Example 4 of the PHREEQC manual",
            3,
            {{"Ca", 0.384f, MgL},
             {"Mg", 0.043f, MgL},
             {"Na", 0.141f, MgL},
             {"K", 0.036f, MgL},
             {"Cl", 0.236f, MgL},
             {"SO4", 1.3f, MgL},
             {"NH4", reweigh(0.208, "N", "NH4"), MgL},
             {"NO3", reweigh(0.237, "N", "NO3"), MgL}}};
}

// Mean compositions of ephemeral and perennial springs of the Sierra Nevada (granitic rocks) as
// Garrels and Mackenzie (1967), Advances in Chemistry Series 67, 222-242, took them from Feth,
// Roberson and Polzer (1964), USGS Water-Supply Paper 1535-I, Table 2; in mmol/l as entered in
// example 16 of Parkhurst and Appelo (2013). Alkalinity goes into HCO3.
DemoAnalysis sierraSpring(const char* id, const char* site, float ph, float sio2, float ca, float mg, float na, float k,
                          float hco3, float so4, float cl) {
    return {id,
            site,
            "Sierra Nevada, USA",
            "Granitic rocks",
            "Garrels & Mackenzie 1967, Adv. Chem. 67",
            "Mean of Feth et al. 1964, WSP 1535-I, Table 2",
            4,
            {{"PH", ph, MgL},
             {"SIO2", sio2, MmolL},
             {"Ca", ca, MmolL},
             {"Mg", mg, MmolL},
             {"Na", na, MmolL},
             {"K", k, MmolL},
             {"HCO3", hco3, MmolL},
             {"SO4", so4, MmolL},
             {"Cl", cl, MmolL}}};
}

}  // namespace

std::vector<DemoAnalysis> DemoAnalyses() {
    return {referenceSeawater(), nordstromSeawater(), blackSeaWater(), blackSeaBrine(), worldRiverWater(),
            oklahomaRain(),
            // pH, then SiO2, Ca, Mg, Na, K, HCO3, SO4 and Cl in mmol/l
            sierraSpring("SPRING-EPHEMERAL", "Ephemeral springs (mean)", 6.2f, 0.273f, 0.078f, 0.029f, 0.134f, 0.028f,
                         0.328f, 0.010f, 0.014f),
            sierraSpring("SPRING-PERENNIAL", "Perennial springs (mean)", 6.8f, 0.410f, 0.260f, 0.071f, 0.259f, 0.040f,
                         0.895f, 0.025f, 0.030f)};
}

std::vector<DemoSymbolGroup> DemoSymbolGroups() {
    // Colours as red + 256 green + 65536 blue; shapes: 1 circle, 7 diamond, 8 triangle, 2 square.
    return {{"Seawater", 1, 0xC06000},           // blue (0, 96, 192)
            {"Evaporation brine", 7, 0x800080},  // purple (128, 0, 128)
            {"River and rain", 8, 0x008000},     // green (0, 128, 0)
            {"Spring water", 2, 0x0078E6}};      // orange (230, 120, 0)
}

}  // namespace tembrel::demo
