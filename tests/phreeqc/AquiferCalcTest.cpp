// The aquifer calculators against the formulas worked by hand, and the boxes they refuse.
#include <gtest/gtest.h>

#include "phreeqc/AquiferCalc.h"

namespace tembrel::testing {
namespace {

TEST(AquiferCalc, RockAndIronOxideSitesPerLiterOfPoreWater) {
    // Porosity 0.2, grains 2.7 g/cm3: (1 / 0.2) x 0.8 = 4 l of rock, 4 x 2.7 = 10.8 kg of grains.
    const AquiferRock rock = CalcAquiferGeneral(0.2, 2.7);
    EXPECT_DOUBLE_EQ(rock.Volume, 4.0);
    EXPECT_DOUBLE_EQ(rock.Mass, 10.8);

    // 2 % Fe: 0.02 x 10.8 kg x 1000 / 55.84 = 3.8682 mol Fe; a tenth of it in the oxide, 0.38682 mol;
    // 0.2 sites per mol Fe in the oxide: 0.077364 mol sites (not 0.77 from all the iron); 89 g per
    // mol Fe: 34.427 g of oxide.
    const SurfaceSiteResult hfo = CalcSurfaceSites(0.02, 0.1, 0.2, 89, rock.Mass);
    EXPECT_NEAR(hfo.Iron, 3.86819, 1e-5);
    EXPECT_NEAR(hfo.OxideIron, 0.386819, 1e-6);
    EXPECT_NEAR(hfo.Sites, 0.0773639, 1e-7);
    EXPECT_NEAR(hfo.OxideMass, 34.4269, 1e-4);
}

TEST(AquiferCalc, ExchangeCapacityPerLiterOfPoreWater) {
    // 70 x 0.1 + 350 x 0.02 = 7 + 7 = 14 meq/100 g.
    EXPECT_DOUBLE_EQ(EstimatedCec(0.1, 0.02), 14.0);
    // Montmorillonite, 100 meq/100 g, as a tenth of the rock: 10 meq/100 g.
    EXPECT_DOUBLE_EQ(ClayFractionCec(Clays[2].Cec, 0.1), 10.0);
    // 10 meq/100 g = 100 meq/kg; 2.7 x 0.8 = 2.16 kg grains per liter of aquifer holding 0.2 l of
    // pore water: 100 x 2.16 / 0.2 = 1080 meq per liter of pore water.
    EXPECT_NEAR(CalcCECPorewater(10, 2.7, 0.2), 1080.0, 1e-9);
}

TEST(AquiferCalc, MineralMolsToFourSignificantDigits) {
    // 5 % calcite (100.09 g/mol) in 10.8 kg: 10.8 x 1000 x 0.05 / 100.09 = 5.3952 mol.
    const std::optional<double> calcite = MineralMols(10.8, 0.05, 100.09);
    ASSERT_TRUE(calcite);
    EXPECT_EQ(MolsText(*calcite), "5.395");
    // A trace too small for three decimals still shows: 10.8 x 1000 x 1e-6 / 100.09 = 1.079e-4.
    EXPECT_EQ(MolsText(*MineralMols(10.8, 1e-6, 100.09)), "0.0001079");
    EXPECT_EQ(MolsText(*MineralMols(10.8, 1e-8, 100.09)), "1.079E-06");
    EXPECT_EQ(MineralMols(10.8, 0.05, 0), std::nullopt);
}

TEST(AquiferCalc, BoxesRefuseOutsideTheirRangeAndSayWhich) {
    struct Case {
        const char* text;
        int kind;
        std::optional<double> value;
        std::string refusal;
    };
    const Case cases[] = {
        {"0.2", aquifer_box::Porosity, 0.2, ""},
        {"0,35", aquifer_box::Porosity, 0.35, ""},
        {"1.5", aquifer_box::Porosity, std::nullopt, "\"Box\" must lie above 0 and below 1."},
        {"0", aquifer_box::Porosity, std::nullopt, "\"Box\" must lie above 0 and below 1."},
        {"25", aquifer_box::Density, std::nullopt, "\"Box\" must lie above 0 and below 20 g/cm3."},
        {"20", aquifer_box::Fraction, std::nullopt, "\"Box\" is a fraction from 0 to 1 (0.02 for 2 %)."},
        {"0", aquifer_box::Fraction, 0.0, ""},
        {"abc", aquifer_box::NonNegative, std::nullopt, "\"Box\": \"abc\" is not a number."},
        {"-1", aquifer_box::NonNegative, std::nullopt, "\"Box\" must not be negative."},
        {"0", aquifer_box::Positive, std::nullopt, "\"Box\" must lie above 0."},
    };
    for (const Case& c : cases) {
        const AquiferInput input = ReadAquiferBox(c.text, c.kind, "Box", ',');
        EXPECT_EQ(input.Value, c.value) << c.text;
        EXPECT_EQ(input.Refusal, c.refusal) << c.text;
    }
}

}  // namespace
}  // namespace tembrel::testing
