#include "chemistry/FormulaParser.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "chemistry/ChemistryState.h"

namespace tembrel {
namespace {

TEST(FormulaParser, WeighsFormulasAsPublished) {
    // Molar masses in g/mol as the handbooks give them (CRC Handbook of Chemistry and Physics;
    // mineral data from the PHREEQC databases' phases).
    struct Case {
        const char* formula;
        double published;
    };
    const Case cases[] = {
        {"H2O", 18.02},
        {"CaCO3", 100.09},
        {"Ca(OH)2", 74.09},
        {"Ca(OH)", 57.09},
        {"CaSO4:2H2O", 172.17},
        {"NaAlSi3O8", 262.22},
        {"H4SiO4", 96.11},
        {"KAlSi3O8", 278.33},
        {"CaMg(CO3)2", 184.40},
        {"NaCl", 58.44},
        {"SiO2", 60.08},
        {"FeS2", 119.98},
        {"MgSO4:7H2O", 246.47},
        {"Na2CO3:10H2O", 286.14},
        {"Ca5(PO4)3F", 504.30},
        {"KAl3(SO4)2(OH)6", 414.21},
        {"Fe(OH)3", 106.87},
        {"Mg3Si4O10(OH)2", 379.27},
        {"BaSO4", 233.39},
        {"CaF2", 78.07},
        {"  CaCO3  ", 100.09},
        // Brackets inside brackets.
        {"K4(Fe(CN)6)", 368.35},
        {"((CH3)3C)2O", 130.23},
        // More than one hydrate part, and a hydrate count with a decimal point.
        {"CaSO4:0.5H2O", 145.15},
        {"MgCl2:KCl:6H2O", 277.85},
    };
    const FormulaParser parser;
    for (const Case& c : cases) EXPECT_NEAR(parser.Weight(c.formula), c.published, 0.01) << c.formula;
}

TEST(FormulaParser, AFormulaThatCannotBeWeighedGivesZero) {
    const char* const formulas[] = {
        "",        "   ",          "NA",      "Na Cl",      "SO4-2",          "Ca+2", "Xx",         "CaXx",   "CaCO3Xx",
        "co2",     "H2o",          "Ca(OH)a", "(2OH)",      "Ca(2OH)",        "()",   "Ca(OH",      "CaOH)2", "Ca(OH))",
        "2H2O",    "CaSO4:",       "CaSO4:2", "CaSO4:.H2O", "CaSO4:1.2.3H2O", ":H2O", "CaSO4::H2O", "[Ca]",   "Ca{OH}2",
        "Ca\tCO3", "Ca(SO4:2H2O)", "\xC4",    "H1e999",
    };
    const FormulaParser parser;
    for (const char* formula : formulas) EXPECT_EQ(parser.Weight(formula), 0.0f) << formula;
}

TEST(FormulaParser, ACountAppliesToWhatWasAddedLast) {
    const FormulaParser parser;
    const float c = parser.Weight("C");
    const float o = parser.Weight("O");
    const float h = parser.Weight("H");
    EXPECT_FLOAT_EQ(parser.Weight("CO2"), c + 2 * o);
    EXPECT_FLOAT_EQ(parser.Weight("C2O"), 2 * c + o);
    EXPECT_NEAR(parser.Weight("(OH)2O"), 2 * (o + h) + o, 1e-4);
    EXPECT_NEAR(parser.Weight("C0.5"), 0.5f * c, 1e-5);
    EXPECT_NEAR(parser.Weight("H2.5"), 2.5f * h, 1e-5);
    EXPECT_NEAR(parser.Weight("H2.5.9"), 2.5f * h, 1e-5);  // the count is its leading number
}

class TwoPhases final : public PhaseList {
public:
    std::size_t PhaseCount() const override { return phases_.size(); }
    std::string_view PhaseName(std::size_t i) const override { return phases_.at(i - 1).first; }
    std::string_view PhaseFormula(std::size_t i) const override { return phases_.at(i - 1).second; }

private:
    std::vector<std::pair<std::string, std::string>> phases_{{"Calcite", "CaCO3"}, {"Gypsum", " CaSO4:2H2O "}};
};

TEST(FormulaParser, APhaseNameInAnyCaseWeighsThePhaseFormula) {
    TwoPhases phases;
    FormulaParser parser;
    EXPECT_EQ(parser.Weight("Calcite"), 0.0f);  // no phase list: "Cal" is no element
    EXPECT_EQ(parser.FindPhase("Calcite"), "");

    parser.SetPhaseList(&phases);
    EXPECT_NEAR(parser.Weight("calcite"), 100.09, 0.01);
    EXPECT_NEAR(parser.Weight(" GYPSUM "), 172.17, 0.01);
    EXPECT_EQ(parser.FindPhase("gypsum"), "2");
    EXPECT_EQ(parser.FindPhase("Halite"), "");
    EXPECT_NEAR(parser.Weight("CaCO3"), 100.09, 0.01);  // formulas still weigh as themselves
}

TEST(FormulaParser, WeighsWithAReplacedElementTable) {
    FormulaParser parser;
    elements::colElement table;
    table.Add("Hydrogen", "H", 1, 1.0f, "H");
    table.Add("Oxygen", "O", 8, 16.0f, "O");
    parser.SetColElement(std::move(table));
    EXPECT_FLOAT_EQ(parser.Weight("H2O"), 18.0f);
    EXPECT_EQ(parser.Weight("NaCl"), 0.0f);
}

TEST(ChemistryState, TheSharedParserOutlivesAReset) {
    TwoPhases phases;
    Chemistry().SharedFormulaParser.SetPhaseList(&phases);
    ResetChemistryState();
    EXPECT_NEAR(Chemistry().SharedFormulaParser.Weight("Calcite"), 100.09, 0.01);
    Chemistry().SharedFormulaParser.SetPhaseList(nullptr);
}

TEST(FormulaParser, LettersAreTestedByCharacterCode) {
    EXPECT_TRUE(IsUpperChar('A') && IsUpperChar('Z') && !IsUpperChar('a') && !IsUpperChar('\xC4'));
    EXPECT_TRUE(IsLowerChar('a') && IsLowerChar('z') && !IsLowerChar('A') && !IsLowerChar('\xE4'));
}

}  // namespace
}  // namespace tembrel
