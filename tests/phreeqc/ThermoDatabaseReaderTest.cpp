// The thermodynamic database reader on the four published databases and on a small annotated one
// that keeps the traps of line-by-line substring reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ChemistryTestSupport.h"
#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "base/AtomicFile.h"
#include "base/NumberText.h"
#include "phreeqc/PhreeqcKeywords.h"
#include "phreeqc/ThermoDatabaseReader.h"

namespace tembrel::testing {
namespace {

std::string databasePath(const std::string& name) {
    return std::string(TEMBREL_SHARED_DATA_DIR) + "/phreeqc/databases/" + name;
}

ThermoDatabaseContents readFile(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes)) << path;
    return ReadThermoDatabase(bytes, [](std::string_view) { return 0; });
}

std::vector<std::string> elementsOf(const PhreeqcTableSet& t) {
    std::vector<std::string> elements;
    for (const MasterSpecies& m : t.MasterSpeciesTable) elements.push_back(m.Element);
    return elements;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A name the builder may offer: not empty, no blank, no comment or statement mark, not a keyword,
// not a number, no BASIC line ("10 rate = ...").
// A formula keeps its case, so "USe" (uranium selenide) is no keyword there.
void expectName(const std::string& name, const std::string& table, bool formula = false) {
    SCOPED_TRACE(table + ": '" + name + "'");
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(name.find_first_of(" \t#;=\"'"), std::string::npos);
    EXPECT_TRUE(formula || !IsPhreeqcKeyword(name));
    EXPECT_FALSE(ParseNumber(name).has_value());
}

// Counts as an independent reading of the files gives them (the phases at column 0 of PHASES,
// the reactions of each species block).
struct PublishedCase {
    const char* file;
    std::size_t phases, solutionSpecies, exchangeSpecies, surfaceSpecies;
    const char* firstPhase;
    const char* lastPhase;
};

class PublishedDatabase : public ::testing::TestWithParam<PublishedCase> {};

TEST_P(PublishedDatabase, GivesCleanNamesInFileOrder) {
    const PublishedCase& c = GetParam();
    const ThermoDatabaseContents contents = readFile(databasePath(c.file));
    const PhreeqcTableSet& t = contents.Tables;
    EXPECT_TRUE(contents.HasNameBlocks);
    EXPECT_EQ(t.PhaseTable.size(), c.phases);
    EXPECT_EQ(t.SolutionSpeciesNames.size(), c.solutionSpecies);
    EXPECT_EQ(t.ExchangeSpeciesNames.size(), c.exchangeSpecies);
    EXPECT_EQ(t.SurfaceSpeciesNames.size(), c.surfaceSpecies);
    ASSERT_FALSE(t.PhaseTable.empty());
    EXPECT_EQ(t.PhaseTable.front().Name, c.firstPhase);
    EXPECT_EQ(t.PhaseTable.back().Name, c.lastPhase);
    for (const PhaseEntry& p : t.PhaseTable) {
        expectName(p.Name, "phase");
        expectName(p.Formula, "formula of " + p.Name, true);
    }
    for (const std::string& s : t.SolutionSpeciesNames) expectName(s, "solution species");
    for (const std::string& s : t.ExchangeSpeciesNames) expectName(s, "exchange species");
    for (const std::string& s : t.SurfaceSpeciesNames) expectName(s, "surface species");
    // Every mapped element found once, alkalinity among them.
    const std::vector<std::string> elements = elementsOf(t);
    EXPECT_TRUE(contains(elements, "Alkalinity"));
    EXPECT_TRUE(contains(elements, "Ca"));
    std::vector<std::string> sorted = elements;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

INSTANTIATE_TEST_SUITE_P(FourDatabases, PublishedDatabase,
                         ::testing::Values(PublishedCase{"phreeqc.dat", 77, 234, 17, 40, "Calcite", "Pb(OH)2"},
                                           PublishedCase{"wateq4f.dat", 319, 361, 17, 54, "H2O(g)", "NH3(g)"},
                                           PublishedCase{"minteq.v4.dat", 568, 1335, 0, 78, "Sulfur", "HgI2(g)"},
                                           PublishedCase{"llnl.dat", 1215, 1327, 17, 34, "(UO2)2As2O7", "ZrF4(g)"}),
                         [](const auto& info) {
                             return std::string(info.param.file).substr(0, std::string(info.param.file).find('.'));
                         });

TEST(ThermoDatabaseReader, PhreeqcDatMapsTheUsualIonsInFileOrderWithTheirMassFormulas) {
    const PhreeqcTableSet t = readFile(databasePath("phreeqc.dat")).Tables;
    const std::vector<std::string> expected = {"O(0)",  "Ca",    "Mg", "Na", "K",  "Fe",         "Mn",
                                               "Al",    "Ba",    "Sr", "Si", "Cl", "Alkalinity", "S(6)",
                                               "N(+5)", "N(-3)", "B",  "F",  "Li", "Br"};
    EXPECT_EQ(elementsOf(t), expected);
    std::vector<std::string> formulas;
    for (const MasterSpecies& m : t.MasterSpeciesTable)
        if (!m.AsFormula.empty()) formulas.push_back(m.Element + " as " + m.AsFormula);
    EXPECT_EQ(formulas, (std::vector<std::string>{"O(0) as O2", "Si as SiO2", "Alkalinity as HCO3", "S(6) as SO4",
                                                  "N(+5) as NO3", "N(-3) as NH4"}));
    EXPECT_TRUE(contains(t.ExchangeSpeciesNames, "NaX"));
    EXPECT_TRUE(contains(t.ExchangeSpeciesNames, "CaX2"));
    EXPECT_FALSE(contains(t.ExchangeSpeciesNames, "HX"));  // commented out in the file
    EXPECT_TRUE(contains(t.SurfaceSpeciesNames, "Hfo_sOH2+"));
}

TEST(ThermoDatabaseReader, MinteqKeepsTheGasesOfItsSecondPhasesBlock) {
    const PhreeqcTableSet t = readFile(databasePath("minteq.v4.dat")).Tables;
    const std::vector<std::string> gases = FillThermoList(t, thermo_list::Gases);
    EXPECT_TRUE(contains(gases, "O2(g)"));
    EXPECT_TRUE(contains(gases, "CO2(g)"));
    EXPECT_TRUE(contains(elementsOf(t), "N(5)"));
}

TEST(ThermoDatabaseReader, AnnotationsAloneDecideInAnAnnotatedFile) {
    const ThermoDatabaseContents contents = readFile(std::string(TEMBREL_FIXTURES_DIR) + "/phreeqc/annotated.dat");
    // Codes looked up by name through a small table.
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(std::string(TEMBREL_FIXTURES_DIR) + "/phreeqc/annotated.dat", bytes));
    const std::vector<std::string> known = {"CA", "K", "SO4", "HCO3", "CL"};
    const PhreeqcTableSet t = ReadThermoDatabase(bytes, [&](std::string_view name) {
                                  const auto it = std::find(known.begin(), known.end(), std::string(name));
                                  return it == known.end() ? 0 : static_cast<int>(it - known.begin()) + 1;
                              }).Tables;
    std::vector<std::string> masters;
    for (const MasterSpecies& m : t.MasterSpeciesTable)
        masters.push_back(m.Element + " " + m.Species + " " + std::to_string(m.Code) + " " + m.AsFormula);
    EXPECT_EQ(masters, (std::vector<std::string>{"Ca Ca+2 1 ", "K K+ 2 ", "S(6) SO4-2 3 ", "Alkalinity CO3-2 4 HCO3",
                                                 "Cl Cl- 5 ", "Si H4SiO4 0 "}));
    EXPECT_EQ(t.SolutionSpeciesNames, (std::vector<std::string>{"Ca+2", "CaOH+", "NaSO4-", "H2SiO4-2"}));
    std::vector<std::string> phases;
    for (const PhaseEntry& p : t.PhaseTable) phases.push_back(p.Name + "=" + p.Formula);
    EXPECT_EQ(phases, (std::vector<std::string>{"Calcite=CaCO3", "Gypsum=CaSO4:2H2O", "CO2(g)=CO2", "Halite=NaCl"}));
    EXPECT_EQ(t.ExchangeSpeciesNames, (std::vector<std::string>{"X-", "NaX", "CaX2"}));
    EXPECT_EQ(t.SurfaceSpeciesNames, (std::vector<std::string>{"Hfo_wOH", "Hfo_wOH2+"}));
    EXPECT_TRUE(contents.HasNameBlocks);
}

TEST(ThermoDatabaseReader, LineEndsOfEveryKindSplitAlike) {
    const std::string lf = "PHASES\nCalcite\n\tCaCO3 = CO3-2 + Ca+2\nSOLUTION_SPECIES\nCa+2 + H2O = CaOH+ + H+\n";
    std::string crlf, cr;
    for (char c : lf) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        cr += c == '\n' ? '\r' : c;
    }
    for (const std::string& text : {lf, crlf, cr}) {
        const PhreeqcTableSet t = ReadThermoDatabase(text, [](std::string_view) { return 0; }).Tables;
        ASSERT_EQ(t.PhaseTable.size(), 1u);
        EXPECT_EQ(t.PhaseTable[0].Formula, "CaCO3");
        EXPECT_EQ(t.SolutionSpeciesNames, std::vector<std::string>{"CaOH+"});
    }
}

class ReadPhreeqcDatabaseTest : public ChemistryFixture {
protected:
    void TearDown() override {
        ResetPhreeqcTables();
        ChemistryFixture::TearDown();
    }
};

TEST_F(ReadPhreeqcDatabaseTest, TiesTheMappedElementsToTheOpenTemplate) {
    OpenTemplate(AnalysesTemplate());
    ASSERT_TRUE(ReadPhreeqcDatabase(databasePath("phreeqc.dat")));
    std::vector<std::string> codes;
    for (const MasterSpecies& m : PhreeqcNames().MasterSpeciesTable)
        codes.push_back(m.Element + "=" + std::to_string(m.Code));
    EXPECT_EQ(codes,
              (std::vector<std::string>{"O(0)=0",   "Ca=11",    "Mg=13", "Na=12", "K=14",  "Fe=15",         "Mn=0",
                                        "Al=0",     "Ba=0",     "Sr=0",  "Si=23", "Cl=17", "Alkalinity=19", "S(6)=18",
                                        "N(+5)=21", "N(-3)=16", "B=0",   "F=22",  "Li=0",  "Br=0"}));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ReadPhreeqcDatabaseTest, AMissingFileKeepsTheTablesAndAFileWithoutNamesEmptiesThem) {
    ASSERT_TRUE(ReadPhreeqcDatabase(databasePath("phreeqc.dat")));
    const std::size_t phases = PhreeqcNames().PhaseTable.size();
    EXPECT_FALSE(ReadPhreeqcDatabase(tmp.file("gone.dat")));
    EXPECT_EQ(PhreeqcNames().PhaseTable.size(), phases);
    ASSERT_EQ(ui->texts(), std::vector<std::string>{"PHREEQC thermo database file not found"});

    tmp.write("notes.dat", "Just some notes\nabout water\n");
    EXPECT_FALSE(ReadPhreeqcDatabase(tmp.file("notes.dat")));
    EXPECT_TRUE(PhreeqcNames().Empty());
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[1].text, "Error reading PHREEQC thermo file: " + tmp.file("notes.dat") +
                                        " holds neither SOLUTION_MASTER_SPECIES nor PHASES.");
}

}  // namespace
}  // namespace tembrel::testing
