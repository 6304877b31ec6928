#include "chemistry/ElementAndMineralTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhaseTable.h"
#include "base/LocaleSettings.h"
#include "chemistry/FormulaParser.h"

namespace tembrel {
namespace {

using Row = std::vector<std::string>;

TEST(PeriodicTable, ListsTheElementsByNameWithTheMassInTheGeneralNumberForm) {
    ScopedLocale comma({.decimalSeparator = ','});
    const std::vector<TableRow> rows = PeriodicTableRows(FormulaParser());
    ASSERT_EQ(rows.size(), 104u);
    EXPECT_EQ(rows[0], (Row{"Name", "Symbol", "Atomic Number", "Atomic Mass"}));
    EXPECT_EQ(rows[1], (Row{"Actinium", "Ac", "89", "227"}));
    EXPECT_EQ(rows[39], (Row{"Hydrogen", "H", "1", "1,00794"}));
    EXPECT_EQ(rows[103], (Row{"Zirconium", "Zr", "40", "91,224"}));
    for (size_t i = 2; i < rows.size(); ++i) EXPECT_LT(rows[i - 1][0], rows[i][0]) << rows[i][0];
}

TEST(MineralsTable, ListsThePhasesWithTheirFormulaWeights) {
    // Four phases as ../shared/data/phreeqc/databases/phreeqc.dat defines them, and one whose
    // formula cannot be weighed.
    const testing::PhaseTable phases({{"Calcite", "CaCO3"},
                                      {"Gypsum", "CaSO4:2H2O"},
                                      {"Halite", "NaCl"},
                                      {"Dolomite", "CaMg(CO3)2"},
                                      {"Unknown", "Xy2O"}});
    FormulaParser parser;
    parser.SetPhaseList(&phases);
    // CaCO3 40.078 + 12.011 + 3 x 15.9994; CaSO4:2H2O 136.1416 + 2 x 18.01528; NaCl 22.989768 +
    // 35.4527; CaMg(CO3)2 40.078 + 24.305 + 2 x 60.0092.
    EXPECT_EQ(MineralTableRows(parser), (std::vector<TableRow>{{"Name", "Formula", "Formula weight"},
                                                               {"Calcite", "CaCO3", "100.0872"},
                                                               {"Gypsum", "CaSO4:2H2O", "172.1722"},
                                                               {"Halite", "NaCl", "58.44247"},
                                                               {"Dolomite", "CaMg(CO3)2", "184.4014"},
                                                               {"Unknown", "Xy2O", ""}}));
}

TEST(MineralsTable, WithoutPhasesOnlyTheHeaderRow) {
    FormulaParser parser;
    EXPECT_EQ(MineralTableRows(parser).size(), 1u);
    const testing::PhaseTable none({});
    parser.SetPhaseList(&none);
    EXPECT_EQ(MineralTableRows(parser), (std::vector<TableRow>{{"Name", "Formula", "Formula weight"}}));
}

TEST(TableWindows, TheGridAndItsColumnsFollowTheWindow) {
    struct Case {
        int width, height, columns;
        int gridWidth, gridHeight, columnWidth;
    };
    const Case cases[] = {
        {5760, 4000, 4, 5660, 3600, 1340},  // the periodic table as it loads
        {6000, 4000, 3, 5900, 3600, 1867},  // (6000 - 400) / 3 = 1866.67
        {402, 400, 4, 302, 0, 0},           // 0.5 rounds to the even neighbour
        {300, 200, 3, 200, 0, 0},           // never below nothing
    };
    for (const Case& c : cases) {
        const TableWindowLayout layout = LayoutTableWindow(c.width, c.height, c.columns);
        EXPECT_EQ(layout.gridWidth, c.gridWidth) << c.width;
        EXPECT_EQ(layout.gridHeight, c.gridHeight) << c.width;
        EXPECT_EQ(layout.columnWidth, c.columnWidth) << c.width;
    }
}

}  // namespace
}  // namespace tembrel
