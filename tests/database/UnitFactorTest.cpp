#include "database/UnitFactor.h"

#include <gtest/gtest.h>

#include "DatabaseTestSupport.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"

namespace tembrel {
namespace {

namespace wells = testing::wells;

class UnitFactor : public testing::DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        OpenWells();
        AddRecords(3);
    }
    void StoreDensity(int n, ValueSlot slot) { ASSERT_TRUE(SaveElement(n, wells::DENSITY, unit::MgPerL, slot)); }
    // The factor, or nothing when there is no conversion.
    std::optional<float> Factor(int from, int to, int code, int n = 1) {
        float f = 1;
        if (!getFactor(from, to, code, f, n)) {
            EXPECT_EQ(f, 1.0f);  // unchanged
            return std::nullopt;
        }
        return f;
    }
};

TEST_F(UnitFactor, ConvertsByFormulaWeightChargeAndDensity) {
    StoreDensity(2, {0, 1.2f});
    StoreDensity(3, {1, 1.2f});  // qualified: missing while approximate values are off
    const float ca = 40.08f, cl = 35.453f;
    struct Case {
        int from, to, code, n;
        float factor;
    } cases[] = {
        {1, 1, wells::Ca, 1, 1},
        {1, 2, wells::Ca, 1, 1 / ca},
        {2, 1, wells::Ca, 1, ca},
        {1, 3, wells::Ca, 1, 2 / ca},
        {3, 1, wells::Ca, 1, ca / 2},
        {1, 4, wells::Ca, 1, 1 / (ca * 1000)},
        {4, 2, wells::Ca, 1, 1000},
        {2, 3, wells::Cl, 1, 1},
        {6, 1, wells::Ca, 1, 0.001f},
        {5, 1, wells::Ca, 2, 1.2f},
        {1, 5, wells::Ca, 2, 1 / 1.2f},
        {5, 1, wells::Ca, 1, 1},    // no density stored
        {5, 1, wells::Ca, 3, 1},    // qualified density
        {5, 1, wells::Cl, 99, 1},   // no such record
        {1, 2, wells::PH, 1, 1},    // general group: never converted
        {3, 4, wells::SITE, 1, 1},  // header group
        {1, 2, wells::SIO2, 1, 1 / 60.08f},
        {1, 3, wells::Cl, 1, 1 / cl},
    };
    for (Case c : cases) {
        std::optional<float> f = Factor(c.from, c.to, c.code, c.n);
        ASSERT_TRUE(f) << c.from << ">" << c.to << " code " << c.code;
        EXPECT_FLOAT_EQ(*f, c.factor) << c.from << ">" << c.to << " code " << c.code;
    }
}

TEST_F(UnitFactor, NoWeightOrChargeMeansNoConversionNeverANegativeOne) {
    Database().Parameters[wells::Na].FMW = -999;  // unset weight
    Database().Parameters[wells::Cl].Charge = 0;
    Database().Parameters[wells::SO4].Charge = -2;
    struct Case {
        int from, to, code;
    } cases[] = {{1, 2, wells::XION}, {1, 3, wells::XION}, {4, 1, wells::XION}, {1, 2, wells::Na},
                 {3, 1, wells::Cl},   {1, 3, wells::SO4},  {1, 6, wells::Ca},   {1, 7, wells::Ca},
                 {0, 1, wells::Ca},   {1, 1, 0},           {1, 1, -3},          {1, 1, wells::ParameterCount + 1}};
    for (Case c : cases) EXPECT_FALSE(Factor(c.from, c.to, c.code)) << c.from << ">" << c.to << " code " << c.code;
    EXPECT_EQ(Factor(1, 2, wells::Cl), 1 / 35.453f);  // mmol/l needs no charge
    EXPECT_EQ(Factor(1, 1, wells::XION), 1.0f);       // mg/l needs no weight
}

}  // namespace
}  // namespace tembrel
