#include "chemistry/FormationTemperature.h"

#include <gtest/gtest.h>

#include "GeothermalDatabase.h"
#include "chemistry/GeoFunctions.h"
#include "chemistry/ParameterCodes.h"
#include "database/SettingsRecords.h"

namespace tembrel {
namespace {

using testing::GeothermalDatabase;
namespace geo = testing::geo;

TEST(FormationTemperature, RisesWithDepthAlongTheGradient) {
    // surface + gradient x depth / 1000
    EXPECT_FLOAT_EQ(FormationTemperature(1500, 10, 33.3f), 59.95f);
    EXPECT_FLOAT_EQ(FormationTemperature(3000, 15, 25), 90);
    EXPECT_EQ(FormationTemperature(0, 10, 33.3f), 0);
    EXPECT_EQ(FormationTemperature(-999, 10, 33.3f), 0);
}

class SampleTemperature : public GeothermalDatabase {};

TEST_F(SampleTemperature, TakesTForThenTWAThenTheFormationTemperature) {
    struct Case {
        const char* what;
        float tFor, tWA, depth, expected;
    };
    const Case cases[] = {
        {"T(For)", 80, 25, 1500, 80},
        {"T(WA) when T(For) is 0", 0, 25, 1500, 25},
        // The default gradient: 10 + 33.3 x 1.5.
        {"formation when T(For) is 0 and T(WA) missing", 0, -999, 1500, 59.95f},
        {"nothing", -999, -999, -999, 0},
    };
    for (const Case& c : cases) {
        const int record = AddSample({{geo::TFor, c.tFor}, {geo::TWA, c.tWA}, {geo::DEPTH, c.depth}});
        float temperature = -1;
        GetTemperature(record, temperature);
        EXPECT_FLOAT_EQ(temperature, c.expected) << c.what;
    }
}

TEST_F(SampleTemperature, FollowsTheGradientOfTheSettings) {
    Settings().CurrentGradient = {25, 15};  // degrees C per km, degrees C at the surface
    const int record = AddSample({{geo::DEPTH, 3000}});
    EXPECT_FLOAT_EQ(FormationTemp(record), 90);
    Settings().CurrentGradient = {33.3f, 10};
    EXPECT_FLOAT_EQ(FormationTemp(record), 109.9f);
}

TEST_F(SampleTemperature, GivesTheEnthalpyOfItsWater) {
    // Codes 219 and 220 at the sample temperature; the fit at 100 degrees C gives 419.87 and
    // 2676.14 J/g (steam tables: 419.17 and 2675.6).
    const int record = AddSample({{geo::TWA, 100}});
    float liquid = 0, vapour = 0;
    EXPECT_TRUE(Fillvalue(record, calculated::EnthalpyLiquid, 1, liquid));
    EXPECT_TRUE(Fillvalue(record, calculated::EnthalpyVapour, 1, vapour));
    EXPECT_NEAR(liquid, 419.87, 0.01);
    EXPECT_NEAR(vapour, 2676.14, 0.01);
}

}  // namespace
}  // namespace tembrel
