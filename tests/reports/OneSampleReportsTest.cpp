// The water-quality, geothermometer and isotope reports of one sample: on the demo's published
// analyses, worked by hand, and on small fixtures for what the demo lacks (conductivity, limits of
// every kind, isotope values).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ChemistryTestSupport.h"
#include "GoldenFile.h"
#include "ReportTestSupport.h"
#include "TextWindowTestSupport.h"
#include "base/LocaleSettings.h"
#include "base/NumberText.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/SettingsRecords.h"
#include "records/TextWindows.h"
#include "reports/IsotopeReport.h"
#include "reports/QualityReport.h"
#include "reports/ThermometerReport.h"

namespace tembrel {
namespace {

using testing::LineStarting;
using testing::LinesOf;
using testing::NumberAt;
using testing::Param;

// Runs a report of one sample into a new text window and gives the window's text.
template <class Output>
std::string RunReport(Output output, int n, const std::string& scratchPath) {
    const int w = NewTextScreen();
    EXPECT_NE(w, 0);
    output(n, scratchPath);
    return TextWindow(w) ? TextWindow(w)->Text() : std::string();
}

class DemoOneSampleReports : public testing::DemoReportTest {
protected:
    template <class Output>
    std::string Run(Output output, int n) {
        return RunReport(output, n, ScratchPath());
    }
    // The names of the table's rows of the water-quality report.
    std::vector<std::string> ExceededRows(int n) {
        const std::string report = Run(quality_Output, n);
        const std::vector<std::string> lines = LinesOf(report);
        std::vector<std::string> names;
        std::size_t i = 0;
        while (i < lines.size() && lines[i].rfind("   ---", 0) != 0) ++i;
        for (++i; i < lines.size() && !lines[i].empty(); ++i) names.push_back(lines[i].substr(3, lines[i].find(' ', 3) - 3));
        return names;
    }
};

TEST_F(DemoOneSampleReports, DrinkingWaterRowsAreThoseTheWhoLimitsOfTheTemplateFind) {
    // The demo's limits: Na 200 and Cl 250 recommended (taste), Fe 0.3 recommended (staining);
    // Ba 1.3, NO3 50, F 1.5 and B 2.4 tolerated (health).
    // Reference seawater, mg/kg x 1.02476: Na 11048.4, Cl 19831.9, F 1.33, boron (7.95 / 78.840 +
    // 19.44 / 61.833) x 10.81 = 4.489 mg/kg = 4.600 mg/l.
    EXPECT_EQ(ExceededRows(RecordOf("SW-REF-S35")), (std::vector<std::string>{"Na", "Cl", "B"}));
    // Nordstrom's seawater: Na and Cl; Fe 0.002 and NO3 0.29 mg/kg stay below theirs.
    EXPECT_EQ(ExceededRows(RecordOf("SW-NORDSTROM-1979")), (std::vector<std::string>{"Na", "Cl"}));
    // World mean river water: Fe 0.67 only; Na 6.3, Cl 7.8 and NO3 1.0 are well below.
    EXPECT_EQ(ExceededRows(RecordOf("RIVER-WORLD-MEAN")), (std::vector<std::string>{"FE"}));
    const std::string river = Run(quality_Output, RecordOf("RIVER-WORLD-MEAN"));
    EXPECT_EQ(LineStarting(river, "   FE"), "   FE          .67           < .3           ");
    EXPECT_EQ(LineStarting(Run(quality_Output, RecordOf("SW-REF-S35")), "   B "),
              "   B           4.60022                      < 2.4");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(DemoOneSampleReports, IrrigationRatiosFromSodiumCalciumAndMagnesiumInMeqPerLitre) {
    // World mean river water, mg/l over weight times charge: Na 6.3 / 22.98977 = 0.274035,
    // Ca 15 / 40.078 x 2 = 0.748541, Mg 4.1 / 24.305 x 2 = 0.337379 meq/l; Ca + Mg = 1.085920.
    // SAR 0.274035 / sqrt(0.542960) = 0.3719, ESR 0.274035 / 1.085920 = 0.2524,
    // MH 0.337379 / 1.085920 x 100 = 31.07.
    const std::string river = Run(quality_Output, RecordOf("RIVER-WORLD-MEAN"));
    EXPECT_EQ(LineStarting(river, "   Sodium Adsorption"), "   Sodium Adsorption Ratio (SAR)   : 0.37");
    EXPECT_EQ(LineStarting(river, "   Exchangeable"), "   Exchangeable sodium ratio (ESR) : 0.25");
    EXPECT_EQ(LineStarting(river, "   Magnesium hazard"), "   Magnesium hazard (MH)           : 31.07");
    // Reference seawater, mg/kg x 1.02476: Na 11048.40 / 22.98977 = 480.5880, Ca 422.283 /
    // 40.078 x 2 = 21.0731, Mg 1315.505 / 24.305 x 2 = 108.2498 meq/l; Ca + Mg = 129.3229.
    // SAR 480.5880 / sqrt(64.66145) = 59.76, ESR 3.72, MH 83.71.
    const std::string seawater = Run(quality_Output, RecordOf("SW-REF-S35"));
    EXPECT_EQ(LineStarting(seawater, "   Sodium Adsorption"), "   Sodium Adsorption Ratio (SAR)   : 59.76");
    EXPECT_EQ(LineStarting(seawater, "   Exchangeable"), "   Exchangeable sodium ratio (ESR) : 3.72");
    EXPECT_EQ(LineStarting(seawater, "   Magnesium hazard"), "   Magnesium hazard (MH)           : 83.71");
}

TEST_F(DemoOneSampleReports, GeothermometersOfTheSierraNevadaSpringsFollowThePublishedEquations) {
    Chemistry().Thermometers.Init();  // the defaults a new settings file holds, all active
    struct Spring {
        const char* id;
        int quartz, chalcedony, naK, naKCa;
    };
    // Stored mg/l of the springs (mmol/l x weight): perennial SiO2 0.410 x 60.0843 = 24.6346,
    // Na 0.259 x 22.98977 = 5.95435, K 0.040 x 39.0983 = 1.56393, Ca 0.260 x 40.078 = 10.42028;
    // ephemeral SiO2 0.273 -> 16.4030, Na 0.134 -> 3.08063, K 0.028 -> 1.09475, Ca 0.078 -> 3.12608.
    // Silica as the equations take it: mmol/l x 60.08 (24.6328 and 16.4018 mg/l).
    // Quartz (Fournier 1977) 1309 / (5.19 - log SiO2) - 273.15: 1309 / 3.79848 - 273.15 = 71.46
    // and 1309 / 3.97511 - 273.15 = 56.15. Chalcedony 1032 / (4.69 - log SiO2) - 273.15: 1032 /
    // 3.29848 - 273.15 = 39.72 and 1032 / 3.47511 - 273.15 = 23.82.
    // Na/K (Fournier and Truesdell 1973) 777 / (0.70 + log(Na/K)) - 273.15: log 3.80728 = 0.58061,
    // 777 / 1.28061 - 273.15 = 333.59; log 2.81400 = 0.44933, 777 / 1.14933 - 273.15 = 402.90.
    // Na-K-Ca (Fournier and Truesdell 1973), beta 4/3 below 100 degrees: 1647 / (log(Na/K) + 4/3
    // (log(sqrt(Ca)/Na) + 2.06) + 2.47) - 273.15: log(3.22804 / 5.95435) = -0.26590, 1647 /
    // (0.58061 + 2.39213 + 2.47) - 273.15 = 29.46; log(1.76807 / 3.08063) = -0.24116, 1647 /
    // (0.44933 + 2.42512 + 2.47) - 273.15 = 35.02.
    for (const Spring& s : {Spring{"SPRING-PERENNIAL", 71, 40, 334, 29}, Spring{"SPRING-EPHEMERAL", 56, 24, 403, 35}}) {
        const int n = RecordOf(s.id);
        const std::string report = Run(Thermometer_Output, n);
        SCOPED_TRACE(s.id);
        EXPECT_EQ(NumberAt(LineStarting(report, "Quartz "), 30), s.quartz);
        EXPECT_EQ(NumberAt(LineStarting(report, "Chalcedony"), 30), s.chalcedony);
        EXPECT_EQ(LineStarting(report, "Na/K                         " + std::to_string(s.naK)),
                  "Na/K                         " + std::to_string(s.naK) + "                           Fournier 1973" +
                      std::string(12, ' '));  // blanks up to the empty range at column 85
        EXPECT_EQ(LineStarting(report, "Na-K-Ca  "),
                  "Na-K-Ca                      " + std::to_string(s.naKCa) +
                      "             Beta = 4/3     Fournier 1979            100-350");
        // Line 1 is the record's list line without its leading blanks; the springs have neither
        // depth nor temperatures.
        const std::vector<std::string> lines = LinesOf(report);
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(lines[0].rfind(s.id, 0), 0u);
        EXPECT_EQ(lines[1], "Temperature \xB0" "C:");
        EXPECT_EQ(lines[3].substr(0, 11), "THERMOMETER");
        EXPECT_EQ(lines[4], std::string(95, '-'));
    }
    // Lithium and the sulphate-water pair are not in these analyses: no row.
    const std::string report = Run(Thermometer_Output, RecordOf("SPRING-PERENNIAL"));
    EXPECT_EQ(report.find("NA/LI"), std::string::npos);
    EXPECT_EQ(report.find("Isotope SO4-H2O"), std::string::npos);
    EXPECT_TRUE(ui->messages.empty());
}

// ---- fixtures for what the demo lacks

MaskParameter Limited(int group, std::string_view name, float recLower, float recUpper, float tolUpper,
                      float fmw = -999, int charge = -999) {
    MaskParameter p = Param(group, name, fmw, charge);
    p.RecommendedLower = recLower;
    p.RecommendedUpper = recUpper;
    p.ToleratedUpper = tolUpper;
    return p;
}

constexpr float Unset = -999;

std::vector<MaskParameter> QualityTemplate() {
    std::vector<MaskParameter> t;
    for (const char* name : {"SITE", "Location", "DATE", "TIME", "GEOLOGY", "SAMPLEID"})
        t.push_back(Param(group::Header, name));
    t.push_back(Limited(group::General, "PH", 6.5f, 9.5f, Unset));
    t.push_back(Param(group::General, "COND"));
    t.push_back(Param(group::General, "T(WA)"));
    t.push_back(Param(group::General, "DEPTH"));
    t.push_back(Limited(group::Cations, "Na", Unset, 200, Unset, 22.98977f, 1));
    t.push_back(Param(group::Cations, "Ca", 40.078f, 2));
    t.push_back(Param(group::Cations, "Mg", 24.305f, 2));
    t.push_back(Limited(group::Anions, "NO3", Unset, Unset, 50, 62.0049f, 1));
    t.push_back(Param(group::Anions, "Cl", 35.453f, 1));
    return t;
}

class QualityReportCases : public testing::ChemistryFixture {
protected:
    void SetUp() override {
        ChemistryFixture::SetUp();
        OpenTemplate(QualityTemplate());
    }
    std::string Report(int n) { return RunReport(quality_Output, n, tmp.file("UNTITLED.TXT")); }

    ScopedLocale locale{LocaleSettings{}};
    testing::ScopedTextScreens screens;
};

TEST_F(QualityReportCases, ALimitTableOfCases) {
    struct Case {
        const char* what;
        std::map<std::string, testing::Stored> values;
        const char* row;  // the table's row, or nullptr for none
    };
    const Case cases[] = {
        {"inside both limits", {{"PH", {7.2f}}}, nullptr},
        {"at the upper limit", {{"PH", {9.5f}}}, "   PH          9.5            6.5- 9.5      "},
        {"at the lower limit", {{"PH", {6.5f}}}, "   PH          6.5            6.5- 9.5      "},
        {"below the lower limit", {{"PH", {4}}}, "   PH          4              6.5- 9.5      "},
        {"upper limit alone", {{"Na", {250}}}, "   Na          250           < 200          "},
        {"tolerated limit alone", {{"NO3", {50}}}, "   NO3         50                           < 50"},
        {"tolerated limit, inside", {{"NO3", {12}}}, nullptr},
        {"missing value", {}, nullptr},
        {"no limit set", {{"Cl", {19000}}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string report = Report(AddSample(c.values));
        const std::vector<std::string> lines = LinesOf(report);
        std::size_t dashes = 0;
        while (dashes < lines.size() && lines[dashes].rfind("   ---", 0) != 0) ++dashes;
        ASSERT_LT(dashes + 1, lines.size());
        EXPECT_EQ(lines[dashes - 1], "   Element    Measured       Recommended    Maximum");
        if (c.row) {
            EXPECT_EQ(lines[dashes + 1], c.row);
            EXPECT_EQ(lines[dashes + 2], "");
        } else {
            EXPECT_EQ(lines[dashes + 1], "");
        }
    }
}

TEST_F(QualityReportCases, ConductivityTakesTheClassWhoseLowerBoundItReaches) {
    struct Case {
        float conductivity;
        const char* line;
    };
    const Case cases[] = {
        {249.9f, "   Conductivity =  249.9 uS   (group C1: Low salinity water)"},
        {250, "   Conductivity =  250 uS   (group C2: Medium salinity water)"},
        {749, "   Conductivity =  749 uS   (group C2: Medium salinity water)"},
        {750, "   Conductivity =  750 uS   (group C3: High salinity water)"},
        {2249, "   Conductivity =  2249 uS   (group C3: High salinity water)"},
        {2250, "   Conductivity =  2250 uS   (group C4: Very high salinity water)"},
        {2251, "   Conductivity =  2251 uS   (group C4: Very high salinity water)"},
    };
    for (const Case& c : cases) {
        const std::string report = Report(AddSample({{"COND", {c.conductivity}}}));
        EXPECT_EQ(LineStarting(report, "   Conductivity"), c.line);
    }
    // Without conductivity, sodium, calcium or magnesium, "Irrigation water:" ends the report.
    const std::string bare = Report(AddSample({{"PH", {7}}}));
    EXPECT_EQ(bare.substr(bare.find("   Irrigation water:")), "   Irrigation water:\n");
}

TEST_F(QualityReportCases, AWaterWithoutSodiumShowsItsMagnesiumHazardAlone) {
    const testing::CsvTable table =
        testing::ReadCsv(std::filesystem::path(TEMBREL_SHARED_DATA_DIR) / "samples/data_Liu_et_al_2021.csv");
    // Row 43 of the file (well W15, 2004): Ca 65.2 and Mg 9.27 mg/l, no Na. Ca 65.2 / 40.078 x 2 =
    // 3.253655, Mg 9.27 / 24.305 x 2 = 0.762806 meq/l: MH = 0.762806 / 4.016461 x 100 = 18.99.
    const int n = AddSample(testing::IonsOf(table, 42, {{"Ca", "Ca"}, {"Mg", "Mg"}, {"Na", "Na"}}));
    const std::string report = Report(n);
    EXPECT_EQ(report.substr(report.find("   Irrigation water:")),
              "   Irrigation water:\n"
              "   Magnesium hazard (MH)           : 18.99\n");
}

// 18O, 2H and 34S with a sample of each kind the isotope report meets.
std::vector<MaskParameter> IsotopeTemplate() {
    std::vector<MaskParameter> t;
    for (const char* name : {"SITE", "Location", "DATE", "TIME", "GEOLOGY", "SAMPLEID"})
        t.push_back(Param(group::Header, name));
    t.push_back(Param(group::General, "T(WA)"));
    t.push_back(Param(group::Varia, "18O"));
    t.push_back(Param(group::Varia, "2H"));
    t.push_back(Param(group::Varia, "34S"));
    return t;
}

class IsotopeReportCases : public testing::ChemistryFixture {
protected:
    void SetUp() override {
        ChemistryFixture::SetUp();
        OpenTemplate(IsotopeTemplate());
        // The isotope settings of a new settings file.
        IsotopeSettings& s = Settings().CurrentIsotopeSettings;
        s.AreaName.Set("NE Jura/Black Forest");
        s.MWLa = 8.2f, s.MWLb = 10.8f, s.OAlta = -526.32f, s.OAltb = -4526.0f, s.OTempa = 2.63f, s.OTempb = 33.16f;
        s.DAlta = -64.19f, s.DAltb = -3832.8f, s.DTempa = 0.3207f, s.DTempb = 29.7f;
    }
    int Sample(const char* id, const std::map<std::string, testing::Stored>& values) {
        const int n = AddSample(values);
        SampleHeader h;
        EXPECT_TRUE(GetHeader(n, h));
        h.SAMPLEID = id;
        h.Location = "Black Forest";
        h.SITE = "Spring above Todtnau";
        h.GEOLOGY = "Gneiss";
        h.WTYPE = "Ca-HCO3";
        EXPECT_TRUE(SaveHeader(n, h));
        return n;
    }
    std::string Report(int n) { return RunReport(Isotope_Output, n, tmp.file("UNTITLED.TXT")); }

    ScopedLocale locale{LocaleSettings{}};
    testing::ScopedTextScreens screens;
};

TEST_F(IsotopeReportCases, GoldenTextOfASampleWithEveryIsotope) {
    // 18O -10.0, 2H -71.2, 34S 21.4 (per mil). By hand, with the default coefficients:
    //   excess deuterium -71.2 - 8.2 x -10.0 - 10.8 = 0.0;
    //   height from 18O  -526.32 x -10.0 - 4526 = 737.2 -> 737 m;
    //   height from 2H   -64.19 x -71.2 - 3832.8 = 737.53 -> 738 m;
    //   temperature from 18O  2.63 x -10.0 + 33.16 = 6.86 -> 7 degrees C;
    //   temperature from 2H   0.3207 x -71.2 + 29.7 = 6.867 -> 7 degrees C.
    const int n = Sample("TODTNAU-1", {{"18O", {-10.0f}}, {"2H", {-71.2f}}, {"34S", {21.4f}}});
    const std::string report = Report(n);
    EXPECT_EQ(LineStarting(report, "   Excess"), "   Excess deuterium (Deuterium - 8.2*18O): 0.0");
    EXPECT_EQ(LineStarting(report, "   Infiltration Heigth (18O)"),
              "   Infiltration Heigth (18O)       737 = -526.32 * 18O + -4526");
    EXPECT_EQ(LineStarting(report, "   Infiltration Heigth (D)"),
              "   Infiltration Heigth (D)         738 = -64.19 * D + -3832.8");
    EXPECT_EQ(LineStarting(report, "   Infiltration Temperature (18O)"),
              "   Infiltration Temperature (18O)  7 = 2.63 * 18O + 33.16");
    EXPECT_EQ(LineStarting(report, "   Infiltration Temperature (D)"),
              "   Infiltration Temperature (D)    7 = .3207 * D + 29.7");
    EXPECT_TRUE(testing::MatchesGoldenFile(tmp.read("UNTITLED.TXT"), "isotope_report.txt", tmp));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(IsotopeReportCases, MissingIsotopesKeepTheirEmptyLines) {
    auto afterHeader = [](const std::string& report) { return report.substr(report.find("   Watertype")); };
    // 18O alone: an empty line in place of 2H, no excess; -526.32 x -9 - 4526 = 210.88 -> 211 m,
    // 2.63 x -9 + 33.16 = 9.49 -> 9 degrees C.
    EXPECT_EQ(afterHeader(Report(Sample("O18-ONLY", {{"18O", {-9.0f}}}))),
              "   Watertype                : Ca-HCO3             \n"
              "\n"
              "   18O(SMOW) = -9.00 \n"
              "\n"
              "\n"
              "   Infiltration Heigth (18O)       211 = -526.32 * 18O + -4526\n"
              "   Infiltration Temperature (18O)  9 = 2.63 * 18O + 33.16\n"
              "   (Coefficients valid for: NE Jura/Black Forest)\n");
    // Neither: the empty line of the header, the one in place of 2H and the one before the
    // infiltration lines.
    EXPECT_EQ(afterHeader(Report(Sample("NONE", {{"T(WA)", {9}}}))),
              "   Watertype                : Ca-HCO3             \n\n\n\n");
    // A negative whole number takes its minus sign in place of the blank: -526.32 x 2 - 4526 =
    // -5578.64 -> -5579 m.
    EXPECT_EQ(LineStarting(Report(Sample("ENRICHED", {{"18O", {2.0f}}})), "   Infiltration Heigth (18O)"),
              "   Infiltration Heigth (18O)      -5579 = -526.32 * 18O + -4526");
}

TEST_F(IsotopeReportCases, CoefficientsThatAreNotNumbersLeaveTheirLinesOut) {
    IsotopeSettings& s = Settings().CurrentIsotopeSettings;
    s.OAlta = std::nanf("");
    s.MWLb = std::numeric_limits<float>::infinity();
    const std::string report = Report(Sample("TODTNAU-1", {{"18O", {-10.0f}}, {"2H", {-71.2f}}}));
    EXPECT_EQ(report.find("Excess"), std::string::npos);
    EXPECT_EQ(report.find("Heigth (18O)"), std::string::npos);
    EXPECT_NE(report.find("Heigth (D)"), std::string::npos);
    EXPECT_EQ(report.find("nan"), std::string::npos);
    EXPECT_EQ(report.find("inf"), std::string::npos);
}

}  // namespace
}  // namespace tembrel
