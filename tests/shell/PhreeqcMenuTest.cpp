// The PHREEQC menu items with a thermodynamic database that is gone: the message, and the
// preferences on OK.
#include <gtest/gtest.h>

#include "ChemistryTestSupport.h"
#include "database/PhreeqcDatabasePath.h"
#include "shell/MenuDispatch.h"
#include "shell/PhreeqcMenu.h"
#include "shell/ShellState.h"

namespace tembrel::testing {
namespace {

class PhreeqcMenuTest : public ChemistryFixture {
protected:
    void SetUp() override {
        ChemistryFixture::SetUp();
        ResetShellState();
        SetDatabaseOpen(true);
        EnableMainMenus(true);
        PlugMenuCommand(plugs, MenuArray::File, {10}, [this](int) { ++preferencesOpened; });
    }
    void TearDown() override {
        ResetShellState();
        ChemistryFixture::TearDown();
    }
    CommandPlugs plugs{Shell().Commands};
    int preferencesOpened = 0;
};

TEST_F(PhreeqcMenuTest, AMissingFileIsNamedAndOkOpensThePreferences) {
    OpenTemplate(AnalysesTemplate());
    tmp.write("thermo.dat", "PHASES\n");
    ASSERT_TRUE(StorePhreeqcDatabasePath(tmp.file("thermo.dat")));
    EXPECT_TRUE(PhreeqcDatabaseAvailable());
    std::filesystem::remove(tmp.file("thermo.dat"));

    ui->answers = {vbCancel, vbOK};
    EXPECT_FALSE(PhreeqcDatabaseAvailable());
    EXPECT_EQ(preferencesOpened, 0);
    EXPECT_FALSE(PhreeqcDatabaseAvailable());
    EXPECT_EQ(preferencesOpened, 1);
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[0].text, "The thermodynamic datafile '" + tmp.file("thermo.dat") +
                                        "' does not exist.\nPlease locate an existing file in the preference screen. ");
    // The user's setting stays as it was.
    EXPECT_EQ(PhreeqcDatabaseFile(), tmp.file("thermo.dat"));
}

}  // namespace
}  // namespace tembrel::testing
