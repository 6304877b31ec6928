// The SOLUTION blocks of the Solution tab, byte for byte, and the blocks written straight from
// the database's records.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ChemistryTestSupport.h"
#include "phreeqc/SolutionBlocks.h"

namespace tembrel::testing {
namespace {

ConcentrationRow row(std::string element, std::string concentration, std::string asFormula = "", std::string unit = "",
                     std::string phase = "", std::string si = "") {
    return {std::move(element), std::move(concentration), std::move(unit), std::move(phase),
            std::move(si),      std::move(asFormula)};
}

constexpr const char* Head = "SOLUTION 1 Pure water\n\tunits\tmmol/l\n";
constexpr const char* Defaults = "\tpH\t7\n\tpe\t4\n\tdensity\t1\n\ttemp\t25\n\tredox\tpe\n";

struct TabCase {
    const char* name;
    std::function<void(SolutionTab&)> change;
    std::string text;
};

class TabBlock : public ::testing::TestWithParam<TabCase> {};

TEST_P(TabBlock, WritesTheBoxesAndGridAsPhreeqcReadsThem) {
    SolutionTab tab;
    GetParam().change(tab);
    const SolutionBlock block = TabSolutionBlock(tab);
    ASSERT_FALSE(block.Refusal) << *block.Refusal;
    EXPECT_EQ(block.Text, GetParam().text);
    // The same bytes when the user's numbers are typed with a decimal comma.
    SolutionTab comma = tab;
    comma.DecimalSeparator = ',';
    for (std::string* box : {&comma.PH, &comma.PE, &comma.Density, &comma.Temperature, &comma.PhSI, &comma.PeSI})
        for (char& c : *box)
            if (c == '.') c = ',';
    for (ConcentrationRow& r : comma.Rows)
        for (std::string* cell : {&r.Concentration, &r.SaturationIndex})
            for (char& c : *cell)
                if (c == '.') c = ',';
    EXPECT_EQ(TabSolutionBlock(comma).Text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TabBlock,
    ::testing::Values(
        TabCase{"PureWaterDefaults", [](SolutionTab&) {}, std::string(Head) + Defaults},
        TabCase{"EmptyBoxesTakeTheirDefaults", [](SolutionTab& t) { t.PH = t.PE = t.Density = t.Temperature = ""; },
                std::string(Head) + Defaults},
        TabCase{"PhByPhaseAndPeByCharge",
                [](SolutionTab& t) {
                    t.PH = "7.25";
                    t.PhOption = ph_option::Phase;
                    t.PhPhase = "Calcite";
                    t.PhSI = "0.5";
                    t.PeOption = ph_option::Charge;
                },
                std::string(Head) + "\tpH 7.25 Calcite 0.5\n\tpe\t4  charge\n\tdensity\t1\n\ttemp\t25\n\tredox\tpe\n"},
        TabCase{
            "PeByPhaseAndAnotherRedoxCouple",
            [](SolutionTab& t) {
                t.PeOption = ph_option::Phase;
                t.PePhase = "O2(g)";
                t.PeSI = "-0.7";
                t.Redox = "O(0)/O(-2)";
                t.Temperature = "12.5";
                t.Density = "1.002";
            },
            std::string(Head) + "\tpH\t7\n\tpe 4 O2(g) -0.7\n\tdensity\t1.002\n\ttemp\t12.5\n\tredox\tO(0)/O(-2)\n"},
        TabCase{"RowUnitsAndAPhaseRowWithoutConcentration",
                [](SolutionTab& t) {
                    t.DefaultUnit = "mg/l";
                    t.Rows = {row("Ca", "40.1", "", "mg/l"), row("Mg", "0.5", "", "mmol/l"), row("Na", ""),
                              row("K", "", "", "", "Sylvite", "-1.5")};
                },
                "SOLUTION 1 Pure water\n\tunits\tmg/l\n" + std::string(Defaults) +
                    "\tCa\t40.1\n\tMg\t0.5\tmmol/l\n\tK\t1\tSylvite\t-1.5\n"},
        TabCase{"AlkalinityNamesItsFormulaInEveryUnit",
                [](SolutionTab& t) {
                    t.Rows = {row("Alkalinity", "2.5", "HCO3"), row("Alkalinity", "125", "CaCO3", "mg/l")};
                },
                std::string(Head) + Defaults + "\tAlkalinity\t2.5  as HCO3\n\tAlkalinity\t125\tmg/l  as CaCO3\n"},
        TabCase{"AMappedElementInMassUnitsIsGivenAsItsParameter",
                [](SolutionTab& t) {
                    t.DefaultUnit = "ppm";
                    t.Rows = {row("Si", "12", "SiO2"), row("N(+5)", "0.2", "NO3", "mmol/l"), row("S(6)", "48", "SO4")};
                },
                "SOLUTION 1 Pure water\n\tunits\tppm\n" + std::string(Defaults) +
                    "\tSi\t12  as SiO2\n\tN(+5)\t0.2\tmmol/l\n\tS(6)\t48  as SO4\n"},
        TabCase{"ARangeIndexAndFreeTextThatWouldCutTheLine",
                [](SolutionTab& t) {
                    t.Index = "1-5";
                    t.Description = "Well 3; deep # screened\nEND";
                },
                "SOLUTION 1-5 Well 3  deep   screened END\n\tunits\tmmol/l\n" + std::string(Defaults)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TabSolutionBlock, TellsWhatTheWindowDoesAfterwards) {
    SolutionTab tab;
    tab.PH = "";
    SolutionBlock block = TabSolutionBlock(tab);
    EXPECT_EQ(block.NextIndex, "2");
    EXPECT_EQ(block.Summary, std::vector<std::string>{"Solution 0001: Pure water"});
    ASSERT_EQ(block.Solutions.size(), 1u);
    EXPECT_EQ(block.Solutions[0].NumberText, "1");
    EXPECT_EQ(block.PH, "7");

    tab.Index = "4-6";
    block = TabSolutionBlock(tab);
    EXPECT_FALSE(block.NextIndex);
    EXPECT_EQ(block.Summary, std::vector<std::string>{"Solution 4-6: Pure water"});
    SolutionList list;
    EXPECT_EQ(list.Add(block.Solutions[0].NumberText, block.Solutions[0].Description, 0).number, 4);
    EXPECT_EQ(list.Entry(1).name, "Solution 4-6");
}

TEST(TabSolutionBlock, RefusesABoxThatIsNoNumberNamingIt) {
    const struct {
        std::function<void(SolutionTab&)> change;
        const char* refusal;
    } cases[] = {
        {[](SolutionTab& t) { t.PH = "7,2"; }, "The pH box does not hold a number."},
        {[](SolutionTab& t) { t.Temperature = "warm"; }, "The temperature box does not hold a number."},
        {[](SolutionTab& t) { t.PeOption = ph_option::Phase; }, "Choose the phase that the pe is in equilibrium with."},
        {[](SolutionTab& t) { t.Rows = {row("Ca", "abc")}; }, "The concentration of Ca is not a number."},
        {[](SolutionTab& t) { t.Index = "one"; },
         "The solution number must be a whole number or a range such as 1-10."},
    };
    for (const auto& c : cases) {
        SolutionTab tab;
        c.change(tab);
        const SolutionBlock block = TabSolutionBlock(tab);
        ASSERT_TRUE(block.Refusal) << c.refusal;
        EXPECT_EQ(*block.Refusal, c.refusal);
        EXPECT_TRUE(block.Text.empty());
        EXPECT_TRUE(block.Solutions.empty());
    }
}

TEST(UseSolutionBlock, WritesTheNumberBehindTheEntry) {
    SolutionList list;
    list.Add("3", "", 0);
    const SolutionBlock block = UseSolutionBlock(list.Entry(1));
    EXPECT_EQ(block.Text, "USE Solution  3\n");
    EXPECT_EQ(block.Summary, std::vector<std::string>{"USE Solution  3"});
}

class RecordBlocks : public ChemistryFixture {
protected:
    void SetUp() override {
        ChemistryFixture::SetUp();
        OpenTemplate(AnalysesTemplate());
        masters = {{"Ca", "Ca+2", analyses::Ca, "", 0},
                   {"Alkalinity", "CO3-2", analyses::HCO3, "HCO3", 0},
                   {"Si", "H4SiO4", analyses::SIO2, "SiO2", 0},
                   {"Mn", "Mn+2", 0, "", 0}};
    }
    std::vector<MasterSpecies> masters;
};

TEST_F(RecordBlocks, WriteEachRecordInMillimolesWithAlkalinityInEquivalents) {
    const int full = AddSample({{"Ca", {80.156f}},
                                {"HCO3", {122.034f}},
                                {"CO3", {30.0045f}},
                                {"SIO2", {6.0084f}},
                                {"PH", {7.4f}},
                                {"T(WA)", {12.5f}},
                                {"DENSITY", {1.001f}}});
    const int bare = AddSample({{"CO3", {30.0045f}}});
    const std::vector<RecordLine> lines = {{bare, "\x95Spring; bare"}, {full, " Well 7"}};
    const SolutionBlock block = RecordSolutionBlocks(lines, masters, SolutionTab{});
    // Ca 80.156 / 40.078 = 2 mmol/l; alkalinity 122.034 / 61.017 + 2 x 30.0045 / 60.009 = 3 meq/l;
    // a record with CO3 alone gives 1 meq/l; SiO2 6.0084 / 60.084 = 0.1 mmol/l.
    EXPECT_EQ(block.Text, "SOLUTION  " + std::to_string(bare) +
                              " \x95Spring  bare\n\tunits\tmmol/L\n\tpH\t7\n\tdensity\t1\n\ttemp\t25\n"
                              "\tAlkalinity\t" +
                              GeneralSingleText(2 * 30.0045f / 60.009f) +
                              " as HCO3\n"
                              "SOLUTION  " +
                              std::to_string(full) +
                              " Well 7\n\tunits\tmmol/L\n\tpH\t7.4\n\tdensity\t1.001\n\ttemp\t12.5\n"
                              "\tCa\t" +
                              GeneralSingleText(80.156f / 40.078f) +
                              "\n"
                              "\tAlkalinity\t" +
                              GeneralSingleText(122.034f / 61.017f + 2 * 30.0045f / 60.009f) + " as HCO3\n\tSi\t" +
                              GeneralSingleText(6.0084f / 60.084f) + "\n");
    EXPECT_EQ(block.Summary, (std::vector<std::string>{"Solution 0002: \x95Spring; bare", "Solution 0001:  Well 7"}));
    EXPECT_EQ(block.PH, "7.4");
    EXPECT_EQ(block.Temperature, "12.5");
    ASSERT_EQ(block.Solutions.size(), 2u);
    EXPECT_EQ(block.Solutions[0].NumberText, " 2");

    const std::vector<float> values = GetConcentrations(full, masters);
    EXPECT_NEAR(values[0], 2.0f, 1e-5f);
    EXPECT_NEAR(values[1], 3.0f, 1e-5f);
    EXPECT_EQ(values[3], 0.0f);
    EXPECT_EQ(GetConcentrations(-1, masters), std::vector<float>(4, 0.0f));
}

// 0 degrees is a temperature of its own; only a missing one (below 0) takes PHREEQC's 25.
TEST_F(RecordBlocks, ASampleAtZeroDegreesIsWrittenAtZero) {
    const int frozen = AddSample({{"Ca", {40.078f}}, {"T(WA)", {0.0f}}});
    const SolutionBlock block = RecordSolutionBlocks({{frozen, " Ice hole"}}, masters, SolutionTab{});
    EXPECT_NE(block.Text.find("\ttemp\t0\n"), std::string::npos) << block.Text;
    EXPECT_EQ(block.Temperature, "0");
}

TEST_F(RecordBlocks, ARecordThatCannotBeReadIsLeftOutWithOneMessage) {
    const int n = AddSample({{"Ca", {40.078f}}});
    const SolutionBlock block =
        RecordSolutionBlocks({{n, " A"}, {n + 40, " B"}, {n + 41, " C"}}, masters, SolutionTab{});
    EXPECT_EQ(block.Solutions.size(), 1u);
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"These records could not be read and are left out: " +
                                                    std::to_string(n + 40) + ", " + std::to_string(n + 41) + "."});
}

}  // namespace
}  // namespace tembrel::testing
