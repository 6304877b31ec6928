// The builder without its window: a new input file at each opening, Add that changes lists and
// title only once its block is on disk, Clear, and a record reviewed on the Solution tab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChemistryTestSupport.h"
#include "base/FileFaults.h"
#include "chemistry/ParameterCodes.h"
#include "phreeqc/PhreeqcBuilder.h"

namespace tembrel::testing {
namespace {

class PhreeqcBuilderTest : public ChemistryFixture {};

TEST_F(PhreeqcBuilderTest, EachOpeningAttachesANewEmptyFileInTheFolder) {
    PhreeqcBuilder first, second;
    ASSERT_TRUE(first.Load(tmp.file("")));
    ASSERT_TRUE(second.Load(tmp.file("")));
    EXPECT_EQ(first.Inputfile(), tmp.file("UNTIT1.IN"));
    EXPECT_EQ(second.Inputfile(), tmp.file("UNTIT2.IN"));
    EXPECT_EQ(tmp.read("UNTIT2.IN"), "");
    EXPECT_EQ(second.Caption(), "PHREEQC Input - " + tmp.file("UNTIT2.IN"));
    EXPECT_EQ(second.Outputs().Output, tmp.file("UNTIT2.out"));

    PhreeqcBuilder nowhere;
    EXPECT_FALSE(nowhere.Load(tmp.file("missing-folder")));
    EXPECT_FALSE(nowhere.Attached());
    EXPECT_EQ(ui->messages.size(), 1u);
}

TEST_F(PhreeqcBuilderTest, AddWritesTheTitleOnceAndNotesTheSolution) {
    PhreeqcBuilder builder;
    ASSERT_TRUE(builder.Load(tmp.file("")));
    builder.Title = "Spring; survey";
    SolutionTab tab;
    ASSERT_TRUE(builder.AddSolution(solution_source::PureWater, tab, -1, {}, {}));
    tab.Index = "2";
    ASSERT_TRUE(builder.AddSolution(solution_source::PureWater, tab, -1, {}, {}));
    ASSERT_TRUE(builder.AddSolution(solution_source::Modelled, tab, 1, {}, {}));
    EXPECT_FALSE(builder.AddSolution(solution_source::Records, tab, -1, {}, {}));  // nothing selected
    const std::string solution = "\tunits\tmmol/l\n\tpH\t7\n\tpe\t4\n\tdensity\t1\n\ttemp\t25\n\tredox\tpe\n";
    EXPECT_EQ(tmp.read("UNTIT1.IN"), "TITLE Spring  survey\nSOLUTION 1 Pure water\n" + solution +
                                         "SOLUTION 2 Pure water\n" + solution + "USE Solution  2\n");
    EXPECT_FALSE(builder.TitleEnabled());
    EXPECT_EQ(builder.SummarySolutions(),
              (std::vector<std::string>{"Solution 0001: Pure water", "Solution 0002: Pure water", "USE Solution  2"}));
    ASSERT_EQ(builder.Solutions().Count(), 2);
    EXPECT_EQ(builder.Solutions().Entry(2).name, "Solution 2");

    // Clear empties file, list, summary and title; the next solution is entry 1 again.
    ui->answers.push_back(vbYes);
    ASSERT_TRUE(builder.Clear());
    EXPECT_EQ(tmp.read("UNTIT1.IN"), "");
    EXPECT_EQ(builder.Solutions().Count(), 0);
    EXPECT_TRUE(builder.SummarySolutions().empty());
    EXPECT_TRUE(builder.TitleEnabled());
}

TEST_F(PhreeqcBuilderTest, AFailedOrVanishedWriteChangesNothing) {
    PhreeqcBuilder builder;
    ASSERT_TRUE(builder.Load(tmp.file("")));
    builder.Title = "kept";
    const FileFaultHook previous =
        SetFileFaultHook([](FileStep, const std::string&) { return std::optional<std::string>("Disk full"); });
    EXPECT_FALSE(builder.AddSolution(solution_source::PureWater, SolutionTab{}, -1, {}, {}));
    SetFileFaultHook(previous);
    std::filesystem::remove(tmp.file("UNTIT1.IN"));
    EXPECT_FALSE(builder.AddSolution(solution_source::PureWater, SolutionTab{}, -1, {}, {}));
    EXPECT_EQ(builder.Solutions().Count(), 0);
    EXPECT_TRUE(builder.SummarySolutions().empty());
    EXPECT_TRUE(builder.TitleEnabled());
    EXPECT_EQ(ui->messages.size(), 2u);
}

TEST_F(PhreeqcBuilderTest, ARecordFillsTheTabAndPeComesFromEhWithoutPe) {
    std::vector<MaskParameter> t = AnalysesTemplate();
    t.push_back(Param(group::General, "EH"));
    OpenTemplate(t);
    const int n = AddSample({{"EH", {0.4f}}, {"T(WA)", {25}}, {"Ca", {40.078f}}});
    const int bare = AddSample({{"EH", {0.4f}}});
    const std::vector<MasterSpecies> masters = {{"Ca", "Ca+2", Parindex(std::string_view("Ca")), "", 0}};
    const RecordReview review = ReviewRecord(n, masters);
    EXPECT_EQ(review.Temperature, "25");
    EXPECT_EQ(review.PH, "7");
    EXPECT_EQ(review.Density, "1");
    EXPECT_EQ(review.PE, "6.764");  // 0.4 x 96485 / 2.303 / 8.314 / 298
    EXPECT_NEAR(review.Concentrations.at(0), 1.0f, 1e-6f);
    const RecordReview cold = ReviewRecord(bare, masters);
    EXPECT_EQ(cold.Temperature, "");
    EXPECT_EQ(cold.PE, "7.383");  // at 0 degrees C
}

TEST_F(PhreeqcBuilderTest, CompleteSimulationSavesAndWritesTheSelectedOutputOnce) {
    PhreeqcBuilder builder;
    ASSERT_TRUE(builder.Load(tmp.file("")));
    RunTab tab;
    tab.SelectedOutput = true;
    tab.Selected[selected_list::Totals] = {"Ca"};
    tab.Save[save_kind::Solution] = true;
    tab.SaveNumber[save_kind::Solution] = "3";
    ASSERT_TRUE(builder.CompleteSimulation(tab));
    tab.Save[save_kind::Solution] = false;
    ASSERT_TRUE(builder.CompleteSimulation(tab));
    EXPECT_EQ(tmp.read("UNTIT1.IN"),
              "SELECTED_OUTPUT\n\t-file  UNTIT1.pun\n\t-totals  Ca\nSAVE solution  3\nEND\nEND\n");
    ASSERT_EQ(builder.Solutions().Count(), 1);
    EXPECT_EQ(builder.Solutions().Entry(1).name, "Solution 3 (saved)");
    EXPECT_EQ(builder.Solutions().Entry(1).number, 3);
    EXPECT_TRUE(builder.SelectedOutputUsed());
}

TEST(RowUnits, OffersTheDefaultUnitsFamily) {
    EXPECT_EQ(RowUnits("ppm"), (std::vector<std::string>{"ppt", "ppm", "ppb"}));
    EXPECT_EQ(RowUnits("umol/kgw"), (std::vector<std::string>{"mol/kgw", "mmol/kgw", "umol/kgw"}));
    EXPECT_TRUE(RowUnits("mg/L").empty());
}

}  // namespace
}  // namespace tembrel::testing
