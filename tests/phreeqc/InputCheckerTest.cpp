// What the builder writes, read by the checker against each published database; and the checker
// itself refusing the files the old writer could produce.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DemoBuilderFixture.h"
#include "InputChecker.h"
#include "chemistry/ChemistryState.h"
#include "database/DatabaseFile.h"
#include "phreeqc/PhreeqcBuilder.h"
#include "phreeqc/PhreeqcTables.h"
#include "phreeqc/ThermoDatabaseReader.h"

namespace tembrel::testing {
namespace {

TEST(InputChecker, RefusesWhatPhreeqcWouldMisread) {
    const InputChecker checker(PublishedThermoDatabase("phreeqc.dat"));
    const std::string head = "SOLUTION 1 Well\n\tunits\tmg/l\n";
    const struct {
        const char* fault;
        std::string text;
    } cases[] = {
        {"the unit after as", head + "\tCa\t40  as CaCO3\tmg/l\n"},
        {"alkalinity without its formula", head + "\tAlkalinity\t2.5\n"},
        {"free text cut by a semicolon", "SOLUTION 1 Well 3; deep\n"},
        {"free text over two lines", "SOLUTION 1 Well 3\ndeep\n"},
        {"a decimal comma", head + "\tpH\t7,2\n"},
        {"a phase option without a phase", head + "\tpH 7  0.0\n"},
        {"an unknown phase", head + "\tCa\t1\tCalcit\t0\n"},
        {"an unknown element", head + "\tCalcium\t40\n"},
        {"a unit PHREEQC does not know", "SOLUTION 1\n\tunits\tmeq/l\n"},
        {"a solution number with a point", "SOLUTION 1.5 Well\n"},
        {"a formula that cannot be weighed", head + "\tSi\t12  as Silica\n"},
        {"a PRINT identifier PHREEQC does not know", "PRINT\n\t-equilibrium\tfalse\n"},
        {"a SAVE without its number", "SAVE solution\n"},
        {"a selected-output file in a folder of blanks", "SELECTED_OUTPUT\n\t-file  /my data/a.pun\n"},
        {"a temperature with a comma", "REACTION_TEMPERATURE\n\t 25,5 \n"},
        {"a bare uncertainty line", "SOLUTION 1\nSOLUTION 2\nINVERSE_MODELING 1\n\t-solutions\t 1  2\n\t 0.02  0.02\n"},
        {"fewer uncertainties than solutions",
         "SOLUTION 1\nSOLUTION 2\nINVERSE_MODELING 1\n\t-solutions\t 1  2\n\t-uncertainty  0.02\n"},
        {"a MIX range", "SOLUTION 1-5\nMIX 1\n\t1-5\t0.5\n"},
        {"a complex as binding site", "SURFACE 1\n\tHfo_wOCa+\t\t0.01\t\t600\t\t1\t\n"},
        {"an area without a weight", "SURFACE 1\n\tHfo_wOH\t\t0.01\t\t600\t\n"},
        {"a USE of a solution defined later", "USE solution 2\nSOLUTION 2\n"},
        {"an -equilibrate of an unknown solution", "SOLUTION 1\nEXCHANGE 1\n\t-equilibrate  2\n\tNaX\t1\n"},
        {"an equilibrium phase without its index", "EQUILIBRIUM_PHASES 1\n\tCalcite  10  \n\tGypsum\n"},
        {"a gas that is no gas", "GAS_PHASE 1\n\tCalcite\t0.1\n"},
        {"an inverse phase that is unknown",
         "SOLUTION 1-2\nINVERSE_MODELING 1\n\t-solutions\t 1  2\n"
         "\t-phases\n\t\tH2O\n"},
    };
    for (const auto& c : cases) EXPECT_FALSE(checker.Check(c.text).empty()) << c.fault;
    EXPECT_EQ(checker.Check("TITLE a; b\nSOLUTION 1-5 Well\n\tunits\tmg/l\n\tpH 7 Calcite 0\n\tN(5)\t3  as NO3\n"
                            "\tAlkalinity\t100  as CaCO3\tCalcite\t0.1\nUSE solution 1\nEND\n"),
              std::vector<std::string>{});
}

class WrittenForEachDatabase : public DemoBuilderFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(WrittenForEachDatabase, EveryDemoSampleAndATypedWaterPassTheChecker) {
    const std::string database = PublishedThermoDatabase(GetParam());
    ASSERT_TRUE(ReadPhreeqcDatabase(database));
    const std::vector<MasterSpecies>& masters = PhreeqcNames().MasterSpeciesTable;
    PhreeqcBuilder builder;
    ASSERT_TRUE(builder.Load(tmp.file("")));
    builder.Title = "Demo samples";
    const std::vector<RecordLine> lines = ListedLines();
    ASSERT_GE(lines.size(), 2u);
    ASSERT_TRUE(builder.AddSolution(solution_source::Records, SolutionTab{}, -1, lines, masters));

    // A typed pure water in mg/l: every mapped element, alkalinity as CaCO3, pH by calcite.
    SolutionTab tab;
    tab.Index = std::to_string(lines.size() + 1);
    tab.DefaultUnit = "mg/l";
    tab.PhOption = ph_option::Phase;
    tab.PhPhase = "Calcite";
    tab.Redox = "O(0)/O(-2)";
    for (const MasterSpecies& m : masters)
        tab.Rows.push_back({m.Element, "2.5", "", "", "", m.Element == "Alkalinity" ? "CaCO3" : m.AsFormula});
    ASSERT_TRUE(builder.AddSolution(solution_source::PureWater, tab, -1, {}, masters));
    ASSERT_TRUE(builder.AddSolution(solution_source::Modelled, tab, 0, {}, masters));

    const InputChecker checker(database);
    const std::string written = tmp.read("UNTIT1.IN");
    EXPECT_EQ(checker.Check(written), std::vector<std::string>{}) << written.substr(0, 2000);
    EXPECT_TRUE(ui->messages.empty()) << ui->messages.front().text;
}

// A file with every kind of block the builder writes, from the names each database offers: the
// exchanger only where the database defines one.
TEST_P(WrittenForEachDatabase, EveryReactantKindPassesTheChecker) {
    const std::string database = PublishedThermoDatabase(GetParam());
    ASSERT_TRUE(ReadPhreeqcDatabase(database));
    const PhreeqcTableSet& names = PhreeqcNames();
    PhreeqcBuilder builder;
    ASSERT_TRUE(builder.Load(tmp.file("")));
    const std::vector<RecordLine> lines = ListedLines();
    ASSERT_GE(lines.size(), 2u);
    ASSERT_TRUE(builder.AddSolution(solution_source::Records, SolutionTab{}, -1, {lines[0], lines[1]},
                                    names.MasterSpeciesTable));
    const SolutionChoice first = SolutionChoice::Of(lines[0].Record), second = SolutionChoice::Of(lines[1].Record);
    auto add = [&](const ReactantBlock& block) {
        EXPECT_TRUE(builder.AddReactant(block)) << block.Text << (block.Refusal ? *block.Refusal : "");
    };

    ReactionTab reaction;
    reaction.Rows = {{"Calcite", "1"}, {"NaCl", "0.5"}};
    reaction.Steps = "4";
    reaction.Solution = first;
    add(ReactionBlock(reaction));
    PhaseTab phases;
    phases.Rows = {{"Calcite", "0", "10"}, {"Gypsum", "0", "", "Anhydrite", "5"}};
    phases.Solution = first;
    add(PhaseBlock(phases));
    GasTab gas;
    for (const std::string& name : FillThermoList(names, thermo_list::Gases))
        if (gas.Rows.size() < 3) gas.Rows.push_back({name, "0.1"});
    ASSERT_FALSE(gas.Rows.empty());
    gas.Solution = first;
    add(GasBlock(gas));
    MixTab mix;
    mix.Rows = {{builder.Solutions().Entry(1).name, "0.5"}, {builder.Solutions().Entry(2).name, "0.5"}};
    add(MixBlock(mix, builder.Solutions()));
    const std::vector<std::string>& exchangers = names.ExchangeSpeciesNames;
    if (std::find(exchangers.begin(), exchangers.end(), "NaX") != exchangers.end()) {
        ExchangeTab exchange;
        exchange.Rows = {{"NaX", "0.1"}};
        exchange.EquilibrateWith = first;
        exchange.Solution = SolutionChoice::NoneChosen();
        add(ExchangeBlock(exchange));
    } else {
        EXPECT_EQ(std::string(GetParam()), "minteq.v4.dat");
    }
    ASSERT_FALSE(names.SurfaceSites.empty());
    SurfaceTab surface;
    surface.Rows = {{names.SurfaceSites.back(), "0.001", "600", "0.09"}};
    surface.DiffuseLayer = diffuse_layer::Thickness;
    surface.EquilibrateWith = first;
    surface.Solution = first;
    add(SurfaceBlock(surface));
    add(TransportBlock(TransportTab{}));
    InverseTab inverse;
    inverse.FirstInitial = first;
    inverse.Final = second;
    inverse.Phases = {{"Calcite", "prec"}, {"Gypsum", ""}};
    inverse.Balances = {{"Ca", "0.05", "", "0.05"}};
    inverse.Evaporation = true;
    inverse.Tolerance = "1e-9";
    add(InverseBlock(inverse));
    RunTab run;
    run.Save.fill(true);
    ASSERT_TRUE(builder.CompleteSimulation(run));
    MixTab saved;
    saved.Rows = {{builder.Solutions().Entry(builder.Solutions().Count()).name, "1"}};
    add(MixBlock(saved, builder.Solutions()));

    const std::string written = tmp.read("UNTIT1.IN");
    EXPECT_EQ(InputChecker(database).Check(written), std::vector<std::string>{}) << written;
    EXPECT_TRUE(ui->messages.empty()) << ui->messages.front().text;
}

INSTANTIATE_TEST_SUITE_P(FourDatabases, WrittenForEachDatabase,
                         ::testing::Values("phreeqc.dat", "wateq4f.dat", "minteq.v4.dat", "llnl.dat"),
                         [](const auto& info) {
                             return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

}  // namespace
}  // namespace tembrel::testing
