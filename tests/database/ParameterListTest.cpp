#include "database/ParameterList.h"
#include "workspace/AvailableParameters.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "LifecycleTestSupport.h"
#include "database/DatabaseState.h"
#include "database/SettingsRecords.h"

namespace tembrel {
namespace {

using namespace testing;

class ParameterListTest : public LifecycleFixture {
protected:
    void Install(const std::string& bytes) {
        std::filesystem::create_directories(DataFolder());
        WriteFileBytes(DataFolder() + "/ParList.dat", bytes);
    }
    const std::vector<MaskParameter>& Available() const { return Database().AvailableParameters; }
};

TEST_F(ParameterListTest, SixGroupsOfParametersWithTheirNumbersAndReferences) {
    Install(ReadFileBytes(Fixture("parameter_list/ParList.dat")));
    ReadParList();
    EXPECT_TRUE(ui->messages.empty());
    std::vector<std::string> names;
    std::vector<int> groups;
    for (const MaskParameter& p : Available()) {
        names.push_back(p.Name);
        groups.push_back(p.Group);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"SITE", "DATE", "PH", "Ca", "Na", "Cl", "SiO2", "TRIT"}));
    EXPECT_EQ(groups, (std::vector<int>{0, 0, 1, 2, 2, 3, 4, 5}));
    const MaskParameter& sodium = Available()[4];
    EXPECT_EQ(sodium.Label, "Sodium");
    EXPECT_FLOAT_EQ(sodium.FMW, 22.99f);
    EXPECT_EQ(sodium.Charge, 1);
    EXPECT_FLOAT_EQ(sodium.RecommendedUpper, 200);
    EXPECT_FLOAT_EQ(sodium.RecommendedLower, -999);
    EXPECT_EQ(sodium.Reference, "EU 98/83");
    EXPECT_FLOAT_EQ(Available()[2].RecommendedLower, 6.5f);
    EXPECT_EQ(Available()[7].Reference, "TU");
}

TEST_F(ParameterListTest, ADamagedOrMissingFileIsReportedAndKeepsWhatWasRead) {
    Install(
        "first\r\nHEADER\r\n\"Site\"\t\"SITE\"\t-999\t-999\t-999\t-999\t-999\t-999\t\"\"\r\n#END\r\nGENERAL\r\n"
        "\"pH\"\t\"PH\"\tseven\t-999\t-999\t-999\t-999\t-999\t\"\"\r\n");
    ReadParList();
    ASSERT_EQ(Available().size(), 1u);
    EXPECT_EQ(Available()[0].Name, "SITE");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "line 6: \"seven\" is not a number\ncheck file Parlist.dat");
    EXPECT_EQ(ui->messages[0].style, mb::Critical);

    std::filesystem::remove(DataFolder() + "/ParList.dat");
    ReadParList();
    EXPECT_TRUE(Available().empty());
    EXPECT_EQ(ui->messages[1].text, "No such file or directory\ncheck file Parlist.dat");
}

TEST_F(ParameterListTest, ThePhreeqcDatabaseAddsItsSpeciesAndPhasesReadingItFirst) {
    Install(ReadFileBytes(Fixture("parameter_list/ParList.dat")));
    species = {"Ca+2", "CO3-2"};
    phases = {"Calcite"};
    const std::string thermo = DataFolder() + "/phreeqc.dat";
    WriteFileBytes(thermo, "");
    Settings().CurrentSettings.PhreeqcDatabasePath.Set(thermo);

    ReadParList();

    EXPECT_EQ(calls, (std::vector<std::string>{"ReadPhreeqcDatabase"}));
    ASSERT_EQ(Available().size(), 11u);
    const std::vector<std::pair<std::string, int>> added = {{"#Ca+2_la", 8}, {"#CO3-2_la", 8}, {"#Calcite_si", 7}};
    for (std::size_t k = 0; k < added.size(); ++k) {
        const MaskParameter& p = Available()[8 + k];
        EXPECT_EQ(p.Name, added[k].first);
        EXPECT_EQ(p.Group, added[k].second);
        EXPECT_EQ(p.Label, p.Name.substr(1, p.Name.size() - 4));
        EXPECT_FLOAT_EQ(p.FMW, -999);
        EXPECT_EQ(p.Charge, -999);
        EXPECT_FLOAT_EQ(p.ToleratedLower, -999);
    }
    // Read once: tables that hold something are not read again.
    ReadParList();
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(Available().size(), 11u);
}

}  // namespace
}  // namespace tembrel
