// The files the program folder is seeded from (share/tembrel): the list of available parameters
// reads whole, its ions are weighed as the program weighs formulas, and nothing is invented.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "TempFolder.h"
#include "base/NumberText.h"
#include "chemistry/ChemistryState.h"
#include "database/ParameterList.h"
#include "shell/MapViews.h"

namespace tembrel {
namespace {

const std::string Defaults = TEMBREL_SOURCE_DIR "/share/tembrel";

// The short names that are written differently from their formulas.
std::string formulaOf(const std::string& name) {
    static const std::map<std::string, std::string> spelled = {
        {"FE", "Fe"},     {"BA", "Ba"}, {"BR", "Br"}, {"AL", "Al"},
        {"SIO2", "SiO2"}, {"HE", "He"}, {"AR", "Ar"}, {"AS", "As"},
    };
    auto it = spelled.find(name);
    return it == spelled.end() ? name : it->second;
}

TEST(InstalledDefaults, TheParameterListReadsWholeWithWeighedIons) {
    ParameterListParse parsed = ParseParameterList(testing::ReadFileBytes(Defaults + "/ParList.dat"));
    ASSERT_TRUE(parsed.ok) << parsed.error;
    std::map<int, std::set<std::string>> names;
    for (const MaskParameter& p : parsed.entries) {
        SCOPED_TRACE(p.Name);
        EXPECT_TRUE(names[p.Group].insert(p.Name).second) << "twice";
        EXPECT_FALSE(p.Label.empty());
        // Upper limits only, where the guideline gives them (checked against the demo template).
        EXPECT_EQ(p.RecommendedLower, UnsetNumber);
        EXPECT_EQ(p.ToleratedLower, UnsetNumber);
        const bool ion = p.Group == group::Cations || p.Group == group::Anions;
        if (ion || p.Group == group::Uncharged)
            // As the template files write a Single: seven significant digits.
            EXPECT_EQ(SignedNumberText(p.FMW),
                      SignedNumberText(Chemistry().SharedFormulaParser.Weight(formulaOf(p.Name))));
        else EXPECT_EQ(p.FMW, UnsetNumber);
        if (ion) EXPECT_GT(p.Charge, 0);
        else EXPECT_EQ(p.Charge, -999);
    }
    EXPECT_EQ(names[group::Header], (std::set<std::string>{"SITE", "Location", "DATE", "TIME", "GEOLOGY", "LITHOLOGY",
                                                           "REFERENCE", "PROJECT", "SAMPLEID", "WTYPE"}));
    for (const char* major : {"Na", "K", "Ca", "Mg"}) EXPECT_TRUE(names[group::Cations].count(major)) << major;
    for (const char* major : {"Cl", "SO4", "HCO3", "CO3", "NO3"})
        EXPECT_TRUE(names[group::Anions].count(major)) << major;
    for (const char* field : {"T(WA)", "PH", "EH", "COND"}) EXPECT_TRUE(names[group::General].count(field)) << field;
    for (const char* isotope : {"18O", "2H", "TRIT", "34S"}) EXPECT_TRUE(names[group::Varia].count(isotope)) << isotope;
    // Labels are single-byte text: the degree sign is one byte.
    bool degree = false;
    for (const MaskParameter& p : parsed.entries)
        degree |= p.Label.find(
                      "(\xB0"
                      "C)") != std::string::npos;
    EXPECT_TRUE(degree);
}

TEST(InstalledDefaults, TheMapViewsFileHoldsNoView) {
    MapViewsParse parsed = ParseMapViews(testing::ReadFileBytes(Defaults + "/MapLimits.ini"));
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.views.size(), 1u);
}

}  // namespace
}  // namespace tembrel
