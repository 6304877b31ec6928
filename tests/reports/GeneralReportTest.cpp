// The general report checked by hand on published analyses: the demo's reference seawater and
// its evaporation brine, and rows of the published groundwater sets.
#include <gtest/gtest.h>

#include <cmath>

#include "ChemistryTestSupport.h"
#include "CsvTable.h"
#include "ReportTestSupport.h"
#include "TextWindowTestSupport.h"
#include "base/LocaleSettings.h"
#include "base/NumberFormat.h"
#include "chemistry/GeoFunctions.h"
#include "chemistry/ParameterCodes.h"
#include "database/UnitFactor.h"
#include "reports/GeneralOutput.h"

namespace tembrel {
namespace {

using testing::DemoReportTest;
using testing::LineStarting;
using testing::NumberAt;

// Reference Composition seawater (Millero et al. 2008), stored as mg/kg times the density
// 1.02476: Na 11048.40, K 408.98, Ca 422.28, Mg 1315.51, Sr 8.147, Cl 19831.89, SO4 2779.51,
// HCO3 107.41, CO3 14.695, Br 68.946, F 1.332 mg/l.
TEST_F(DemoReportTest, SeawaterRatiosLieWithinOnePercentOfTheSeawaterColumn) {
    const std::string report = Report(RecordOf("SW-REF-S35"));
    struct Ratio {
        const char* label;
        const char* line;
    };
    const Ratio ratios[] = {
        // 412.08 / 1283.72 = 0.32100; (412.08 / 40.078) / (1283.72 / 24.305) = 10.2820 / 52.8171 = 0.19467
        {"   Ca/Mg", "   Ca/Mg   0.321        0.195       0.319   0.194"},
        // 412.08 / 2712.35 = 0.15193; 10.2820 / (2712.35 / 96.0626) = 10.2820 / 28.2352 = 0.36415
        {"   Ca/SO4", "   Ca/SO4  0.152        0.364       0.152   0.364"},
        // 10781.45 / 19352.71 = 0.55710; (10781.45 / 22.98977) / (19352.71 / 35.453) = 468.97 / 545.87 = 0.85912
        {"   Na/Cl", "   Na/Cl   0.557        0.859       0.556   0.858"},
        // 19352.71 / 67.28 = 287.645; 545.87 / (67.28 / 79.904) = 545.87 / 0.84201 = 648.30
        {"   Cl/Br", "   Cl/Br   287.644      648.298     287.5   648.1"},
    };
    for (const Ratio& r : ratios) {
        const std::string line = LineStarting(report, r.label);
        EXPECT_EQ(line, r.line);
        EXPECT_NEAR(NumberAt(line, 12) / NumberAt(line, 37), 1, 0.01) << r.label;
        EXPECT_NEAR(NumberAt(line, 25) / NumberAt(line, 45), 1, 0.01) << r.label;
    }
}

TEST_F(DemoReportTest, SeawaterSumsBalanceSharesAndMinerals) {
    const std::string report = Report(RecordOf("SW-REF-S35"));
    // Cations in meq/l: Na 11048.40 / 22.98977 = 480.579, K 408.98 / 39.0983 = 10.460,
    // Ca 2 x 422.28 / 40.078 = 21.073, Mg 2 x 1315.51 / 24.305 = 108.250, Sr 2 x 8.147 / 87.62 =
    // 0.186: 620.548. Anions: Cl 19831.89 / 35.453 = 559.390, SO4 2 x 2779.51 / 96.0626 = 57.868,
    // HCO3 107.41 / 61.0168 = 1.760, CO3 2 x 14.695 / 60.0089 = 0.490, Br 68.946 / 79.904 =
    // 0.863, F 1.332 / 18.9984 = 0.070: 620.441.
    EXPECT_EQ(LineStarting(report, "   Sum of Anions"), "   Sum of Anions (meq/l)    : 620.4410");
    EXPECT_EQ(LineStarting(report, "   Sum of Cations"), "   Sum of Cations (meq/l)   : 620.5480");
    // (620.548 - 620.441) / (620.548 + 620.441) x 100 = 0.0086 %
    EXPECT_EQ(LineStarting(report, "   Balance"), "   Balance:                 : 0.01%");
    // Each share of both sums together: Na 480.579 / 1240.989 x 100 = 38.725 %,
    // Cl 559.39 / 1240.989 x 100 = 45.076 %.
    EXPECT_EQ(LineStarting(report, "   Sodium"), "   Sodium  11048.399    480.579     480.579     38.725");
    EXPECT_EQ(LineStarting(report, "   Chloride"), "   Chloride19831.885    559.39      559.39      45.076");
    // Sylvite takes all potassium, 10.4603 mmol/l x 74.551 = 779.83 mg/l; halite the sodium,
    // which is less than the chloride left (559.39 - 10.46 = 548.93): 480.579 x 58.5 = 28113.87;
    // anhydrite all calcium (10.537 < 28.935 of sulfate): 10.537 x 136.2 = 1435.08. No calcium
    // is left for dolomite or carbonate, and there is no silica.
    EXPECT_EQ(LineStarting(report, "   Halite"), "   Halite (NaCl)        :    28113.867 480.5789");
    EXPECT_EQ(LineStarting(report, "   Sylvite"), "   Sylvite (KCl)        :    779.829   10.4603 ");
    EXPECT_EQ(LineStarting(report, "   Anhydrite"), "   Anhydrite (CaSO4)    :    1435.076  10.537 ");
    for (const char* none : {"   Dolomite", "   Carbonate", "   SiO2", "   or Feldspar"})
        EXPECT_EQ(LineStarting(report, none), "") << none;
}

TEST_F(DemoReportTest, SeawaterAlkalinityIsBicarbonateAndCarbonate) {
    const std::string report = Report(RecordOf("SW-REF-S35"));
    // HCO3 107.405 / 61.0168 = 1.7603 meq/l, CO3 2 x 14.695 / 60.0089 = 0.4898 meq/l: 2.250 meq/l,
    // 5 x 2.250 = 11.25 French and 2.8 x 2.250 = 6.30 German degrees, 50 x 2.250 = 112.5 mg/l CaCO3.
    const std::string alkalinity = LineStarting(report, "   Alkalinity");
    EXPECT_EQ(alkalinity, "   Alkalinity               : 2.25      11.25     6.30      112.5");
    EXPECT_NEAR(NumberAt(alkalinity, 31), CodeValue(RecordOf("SW-REF-S35"), calculated::AlkalinityMmol), 0.005);
}

// Each hardness row as the codes give it: total hardness 2 x 205 meq/l, 206, 207 and 100 x 205;
// alkalinity 208, 209, 210 and 50 x 208.
void ExpectHardnessRowsAsTheCodes(const std::string& report, int n) {
    auto code = [n](int c) {
        float v = 0;
        return Fillvalue(n, c, unit::MgPerL, v) ? static_cast<double>(v) : -999.0;
    };
    const std::string total = LineStarting(report, "   Total hardness");
    ASSERT_NE(total, "");
    EXPECT_NEAR(NumberAt(total, 31), 2 * code(calculated::HardnessMmol), 0.005);
    EXPECT_NEAR(NumberAt(total, 41), code(calculated::HardnessFrench), 0.005);
    EXPECT_NEAR(NumberAt(total, 51), code(calculated::HardnessGerman), 0.005);
    EXPECT_NEAR(NumberAt(total, 61), 100 * code(calculated::HardnessMmol), 0.05);
    const std::string alkalinity = LineStarting(report, "   Alkalinity");
    if (code(calculated::AlkalinityMmol) == -999) {
        EXPECT_EQ(alkalinity, "");
        EXPECT_EQ(LineStarting(report, "   Permanent hardness"), "");
        return;
    }
    EXPECT_NEAR(NumberAt(alkalinity, 31), code(calculated::AlkalinityMmol), 0.005);
    EXPECT_NEAR(NumberAt(alkalinity, 41), code(calculated::AlkalinityFrench), 0.005);
    EXPECT_NEAR(NumberAt(alkalinity, 51), code(calculated::AlkalinityGerman), 0.005);
}

TEST_F(DemoReportTest, TheBrineWithoutCalciumHasTheHardnessOfItsMagnesium) {
    const int brine = RecordOf("BLACK-SEA-BRINE");
    const std::string report = Report(brine);
    // Ca stored as 0, Mg 50500 / 24.305 = 2077.762 mmol/l: 4155.52 meq/l, 20777.62 French and
    // 5.6 x 2077.762 = 11635.47 German degrees. The brine has no bicarbonate, so no alkalinity,
    // permanent or temporary hardness.
    EXPECT_EQ(LineStarting(report, "   Total hardness"),
              "   Total hardness           : 4155.52   20777.62  11635.47  207776.2");
    ExpectHardnessRowsAsTheCodes(report, brine);
    const CellTable grid = Grid(brine);
    // Water type, the sums, the balance and the calculated TDS, a blank row, the hardness head.
    EXPECT_EQ(grid.Get(6, 0), "Hardness");
    EXPECT_EQ(grid.Get(7, 0), "Total hardness");
    EXPECT_EQ(grid.Get(7, 2), "20777.62");
    EXPECT_EQ(grid.Get(8, 0), "");
}

class PublishedAnalyses : public testing::ChemistryFixture {
protected:
    void SetUp() override {
        ChemistryFixture::SetUp();
        OpenTemplate(testing::AnalysesTemplate());
    }
    std::string Report(int n) {
        const int w = NewTextScreen();
        General_Output(n, 0, tmp.file("UNTITLED.TXT"));
        return TextWindow(w) ? TextWindow(w)->Text() : std::string();
    }
    testing::ScopedTextScreens screens;
};

TEST_F(PublishedAnalyses, WatersWithoutMagnesiumHaveTheHardnessRowsOfTheirCodes) {
    const testing::CsvTable table =
        testing::ReadCsv(std::filesystem::path(TEMBREL_SHARED_DATA_DIR) / "samples/data_Moreno_Merino_et_al_2021.csv");
    const std::vector<std::pair<std::string, std::string>> columns = {{"Ca", "Ca"}, {"Mg", "Mg"},     {"Na", "Na"},
                                                                      {"K", "K"},   {"HCO3", "HCO3"}, {"CO3", "CO3"},
                                                                      {"Cl", "Cl"}, {"SO4", "SO4"}};
    int checked = 0;
    for (int row = 0; row < static_cast<int>(table.rows.size()); ++row) {
        if (table.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(table.column("Mg"))] != "0") continue;
        const int n = AddSample(testing::IonsOf(table, row, columns));
        const std::string report = Report(n);
        ExpectHardnessRowsAsTheCodes(report, n);
        ++checked;
    }
    // Samples 1391 (Ca 70, HCO3 190 mg/l) and 45 (Ca 5, HCO3 30 mg/l).
    EXPECT_EQ(checked, 2);
    // Sample 1391: Ca 70 / 40.078 = 1.74659 mmol/l, so 3.49 meq/l; HCO3 190 / 61.017 = 3.11389
    // meq/l, whose half, 1.55695 mmol/l, is the temporary hardness (3.11 meq/l); the permanent
    // hardness is 1.74659 - 1.55695 = 0.18964 mmol/l (0.38 meq/l, 1.90 French degrees).
    const std::string report = Report(1);
    EXPECT_EQ(LineStarting(report, "   Total hardness"),
              "   Total hardness           : 3.49      17.47     9.78      174.7");
    EXPECT_EQ(LineStarting(report, "   Permanent hardness"),
              "   Permanent hardness       : 0.38      1.90      1.06      19.0");
    EXPECT_EQ(LineStarting(report, "   Temporary hardness"),
              "   Temporary hardness       : 3.11      15.57     8.72      155.7");
}

// An alkalinity just above twice the hardness leaves no permanent hardness, and the temporary
// hardness is the whole hardness, not half the alkalinity: Ca 1 mmol/l (2 meq/l), Mg 0, against HCO3
// 123.254 / 61.017 = 2.02 meq/l.
TEST_F(PublishedAnalyses, AnAlkalinityAboveTwiceTheHardnessLeavesNoPermanentHardness) {
    const int n = AddSample({{"Ca", {40.078f}}, {"Mg", {0.0f}}, {"HCO3", {123.254f}}});
    const std::string report = Report(n);
    EXPECT_NEAR(NumberAt(LineStarting(report, "   Alkalinity"), 31), 2.02, 0.005);
    EXPECT_EQ(LineStarting(report, "   Permanent hardness"),
              "   Permanent hardness       : 0.0       0.00      0.00      0.0");
    EXPECT_EQ(LineStarting(report, "   Temporary hardness"),
              "   Temporary hardness       : 2.0       10.00     5.60      100.0");
}

TEST_F(PublishedAnalyses, TotalHardnessAgreesWithTheAuthorsHardness) {
    const testing::CsvTable table =
        testing::ReadCsv(std::filesystem::path(TEMBREL_SHARED_DATA_DIR) / "samples/data_Liu_et_al_2021.csv");
    // Rows 1 to 3 of the file (well W17, 2001 to 2003), whose Hardness agrees with their own Ca
    // and Mg: 100 x (63.76 / 40.078 + 70 / 24.305) = 447.10 against 447.5; 100 x (91.54 / 40.078
    // + 61.16 / 24.305) = 480.04 against 480.43; 100 x (121.33 / 40.078 + 50.34 / 24.305) =
    // 509.85 against 510.36. The factor 100 lies 0.09 % below the weight of CaCO3, 100.09.
    for (int row : {0, 1, 2}) {
        const int n = AddSample(testing::IonsOf(table, row, {{"Ca", "Ca"}, {"Mg", "Mg"}, {"HCO3", "HCO3"}}));
        const double authors =
            std::stod(table.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(table.column("Hardness"))]);
        const double ours = NumberAt(LineStarting(Report(n), "   Total hardness"), 61);
        EXPECT_NEAR(ours / authors, 1, 0.002) << "row " << row + 1 << ": " << ours << " against " << authors;
    }
}

}  // namespace
}  // namespace tembrel
