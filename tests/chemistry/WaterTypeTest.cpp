#include "chemistry/WaterType.h"

#include <gtest/gtest.h>

#include "ChemistryTestSupport.h"

namespace tembrel {
namespace {

using testing::Stored;

// mg/l of one meq/l of each ion of the analyses template.
const std::map<std::string, float> MgPerMeq = {{"Ca", 20.039f},   {"Na", 22.99f},    {"Mg", 12.1525f}, {"K", 39.098f},
                                               {"FE", 27.9225f},  {"NH4", 18.038f},  {"Cl", 35.453f},  {"SO4", 48.03f},
                                               {"HCO3", 61.017f}, {"CO3", 30.0045f}, {"NO3", 62.004f}, {"F", 18.998f}};

class WaterTypes : public testing::ChemistryFixture {
protected:
    void SetUp() override {
        ChemistryFixture::SetUp();
        OpenTemplate(testing::AnalysesTemplate());
    }
    // A sample given in meq/l.
    std::string TypeOf(const std::map<std::string, float>& meq) {
        std::map<std::string, Stored> stored;
        for (const auto& [ion, amount] : meq) stored[ion] = {amount * MgPerMeq.at(ion)};
        return WaterType(AddSample(stored));
    }
};

TEST_F(WaterTypes, IonsReachingATenthOfTheTotalNameTheWaterByFallingAmount) {
    struct Case {
        std::map<std::string, float> meq;
        const char* type;
    } cases[] = {
        // Total 36, tenth 3.6: Mg 3 and SO4 2 stay below.
        {{{"Na", 10}, {"Ca", 5}, {"Mg", 3}, {"Cl", 12}, {"SO4", 2}, {"HCO3", 4}}, "Na-Ca-Cl-HCO3"},
        // Equal amounts keep the template's order (Ca before Na, Cl before HCO3).
        {{{"Na", 2}, {"Ca", 2}, {"HCO3", 2}, {"Cl", 2}}, "Ca-Na-Cl-HCO3"},
        // Exactly a tenth is enough: total 10, K 1.
        {{{"Ca", 4}, {"K", 1}, {"HCO3", 5}}, "Ca-K-HCO3"},
        // A negative amount neither counts in the total nor names the water.
        {{{"Ca", 4}, {"Na", -3}, {"HCO3", 4}}, "Ca-HCO3"},
        {{}, ""},
        {{{"Ca", 0}, {"Cl", 0}}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TypeOf(c.meq), c.type);
    EXPECT_TRUE(ui->messages.empty());
}

// Ten equal ions each reach the tenth exactly; the name holds the first nine.
TEST_F(WaterTypes, NamesAtMostNineIons) {
    std::vector<MaskParameter> t = {testing::Param(group::Header, "SITE")};
    std::map<std::string, Stored> sample;
    for (int i = 1; i <= 10; ++i) {
        std::string name = (i <= 6 ? "C" : "A") + std::to_string(i);
        t.push_back(testing::Param(i <= 6 ? group::Cations : group::Anions, name, 1, 1));  // 1 mg/l is 1 meq/l
        sample[name] = {1};
    }
    OpenTemplate(t);
    EXPECT_EQ(WaterType(AddSample(sample)), "C1-C2-C3-C4-C5-C6-A7-A8-A9");
}

}  // namespace
}  // namespace tembrel
