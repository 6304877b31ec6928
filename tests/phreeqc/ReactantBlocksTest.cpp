// The reactant blocks of the builder's tabs, byte for byte, and the tabs they refuse: each refusal
// names its place and leaves the file, the summary and the index as they were.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DemoBuilderFixture.h"
#include "base/LocaleSettings.h"
#include "phreeqc/PhreeqcBuilder.h"
#include "phreeqc/ReactantBlocks.h"

namespace tembrel::testing {
namespace {

// Three solutions known to the builder: 1, the range 2-5 and 6 saved.
SolutionList knownSolutions() {
    SolutionList list;
    list.Add("1", "Well", 0);
    list.Add("2-5", "Column", 0);
    list.Add("6", "Solution6", 1);
    return list;
}

struct WriterCase {
    const char* name;
    // Composes the block with the tab's decimal separator.
    std::function<ReactantBlock(char)> compose;
    std::string text, summary;
    std::optional<std::string> nextIndex;
};

class ReactantWriter : public ::testing::TestWithParam<WriterCase> {};

TEST_P(ReactantWriter, WritesTheTabAsPhreeqcReadsItUnderEitherDecimalSeparator) {
    for (const char separator : {'.', ','}) {
        SCOPED_TRACE(separator);
        LocaleSettings locale;
        locale.decimalSeparator = separator;
        const ScopedLocale scoped(locale);
        const ReactantBlock block = GetParam().compose(separator);
        ASSERT_FALSE(block.Refusal) << *block.Refusal;
        EXPECT_EQ(block.Text, GetParam().text);
        EXPECT_EQ(block.Summary, GetParam().summary);
        EXPECT_EQ(block.NextIndex, GetParam().nextIndex);
    }
}

template <typename Tab>
std::function<ReactantBlock(char)> with(Tab tab, ReactantBlock (*write)(const Tab&)) {
    return [tab, write](char separator) mutable {
        tab.DecimalSeparator = separator;
        return write(tab);
    };
}

ReactionTab reaction(std::function<void(ReactionTab&)> change) {
    ReactionTab tab;
    tab.Rows = {{"Calcite", "1"}};
    change(tab);
    return tab;
}
PhaseTab phases(std::function<void(PhaseTab&)> change) {
    PhaseTab tab;
    change(tab);
    return tab;
}
SurfaceTab surface(std::function<void(SurfaceTab&)> change) {
    SurfaceTab tab;
    tab.Rows = {{"Hfo_wOH", "0.001", "600", "0.09"}};
    change(tab);
    return tab;
}
InverseTab inverse(std::function<void(InverseTab&)> change) {
    InverseTab tab;
    tab.FirstInitial = SolutionChoice::Of(1);
    tab.Final = SolutionChoice::Of(3);
    change(tab);
    return tab;
}

const WriterCase WriterCases[] = {
    {"ReactionDefaults", with(reaction([](ReactionTab&) {}), ReactionBlock),
     "REACTION 1 \n\tCalcite\t1\n\t0.1 moles \n", "REACTION 1 ", "2"},
    {"ReactionInStepsWithASolutionAndATrailingEmptyCoefficient",
     with(reaction([](ReactionTab& t) {
              t.Index = " 3 ";
              t.Description = "Acid; strong";
              t.Rows = {{"HCl", ""}, {"", ""}, {"Calcite", "-0.5"}};
              t.Mols = "2.5";
              t.Steps = "5";
              t.Solution = SolutionChoice::Of(2);
          }),
          ReactionBlock),
     "USE solution  2\nREACTION 3 Acid  strong\n\tHCl\n\tCalcite\t-0.5\n\t2.5 moles in 5 steps\n",
     "REACTION 3 Acid; strong", "4"},
    {"ReactionWithNone",
     with(reaction([](ReactionTab& t) { t.Solution = SolutionChoice::NoneChosen(); }), ReactionBlock),
     "REACTION 1 \n\tCalcite\t1\n\t0.1 moles \nUSE reaction none\n", "REACTION 1 ", "2"},
    {"PhasesWithAmountAlternativeAndDefaults",
     with(phases([](PhaseTab& t) {
              t.Index = "1-3";
              t.Description = "Carbonates";
              t.Rows = {{"Calcite", "0.0", "10", "", ""},
                        {"Gypsum", "0", "", "Anhydrite", "5"},
                        {"", "", "", "", ""},
                        {"Dolomite", "0.5", "", "", ""},
                        {"Quartz", "0", "", "Chalcedony", ""}};
              t.Solution = SolutionChoice::NoneChosen();
          }),
          PhaseBlock),
     "EQUILIBRIUM_PHASES 1-3\n\tCalcite  0  10  \n\tGypsum  0  Anhydrite  5  \n\tDolomite  0.5  \n"
     "\tQuartz  0  Chalcedony  \nUSE equilibrium_phases none\n",
     "Phase Ass. 1-3 Carbonates", std::nullopt},
    {"PhasesWithTheFirstSolution",
     with(phases([](PhaseTab& t) {
              t.Rows = {{"Calcite", "0", "10"}};
              t.Solution = SolutionChoice::Of(1);
          }),
          PhaseBlock),
     "USE solution  1\nEQUILIBRIUM_PHASES 1\n\tCalcite  0  10  \n", "Phase Ass. 1 ", "2"},
    {"ExchangeEquilibratedAndUsed",
     with(
         [] {
             ExchangeTab t;
             t.Index = "2";
             t.Description = "Clay";
             t.Rows = {{"NaX", "1.0"}, {"CaX2", "0.0108"}};
             t.EquilibrateWith = SolutionChoice::Of(1);
             t.Solution = SolutionChoice::Of(6);
             return t;
         }(),
         ExchangeBlock),
     "USE solution  6\nEXCHANGE 2\n\t-equilibrate  1\n\tNaX\t1\n\tCaX2\t0.0108\n", "Exchange Ass. 2 Clay", "3"},
    {"ExchangeWithNone",
     with(
         [] {
             ExchangeTab t;
             t.Rows = {{"NaX", "1.0"}};
             t.Solution = SolutionChoice::NoneChosen();
             return t;
         }(),
         ExchangeBlock),
     "EXCHANGE 1\n\tNaX\t1\nUSE exchange none\n", "Exchange Ass. 1 ", "2"},
    {"GasDefaultsWithAir",
     with(
         [] {
             GasTab t;
             t.Rows = {{"O2(g)", "0.21"}, {"N2(g)", "0.78"}, {"CO2(g)", "0.003"}};
             t.Solution = SolutionChoice::Of(1);
             return t;
         }(),
         GasBlock),
     "USE solution  1\nGAS_PHASE 1\n\t-pressure\t1.1\n\t-volume\t1\n\t-temperature\t25\n\tO2(g)\t0.21\n"
     "\tN2(g)\t0.78\n\tCO2(g)\t0.003\n",
     "Gas Phase Ass. 1 ", "2"},
    {"GasWithNone",
     with(
         [] {
             GasTab t;
             t.Rows = {{"CO2(g)", "-1.5"}};
             t.Pressure = "2";
             t.Solution = SolutionChoice::NoneChosen();
             return t;
         }(),
         GasBlock),
     "GAS_PHASE 1\n\t-pressure\t2\n\t-volume\t1\n\t-temperature\t25\n\tCO2(g)\t-1.5\nUSE gas_phase none\n",
     "Gas Phase Ass. 1 ", "2"},
    {"MixOfARangeAndASavedSolution",
     [](char separator) {
         MixTab t;
         t.Index = "7";
         t.Description = "Half and half";
         t.Rows = {{"Solution 2-5", "0.5"}, {"", ""}, {"Solution 6 (saved)", "0.5"}};
         t.DecimalSeparator = separator;
         return MixBlock(t, knownSolutions());
     },
     "MIX 7\n\t2\t0.5\n\t6\t0.5\n", "Mix 7 Half and half", "8"},
    {"TransportDefaults", with(TransportTab{}, TransportBlock), "TRANSPORT\n\t-cells\t10\n\t-shifts\t 30\n", "",
     std::nullopt},
    {"TransportCellsTakeTheirWholePart", with(TransportTab{"12.7", "0"}, TransportBlock),
     "TRANSPORT\n\t-cells\t12\n\t-shifts\t 0\n", "", std::nullopt},
    {"InverseTwoSolutionsWithAZeroUncertaintyAndEvaporation",
     with(inverse([](InverseTab& t) {
              t.Description = "Evaporation";
              t.Uncertainty[0] = "0.05";
              t.Uncertainty[1] = "";  // the second initial's box counts only when that solution is chosen
              t.Uncertainty[2] = "0";
              t.Phases = {{"Calcite", "prec"}, {"", ""}, {"CO2(g)", ""}};
              t.Balances = {{"Ca", "0.1", "", ""}, {"Alkalinity", "", "", ""}};
              t.Evaporation = true;
              t.Tolerance = "1E-9";
          }),
          InverseBlock),
     "INVERSE_MODELING 1 Evaporation\n\t-solutions\t 1   3\n\t-uncertainty  0.05  0\n\t-phases\n\t\tCalcite\tprec\n"
     "\t\tCO2(g)\n\t\tH2O\n\t-balances\n\t\tCa\t0.1\n\t\tAlkalinity\n\t-tolerance\t1E-09\n"
     "PHASES\nH2O\n\tH2O = H2O\n\tlog_k 0.0\n",
     "Inverse Model 1 Evaporation", std::nullopt},
    {"InverseThreeSolutionsAndAReformattedTolerance",
     with(inverse([](InverseTab& t) {
              t.Index = "2";
              t.SecondInitial = SolutionChoice::Of(2);
              t.Uncertainty[1] = "0";
              t.Balances = {{"Ca", "0.1", "0", "0.2"}, {"S(6)", "0.05", "0.05"}};
              t.Range = true;
              t.Minimal = true;
              t.Tolerance = "1.E-10";
          }),
          InverseBlock),
     "INVERSE_MODELING 2 \n\t-solutions\t 1   2   3\n\t-uncertainty  0.02  0  0.02\n\t-balances\n"
     "\t\tCa\t0.1\t0\t0.2\n\t\tS(6)\t0.05\t0.05\n\t-range\n\t-minimal\n",
     "Inverse Model 2 ", std::nullopt},
    {"SurfaceWithDiffuseLayer",
     with(surface([](SurfaceTab& t) {
              t.DiffuseLayer = diffuse_layer::Thickness;
              t.EquilibrateWith = SolutionChoice::Of(1);
              t.Solution = SolutionChoice::Of(1);
              t.Description = "Iron oxides";
          }),
          SurfaceBlock),
     "USE solution  1\nSURFACE 1\n\t-equilibrate  "
     "1\n\tHfo_wOH\t\t0.001\t\t600\t\t0.09\t\n\t-diffuse_layer\t1.0E-08\n\n",
     "Surface Ass.01: Iron oxides", "2"},
    {"SurfaceSitesAloneWithoutDoubleLayer",
     with(surface([](SurfaceTab& t) {
              t.Index = "12";
              t.Rows = {{"Hfo_sOH", "5e-6", "", ""}};
              t.DiffuseLayer = diffuse_layer::NoElectricalDoubleLayer;
              t.Solution = SolutionChoice::NoneChosen();
          }),
          SurfaceBlock),
     "SURFACE 12\n\tHfo_sOH\t\t5E-06\t\n\t-no_edl\n\nUSE Surface none\n", "Surface Ass.12: ", "13"},
    {"SurfaceRangeAndAThickThinLayer",
     with(surface([](SurfaceTab& t) {
              t.Index = "1 - 10";
              t.DiffuseLayer = diffuse_layer::Thickness;
              t.Thickness = "2.5e-7";
          }),
          SurfaceBlock),
     "SURFACE 1-10\n\tHfo_wOH\t\t0.001\t\t600\t\t0.09\t\n\t-diffuse_layer\t2.5E-07\n\n",
     "Surface Ass.1-10: ", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(EveryKind, ReactantWriter, ::testing::ValuesIn(WriterCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReactantWriter, NumbersTypedWithTheSystemCommaAreWrittenWithAPoint) {
    MixTab mix;
    mix.Rows = {{"Solution 1", "0,25"}};
    mix.DecimalSeparator = ',';
    EXPECT_EQ(MixBlock(mix, knownSolutions()).Text, "MIX 1\n\t1\t0.25\n");
    mix.DecimalSeparator = '.';
    EXPECT_EQ(MixBlock(mix, knownSolutions()).Refusal, "Mix tab, row 1, \"Part\": \"0,25\" is not a number.");
}

TEST(BlockIndexText, TakesAWholeNumberOrARisingRange) {
    EXPECT_EQ(BlockIndexText(" 7 "), "7");
    EXPECT_EQ(BlockIndexText("1 - 10"), "1-10");
    EXPECT_EQ(BlockIndexText("4-4"), "4-4");
    for (const char* bad : {"", "x", "1.5", "-3", "5-2", "1-", "1-2-3", "123456"})
        EXPECT_EQ(BlockIndexText(bad), std::nullopt) << bad;
}

TEST(PrecDisText, TakesPrecOrDisOrKeepsTheFormerText) {
    EXPECT_EQ(PrecDisText("px", "dis"), "prec");
    EXPECT_EQ(PrecDisText("Dissolve", ""), "dis");
    EXPECT_EQ(PrecDisText("xyz", "dis"), "dis");
}

struct RefusalCase {
    const char* name;
    std::function<ReactantBlock()> compose;
    std::string refusal;
};

class ReactantRefusal : public DemoBuilderFixture, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ReactantRefusal, SaysWhereOnceAndChangesNothing) {
    PhreeqcBuilder builder;
    ASSERT_TRUE(builder.Load(tmp.file("")));
    ASSERT_TRUE(builder.AddReactant(ReactionBlock(reaction([](ReactionTab&) {}))));
    const std::string before = tmp.read("UNTIT1.IN");

    const ReactantBlock block = GetParam().compose();
    EXPECT_FALSE(builder.AddReactant(block));
    EXPECT_EQ(block.NextIndex, std::nullopt);
    EXPECT_EQ(ui->texts(), std::vector<std::string>{GetParam().refusal});
    EXPECT_EQ(tmp.read("UNTIT1.IN"), before);
    for (int list = 0; list < summary_list::None; ++list)
        EXPECT_EQ(builder.Summary(list).size(), list == summary_list::Reactions ? 1u : 0u);
}

const RefusalCase RefusalCases[] = {
    {"PhaseWithoutSaturationIndex",
     [] { return PhaseBlock(phases([](PhaseTab& t) {
              t.Rows = {{"Calcite", "", "10"}};
          })); },
     "Phase tab, row 1, \"SI\": this cell must be filled."},
    {"AlternativeAmountWithoutItsPhase",
     [] { return PhaseBlock(phases([](PhaseTab& t) {
              t.Rows = {{"Calcite", "0", "", "", "10"}};
          })); },
     "Phase tab, row 1, \"Alt. phase\": this cell is empty while a cell after it is filled; PHREEQC would read the "
     "next value in its place."},
    {"SurfaceWithoutSites",
     [] { return SurfaceBlock(surface([](SurfaceTab& t) {
              t.Rows = {{"Hfo_wOH", "", "600", "0"}};
          })); },
     "Surface tab, row 1, \"Sites (mol)\": this cell must be filled."},
    {"SurfaceAreaWithoutWeight",
     [] { return SurfaceBlock(surface([](SurfaceTab& t) {
              t.Rows = {{"Hfo_wOH", "0.01", "600", ""}};
          })); },
     "Surface tab, row 1, \"Weight (g)\": the specific area and the weight are written together or not at all."},
    {"EmptyMiddleUncertainty",
     [] {
         return InverseBlock(inverse([](InverseTab& t) {
             t.SecondInitial = SolutionChoice::Of(2);
             t.Balances = {{"Ca", "0.1", "", "0.2"}};
         }));
     },
     "Inverse Model tab, row 1, \"Sol 2\": this cell is empty while a cell after it is filled; PHREEQC would read "
     "the next value in its place."},
    {"NegativeBalanceUncertainty",
     [] {
         return InverseBlock(inverse([](InverseTab& t) {
             t.SecondInitial = SolutionChoice::Of(2);
             t.Balances = {{"Ca", "0.1", "-0.05", "0.2"}};
         }));
     },
     "Inverse Model tab, row 1, \"Sol 2\": the value must not be negative."},
    {"UncertaintyForAMissingSecondSolution",
     [] { return InverseBlock(inverse([](InverseTab& t) {
              t.Balances = {{"Ca", "0.1", "0.1", "0.2"}};
          })); },
     "Inverse Model tab, row 1, \"Sol 2\": no second initial solution is chosen for this uncertainty."},
    {"NoFinalSolution", [] { return InverseBlock(inverse([](InverseTab& t) { t.Final = {}; })); },
     "Inverse Model tab, \"Solutions\": choose the final solution."},
    {"NoFirstInitialSolution", [] { return InverseBlock(inverse([](InverseTab& t) { t.FirstInitial = {}; })); },
     "Inverse Model tab, \"Solutions\": choose the first initial solution."},
    {"NegativeUncertainty", [] { return InverseBlock(inverse([](InverseTab& t) { t.Uncertainty[2] = "-0.1"; })); },
     "Inverse Model tab, \"final\": the uncertainty must not be negative."},
    {"ToleranceOfZero", [] { return InverseBlock(inverse([](InverseTab& t) { t.Tolerance = "0"; })); },
     "Inverse Model tab, \"Tolerance for the optimizing solver\": the tolerance must be above 0."},
    {"EmptyGasGrid", [] { return GasBlock(GasTab{}); },
     "The Gas Phase tab's grid holds nothing to add; the file is left as it was."},
    {"EmptyReactionGrid", [] { return ReactionBlock(reaction([](ReactionTab& t) {
                                   t.Rows = {{"", ""}};
                               })); },
     "The Reaction tab's grid holds nothing to add; the file is left as it was."},
    {"FallingRangeIndex", [] { return ReactionBlock(reaction([](ReactionTab& t) { t.Index = "5-2"; })); },
     "Reaction tab, index box: \"5-2\" is neither a whole number nor a range such as 1-10."},
    {"ReactionNameWithABlank",
     [] { return ReactionBlock(reaction([](ReactionTab& t) {
              t.Rows = {{"Cal cite", "1"}};
          })); },
     "Reaction tab, row 1, \"Phase or Formula\": \"Cal cite\" holds a blank, \";\", \"#\" or a control character, "
     "which PHREEQC would misread."},
    {"StepsBelowOne", [] { return ReactionBlock(reaction([](ReactionTab& t) { t.Steps = "0.5"; })); },
     "Reaction tab, \"Number of steps\": the number must lie between 1 and 1000000000."},
    {"TypedNonNumberInACell",
     [] {
         ExchangeTab t;
         t.Rows = {{"NaX", "abc"}};
         return ExchangeBlock(t);
     },
     "Exchange tab, row 1, \"Amount\": \"abc\" is not a number."},
    {"TypedNonNumberInABox",
     [] {
         GasTab t;
         t.Rows = {{"CO2(g)", "0.1"}};
         t.Volume = "abc";
         return GasBlock(t);
     },
     "Gas Phase tab, \"Initial Volume (liter)\": \"abc\" is not a number."},
    {"NoCells",
     [] {
         return TransportBlock(TransportTab{"0", "3"});
     },
     "Transport tab, \"Number of cells\": the number must lie between 1 and 1000000000."},
    {"NegativeFlushes",
     [] {
         return TransportBlock(TransportTab{"10", "-1"});
     },
     "Transport tab, \"Number of time the column is flushed\": the number must lie between 0 and 1000000000."},
    {"ThicknessOfZero",
     [] {
         return SurfaceBlock(surface([](SurfaceTab& t) {
             t.DiffuseLayer = diffuse_layer::Thickness;
             t.Thickness = "0";
         }));
     },
     "Surface tab, \"Thickness (m)\": the thickness must be above 0."},
    {"MixOfAnUnknownSolution",
     [] {
         MixTab t;
         t.Rows = {{"Solution 9", "1"}};
         return MixBlock(t, knownSolutions());
     },
     "Mix tab, row 1, \"Solution\": \"Solution 9\" is not among the solutions of this file."},
};

INSTANTIATE_TEST_SUITE_P(EachFault, ReactantRefusal, ::testing::ValuesIn(RefusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tembrel::testing
