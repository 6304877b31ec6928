#include "chemistry/DefaultThermometers.h"

#include <array>

#include "chemistry/Thermometer.h"

namespace tembrel {
namespace {

using namespace thermometer;

// Concentrations in mg/kg (read as the stored mg/l), T in degrees C. Each row reproduces the
// published equation of its reference within the stored form:
//   silica:  T = X / (Y - log SiO2) - 273.15                  (Fournier 1977)
//   ratio:   T = X / (Y + plus log(P1^N1 / P2^N2)) - 273.15
//   SO4-H2O: 1000 ln alpha = X / T^2 + Y, T in K
// Where the published constant differs from what earlier versions shipped, the published one is
// used; the comment says what changed.
constexpr std::array<DefaultThermometer, 20> Defaults{{
    // Fournier 1977: 731 / (4.52 - log SiO2) (earlier versions had 720).
    {"SiO2 Am", "Amorphous Silica", Silica, "SIO2", "", 1, 0, -1, 731, 4.52f, "0-250", "Fournier 1977"},
    {"SiO2 CriA", "Cristobalite Alpha", Silica, "SIO2", "", 1, 0, -1, 1000, 4.78f, "0-250", "Fournier 1977"},
    {"SiO2 CriB", "Cristobalite Beta", Silica, "SIO2", "", 1, 0, -1, 781, 4.51f, "0-250", "Fournier 1977"},
    {"SiO2 Chalc", "Chalcedony", Silica, "SIO2", "", 1, 0, -1, 1032, 4.69f, "0-250", "Fournier 1977"},
    {"SiO2 Qz", "Quartz", Silica, "SIO2", "", 1, 0, -1, 1309, 5.19f, "0-250", "Fournier 1977"},
    {"SiO2 Qz SL", "Quartz steam loss", Silica, "SIO2", "", 1, 0, -1, 1522, 5.75f, "0-250", "Fournier 1977"},
    // Giggenbach: 4410 / (14.0 - log(K^2 / Mg)) (earlier versions had N1 1 and plus +1).
    {"K/Mg GIG83", "K/Mg", Ratio, "K", "MG", 2, 1, -1, 4410, 14, "", "Giggenbach 1983"},
    // Kharaka and Mariner 1989: 2200 / (log(sqrt(Mg) / Li) + 5.47) (earlier 1900 and 4.67).
    {"Mg/Li KA89", "MG/LI", Ratio, "MG", "LI", 0.5f, 1, 1, 2200, 5.47f, "0-350", "Kharaka 1989"},
    // Kharaka et al. 1982: 1590 / (0.779 + log(Na / Li)).
    {"Na/Li KA89", "NA/LI", Ratio, "NA", "LI", 1, 1, 1, 1590, 0.779f, "0-350", "Kharaka 1989"},
    // Fouillac and Michard 1981, mg/kg forms: 1000 / (log(Na / Li) - 0.14) for Cl below 0.3 M and
    // 1195 / (log(Na / Li) - 0.65) above (earlier +0.14 and +0.65, and the second one carried the
    // first one's name).
    {"Na/Li Cl<10g", "Na/Li Cl<10000 ppm", Ratio, "NA", "LI", 1, 1, 1, 1000, -0.14f, "", "Fouillac 1981"},
    {"Na/Li Cl>10g", "Na/Li Cl>10000 ppm", Ratio, "NA", "LI", 1, 1, 1, 1195, -0.65f, "", "Fouillac 1981"},
    // Fournier and Truesdell 1973: 777 / (0.70 + log(Na / K)).
    {"Na/K FOUR73", "Na/K", Ratio, "NA", "K", 1, 1, 1, 777, 0.7f, "", "Fournier 1973"},
    // Truesdell 1976: 856 / (0.857 + log(Na / K)).
    {"Na/K TR76", "Na/K", Ratio, "NA", "K", 1, 1, 1, 856, 0.857f, "100-275", "Truesdell  1976"},
    {"Na/K F,P79", "Na/K", Ratio, "NA", "K", 1, 1, 1, 1180, 1.31f, "", "Fournier & Potter 1979"},
    // Fournier 1979: 1217 / (1.483 + log(Na / K)).
    {"Na/K FOUR79", "Na/K", Ratio, "NA", "K", 1, 1, 1, 1217, 1.483f, "100-275", "Fournier 1979"},
    // Fournier and Truesdell 1973: 1647 / (log(Na / K) + beta (log(sqrt(Ca) / Na) + 2.06) + 2.47).
    {"Na-K-Ca", "Na-K-Ca", NaKCa, "NA", "K", 1, 1, 1, 1647, 2.47f, "100-350", "Fournier 1979"},
    {"Na-K-Ca-Mg", "Na-K-Ca  Mg corrected", NaKCaMg, "NA", "K", 1, 1, 1, 1647, 2.47f, "100-350", "Fournier 1979"},
    {"SO4-H2O LD68", "Isotope SO4-H2O", SulphateWater, "18OSO4", "", 1, 0, 1, 3880000, -3.4f, "100-200", "Lloyd 1968"},
    // Kusakabe and Robinson: 1000 ln alpha = 3.01e6 / T^2 - 7.3 (earlier 301000, which can give
    // no temperature above about -70 degrees C). Its short name is what the stored field of 12
    // holds ("KUS75" was cut to "KUS7" in every settings file written), so the name shown, the
    // key and the stored name are one.
    {"SO4-H2O KUS7", "Isotope SO4-H2O", SulphateWater, "18OSO4", "", 1, 0, 1, 3010000, -7.3f, "", "Kusakabe 1975"},
    // Mizutani and Rafter 1969: 1000 ln alpha = 2.88e6 / T^2 - 4.1.
    {"SO4-H2O MI69", "Isotope SO4-H2O", SulphateWater, "18OSO4", "", 1, 0, 1, 2880000, -4.1f, "", "Mizutani   1969"},
}};

}  // namespace

std::span<const DefaultThermometer> DefaultThermometerTable() { return Defaults; }

}  // namespace tembrel
