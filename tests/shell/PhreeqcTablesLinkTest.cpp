// The PHREEQC tables as the rest of the program reaches them: read from the file the settings
// name, they make the PHREEQC menus usable and let the formula parser weigh phases by name.
#include <gtest/gtest.h>

#include <cmath>

#include "ChemistryTestSupport.h"
#include "base/AtomicFile.h"
#include "chemistry/ChemistryState.h"
#include "database/PhreeqcDatabasePath.h"
#include "shell/MenuDispatch.h"
#include "shell/PhreeqcTablesLink.h"
#include "shell/ShellState.h"

namespace tembrel::testing {
namespace {

class PhreeqcTablesLinkTest : public ChemistryFixture {
protected:
    void SetUp() override {
        ChemistryFixture::SetUp();
        ResetShellState();
    }
    void TearDown() override {
        PhreeqcTables().EmptyPhreeqcTables();
        ResetShellState();
        ChemistryFixture::TearDown();
    }
    PhreeqcSlot::Scope<> link{MakePhreeqcTablesLink()};
};

TEST_F(PhreeqcTablesLinkTest, AReadDatabaseEnablesTheMenusAndNamesPhasesToTheParser) {
    OpenTemplate(AnalysesTemplate());
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(std::string(TEMBREL_SHARED_DATA_DIR) + "/phreeqc/databases/phreeqc.dat", bytes));
    tmp.write("phreeqc.dat", bytes);
    ASSERT_TRUE(StorePhreeqcDatabasePath(tmp.file("phreeqc.dat")));

    EXPECT_FALSE(MenuConditionsHold(menu_condition::PhreeqcDatabaseRead));
    PhreeqcTables().ReadPhreeqcDatabase();
    EXPECT_TRUE(MenuConditionsHold(menu_condition::PhreeqcDatabaseRead));
    EXPECT_FALSE(PhreeqcTables().TablesEmpty());
    EXPECT_EQ(PhreeqcTables().Phases().front(), "Calcite");
    // Calcite is CaCO3: 40.08 + 12.011 + 3 x 15.999, within the element table's rounding.
    const FormulaParser& parser = Chemistry().SharedFormulaParser;
    EXPECT_NEAR(parser.Weight("calcite"), parser.Weight("CaCO3"), 1e-4);
    EXPECT_NEAR(parser.Weight("CaCO3"), 100.09, 0.01);

    // A file that holds no names leaves the menus as they were: once usable, they stay so.
    tmp.write("phreeqc.dat", "nothing here\n");
    PhreeqcTables().ReadPhreeqcDatabase();
    EXPECT_TRUE(PhreeqcTables().TablesEmpty());
    EXPECT_TRUE(MenuConditionsHold(menu_condition::PhreeqcDatabaseRead));
    EXPECT_EQ(ui->messages.size(), 1u);
}

}  // namespace
}  // namespace tembrel::testing
