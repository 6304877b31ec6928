// The run part of a simulation, byte for byte, and as the checker reads it against phreeqc.dat.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DemoBuilderFixture.h"
#include "InputChecker.h"
#include "phreeqc/RunBlock.h"

namespace tembrel::testing {
namespace {

struct RunCase {
    const char* name;
    std::function<void(RunTab&)> change;
    std::string text;
};

class RunPart : public ::testing::TestWithParam<RunCase> {};

TEST_P(RunPart, IsWrittenInOrderAndReadsAsPhreeqcExpects) {
    RunTab tab;
    GetParam().change(tab);
    const RunBlock block = CompleteSimulationBlock(tab);
    ASSERT_FALSE(block.Refusal) << *block.Refusal;
    EXPECT_EQ(block.Text, GetParam().text);
    const InputChecker checker(PublishedThermoDatabase("phreeqc.dat"));
    EXPECT_EQ(checker.Check("SOLUTION 1\n" + block.Text), std::vector<std::string>{});
    // The same bytes with the numbers typed with a decimal comma.
    RunTab comma = tab;
    comma.DecimalSeparator = ',';
    for (std::string* box : {&comma.Temp1, &comma.Temp2})
        for (char& c : *box)
            if (c == '.') c = ',';
    for (std::string& cell : comma.TemperatureList)
        for (char& c : cell)
            if (c == '.') c = ',';
    EXPECT_EQ(CompleteSimulationBlock(comma).Text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunPart,
    ::testing::Values(RunCase{"StartUpSettings", [](RunTab&) {}, "END\n"},
                      RunCase{"ToggleAllOff",
                              [](RunTab& t) {
                                  t.ToggleAll = toggle_all::Unchecked;
                                  t.Print.fill(false);
                              },
                              "PRINT\n\t-reset\tfalse\nEND\n"},
                      RunCase{
                          "ToggleAllGrayedWithSaturationIndicesAlone",
                          [](RunTab& t) {
                              t.ToggleAll = toggle_all::Grayed;
                              t.Print.fill(false);
                              t.Print[5] = true;
                          },
                          "PRINT\n\t-eh\tfalse\n\t-equilibrium_phases\tfalse\n\t-exchange\tfalse\n\t-gas_phase\tfalse\n"
                          "\t-other\tfalse\n\t-species\tfalse\n\t-surface\tfalse\n\t-totals\tfalse\n"
                          "\t-selected_output\tfalse\n\t-status\tfalse\nEND\n"},
                      RunCase{"ASaveOfTheSolution",
                              [](RunTab& t) {
                                  t.Save[save_kind::Solution] = true;
                                  t.SaveNumber[save_kind::Solution] = "3";
                              },
                              "SAVE solution  3\nEND\n"},
                      RunCase{"ATemperatureListWithGaps",
                              [](RunTab& t) {
                                  t.TemperatureOption = temperature_option::List;
                                  t.TemperatureList = {"25", "", "50.5", "-2", ""};
                              },
                              "REACTION_TEMPERATURE\n\t 25 \t 50.5 \t-2 \nEND\n"},
                      RunCase{"ALinearTemperature",
                              [](RunTab& t) {
                                  t.TemperatureOption = temperature_option::Linear;
                                  t.Temp2 = "87.5";
                              },
                              "REACTION_TEMPERATURE\n\t25   87.5 in 10 steps\nEND\n"},
                      RunCase{"ListsSelectedAndOneDeselectedAgain",
                              [](RunTab& t) {
                                  t.SelectedOutput = true;
                                  t.SelectedOutputFile = "UNTIT1.pun";
                                  t.Selected[selected_list::Totals] = {"Ca", "Alkalinity", "S(6)"};
                                  t.Selected[selected_list::SaturationIndices] = {"Calcite", "Gypsum"};
                                  t.Selected[selected_list::Activities] = {};
                                  t.Selected[selected_list::Gases] = {"CO2(g)"};
                              },
                              "SELECTED_OUTPUT\n\t-file  UNTIT1.pun\n\t-totals  Ca  Alkalinity  S(6)\n"
                              "\t-saturation_indices  Calcite  Gypsum\n\t-gases  CO2(g)\nEND\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CompleteSimulation, AdvancesTheSaveAndRefusesABoxThatIsNoNumber) {
    RunTab tab;
    tab.Save[save_kind::Solution] = true;
    tab.SaveNumber[save_kind::Solution] = "3";
    const RunBlock block = CompleteSimulationBlock(tab);
    EXPECT_EQ(block.SavedSolution, " 3");
    ASSERT_EQ(block.NextSaveNumbers.size(), 1u);
    EXPECT_EQ(block.NextSaveNumbers[0].second, "4");

    tab.SaveNumber[save_kind::Solution] = "";
    EXPECT_EQ(CompleteSimulationBlock(tab).Refusal, "The box \"Save Solution as\" does not hold a number.");
    tab.Save[save_kind::Solution] = false;
    tab.TemperatureOption = temperature_option::Linear;
    tab.TempSteps = "2.5";
    EXPECT_EQ(CompleteSimulationBlock(tab).Refusal, "The number of steps is not a whole number.");
}

}  // namespace
}  // namespace tembrel::testing
