#include "chemistry/Enthalpy.h"

#include <gtest/gtest.h>

#include <limits>

#include "ScriptedUserInterface.h"

namespace tembrel {
namespace {

TEST(Enthalpy, AgreesWithTheSaturatedSteamTables) {
    // Saturated liquid and vapour, kJ/kg = J/g (IAPWS-IF97 steam tables, as printed in Cengel
    // and Boles, Thermodynamics, table A-4). The fit stays within 2 J/g of them.
    struct Row {
        float t;
        float liquid;
        float vapour;
    };
    const Row rows[] = {
        {25, 104.83f, 2546.5f},  {50, 209.34f, 2591.3f},  {100, 419.17f, 2675.6f}, {150, 632.18f, 2745.9f},
        {200, 852.26f, 2792.0f}, {250, 1085.7f, 2800.9f}, {300, 1344.8f, 2749.6f},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(CalcEnthalpy(row.t, enthalpy::Liquid), row.liquid, 2.0) << row.t;
        EXPECT_NEAR(CalcEnthalpy(row.t, enthalpy::Vapour), row.vapour, 2.0) << row.t;
    }
}

TEST(Enthalpy, FollowsItsFitExactly) {
    // The fit itself at 100 degrees C (hand-evaluated): 419.87 and 2676.14 J/g.
    EXPECT_NEAR(CalcEnthalpy(100, enthalpy::Liquid), 419.87, 0.01);
    EXPECT_NEAR(CalcEnthalpy(100, enthalpy::Vapour), 2676.14, 0.01);
}

TEST(Enthalpy, GivesZeroOutsideItsDomain) {
    testing::ScopedScriptedUI ui;
    EXPECT_EQ(CalcEnthalpy(0, enthalpy::Liquid), 0);
    EXPECT_EQ(CalcEnthalpy(-5, enthalpy::Vapour), 0);
    EXPECT_EQ(CalcEnthalpy(std::numeric_limits<float>::quiet_NaN(), enthalpy::Liquid), 0);
    EXPECT_EQ(CalcEnthalpy(100, 3), 0);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(CalcEnthalpy(1e30f, enthalpy::Liquid), 0);
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"Error in sub CalcEnthalpy: Overflow"});
}

}  // namespace
}  // namespace tembrel
