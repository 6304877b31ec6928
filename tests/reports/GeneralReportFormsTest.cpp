// The three forms of the general report on one small sample that has every section (gradient,
// ion sums, hardness, major ions, ratios, gases with helium, minerals with silica): the bytes of
// the text report and of its appended form against kept copies, and the rows of the entry
// screen's grid. Then what the forms do with a sample that lacks sections, another locale, a
// record the file cuts short, and the window they write into.
#include <gtest/gtest.h>

#include <chrono>

#include "ChemistryTestSupport.h"
#include "GoldenFile.h"
#include "ReportTestSupport.h"
#include "TextWindowTestSupport.h"
#include "base/DateText.h"
#include "base/LocaleSettings.h"
#include "base/NumberText.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/SettingsRecords.h"
#include "reports/CalculatedValuesGrid.h"
#include "reports/GeneralOutput.h"
#include "reports/GeneralReport.h"

namespace tembrel {
namespace {

using testing::LineStarting;
using testing::Labelled;
using testing::Param;

// A thermal spring's template: the header, temperature, depth and dissolved solids, the major
// ions with bromide, silica and eight dissolved gases.
std::vector<MaskParameter> SpringTemplate() {
    std::vector<MaskParameter> t;
    for (const char* name : {"SITE", "Location", "DATE", "TIME", "GEOLOGY", "LITHOLOGY", "REFERENCE", "PROJECT", "SAMPLEID"})
        t.push_back(Param(group::Header, name));
    t.push_back(Labelled(group::General, "PH", "pH"));
    t.push_back(Labelled(group::General, "T(WA)", "Water temperature"));
    t.push_back(Labelled(group::General, "DEPTH", "Depth"));
    t.push_back(Labelled(group::General, "TDS", "Dissolved solids"));
    t.push_back(Labelled(group::Cations, "Na", "Sodium", 22.98977f, 1));
    t.push_back(Labelled(group::Cations, "K", "Potassium", 39.0983f, 1));
    t.push_back(Labelled(group::Cations, "Ca", "Calcium", 40.078f, 2));
    t.push_back(Labelled(group::Cations, "Mg", "Mg", 24.305f, 2));
    t.push_back(Labelled(group::Anions, "Cl", "Chloride", 35.453f, 1));
    t.push_back(Labelled(group::Anions, "SO4", "Sulfate", 96.0626f, 2));
    t.push_back(Labelled(group::Anions, "HCO3", "HCO3", 61.0168f, 1));
    t.push_back(Labelled(group::Anions, "CO3", "CO3", 60.0089f, 2));
    t.push_back(Labelled(group::Anions, "BR", "Br", 79.904f, 1));
    t.push_back(Labelled(group::Uncharged, "SIO2", "Silica", 60.0843f));
    t.push_back(Labelled(group::Uncharged, "O2", "Oxygen", 31.9988f));
    t.push_back(Labelled(group::Uncharged, "CO2", "CO2", 44.0095f));
    t.push_back(Labelled(group::Uncharged, "N2", "N2", 28.0134f));
    t.push_back(Labelled(group::Uncharged, "AR", "Ar", 39.948f));
    t.push_back(Labelled(group::Uncharged, "HE", "He", 4.0026f));
    t.push_back(Labelled(group::Uncharged, "H2", "H2", 2.01588f));
    t.push_back(Labelled(group::Uncharged, "CH4", "CH4", 16.0425f));
    t.push_back(Labelled(group::Uncharged, "H2S", "H2S", 34.0809f));
    return t;
}

class GeneralReportForms : public testing::ChemistryFixture {
protected:
    void SetUp() override {
        ChemistryFixture::SetUp();
        OpenTemplate(SpringTemplate());
        Settings().CurrentGradient.SurfaceTemperature = 10;
        spring = AddSample({{"PH", {7.4f}},    {"T(WA)", {25}},   {"DEPTH", {350}},   {"TDS", {780}},
                            {"Na", {120}},     {"K", {8.5f}},     {"Ca", {110}},      {"Mg", {18.2f}},
                            {"Cl", {220}},     {"SO4", {96}},     {"HCO3", {244}},    {"CO3", {6}},
                            {"BR", {0.52f}},   {"SIO2", {28.4f}}, {"O2", {2.1f}},     {"CO2", {35.2f}},
                            {"N2", {16.8f}},   {"AR", {0.61f}},   {"HE", {0.012f}},   {"H2", {0.004f}},
                            {"CH4", {0.35f}},  {"H2S", {0.08f}}});
        SampleHeader h;
        ASSERT_TRUE(GetHeader(spring, h));
        h.SAMPLEID = "TS-7";
        h.Location = "Valley of springs";
        h.SITE = "Thermal spring 7";
        h.DATE = DayNumber(std::chrono::year{2019} / 3 / 14) + 0.4375;
        h.GEOLOGY = "Limestone";
        ASSERT_TRUE(SaveHeader(spring, h));
    }
    std::string Report(int n, int mode) {
        const int w = NewTextScreen();
        General_Output(n, mode, tmp.file("UNTITLED.TXT"));
        return TextWindow(w) ? TextWindow(w)->Text() : std::string();
    }
    static CellTable Grid(int n) {
        CellTable grid;
        grid.Resize(40, 8);
        FillCalculatedValues(n, grid);
        return grid;
    }

    ScopedLocale locale{LocaleSettings{}};
    testing::ScopedTextScreens screens;
    int spring = 0;
};

TEST_F(GeneralReportForms, GoldenTextsOfTheReportAndItsAppendedForm) {
    Report(spring, general_mode::OwnWindow);
    EXPECT_TRUE(testing::MatchesGoldenFile(tmp.read("UNTITLED.TXT"), "general_report.txt", tmp));
    Report(spring, general_mode::Appended);
    EXPECT_TRUE(testing::MatchesGoldenFile(tmp.read("UNTITLED.TXT"), "general_report_appended.txt", tmp));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GeneralReportForms, TheGridFillsFiftyRowsWithoutAMessage) {
    // The labels of every row, the order of the entry screen's layout; "" a blank row.
    const char* labels[] = {
        "Watertype", "Geothermal gradient (T0 = 10.0 \xB0" "C)", "Sum of Anions (meq/l)", "Sum of Cations (meq/l)",
        "Balance", "Measured TDS(mg/l)    ", "Calculated TDS (mg/l)     ", "", "Hardness", "Total hardness",
        "Permanent hardness", "Temporary hardness", "Alkalinity", "", "Major ion composition", "Sodium", "Potassium",
        "Calcium", "Mg", "Chloride", "Sulfate", "HCO3", "", "Ratios", "", "Calcium/Mg", "Calcium/Sulfate",
        "Sodium/Chloride", "Chloride/Br", "", "Gas composition", "", "O2", "CO2", "N2", "Ar", "He", "H2", "CH4", "H2S",
        "N2/Ar", "", "Dissolved Minerals", "Sylvite (KCl)", "Halite (NaCl)", "Anhydrite (CaSO4)",
        "Dolomite (CaMg(CO3)2)", "Carbonate (CaCo3)", "SiO2 as Quartz", "or Feldspar (NaAlSi3O8)"};
    const CellTable grid = Grid(spring);
    ASSERT_EQ(grid.Rows(), 50);
    for (int r = 0; r < 50; ++r) EXPECT_EQ(grid.Get(r, 0), labels[r]) << "row " << r;
    EXPECT_TRUE(ui->messages.empty());
    // Where the grid differs from the text: two decimals for the sums, one for the balance.
    EXPECT_EQ(grid.Get(1, 1), "42.9 \xB0" "C/km");  // (25 - 10) / 350 x 1000
    EXPECT_EQ(grid.Get(4, 1).substr(grid.Get(4, 1).size() - 1), "%");
    EXPECT_EQ(grid.Get(24, 3), "mg/l");
    EXPECT_EQ(grid.Get(23, 3), "Comp. to Seawater");
    EXPECT_EQ(grid.Get(30, 4), "Air saturated water (25.0\xB0" "C, p=1 bar)");
    // At 25 degrees C: 14.60307 - 0.4021469 x 25 + 0.00768703 x 625 - 0.0000692575 x 15625 =
    // 14.60307 - 10.05367 + 4.80439 - 1.08215 = 8.27164 mg/l, 8.27164 / 31.9988 = 0.2585 mmol/l.
    EXPECT_EQ(grid.Get(32, 4), "8.272");
    EXPECT_EQ(grid.Get(32, 5), "0.258");
    // Silica 28.4 / 60.0843 = 0.47267 mmol/l as quartz (x 60 = 28.36 mg/l), a third of it as
    // albite: 0.157557 mmol/l x 262 = 41.280 mg/l.
    EXPECT_EQ(grid.Get(48, 2), "0.473 ");
    EXPECT_EQ(grid.Get(49, 1), "41.28 ");
}

TEST_F(GeneralReportForms, HeliumIsLeftOutOfTheGasTotalAndOxygenSaturationEndsAtFortyDegrees) {
    const std::string report = Report(spring, general_mode::OwnWindow);
    // Total without helium, mmol/l: O2 2.1 / 31.9988 = 0.06563, CO2 35.2 / 44.0095 = 0.79983,
    // N2 16.8 / 28.0134 = 0.59971, Ar 0.61 / 39.948 = 0.01527, H2 0.004 / 2.01588 = 0.00198,
    // CH4 0.35 / 16.0425 = 0.02182, H2S 0.08 / 34.0809 = 0.00235: 1.50659. Helium 0.012 /
    // 4.0026 = 0.002998, written 0.003: 0.003 / 1.50659 x 100 = 0.199 %.
    EXPECT_EQ(LineStarting(report, "   He"), "   He      0.012        0.003       0.199");
    EXPECT_EQ(LineStarting(report, "   O2").substr(48), "8.272     0.258");

    ValueSlot hot{0, 62};
    ASSERT_TRUE(SaveElement(spring, Parindex(std::string_view("T(WA)")), 1, hot));
    const std::string hotReport = Report(spring, general_mode::OwnWindow);
    // Above 40 degrees C the fitted curve leaves the measured solubility: the row ends after its share.
    EXPECT_EQ(LineStarting(hotReport, "   O2"), "   O2      2.1          0.066       4.356");
    EXPECT_EQ(LineStarting(hotReport, "   N2").substr(48), "18.2      0.65");
    EXPECT_EQ(Grid(spring).Get(32, 4), "");
}

TEST_F(GeneralReportForms, IonLabelsEndOneBlankBeforeTheirValues) {
    // The template editor sets no length on a label; a long one is cut to its column.
    Database().Parameters[static_cast<std::size_t>(Parindex(std::string_view("Na")))].Label =
        "Sodium, dissolved (0.45 um filtered, ICP-OES, laboratory B)";
    const std::string report = Report(spring, general_mode::OwnWindow);
    struct Row {
        const char* start;  // the line up to column 12, where the mg/l stand
        double mg;
    };
    const Row rows[] = {{"   Mg      ", 18.2}, {"   Calcium ", 110}, {"   Chlorid ", 220}, {"   Potassi ", 8.5},
                        {"   Sodium, ", 120}};
    for (const Row& row : rows) {
        const std::string line = LineStarting(report, row.start);
        ASSERT_FALSE(line.empty()) << row.start << " in\n" << report;
        EXPECT_NEAR(testing::NumberAt(line, 12), row.mg, 1e-3) << line;
        EXPECT_NE(line[11], ' ') << line;
    }
}

TEST_F(GeneralReportForms, GasSharesAddUpToOneHundredWithinTheirRounding) {
    // Amounts whose mmol/l round far from themselves: O2 0.15 mg/l is 0.0046877 mmol/l, written
    // 0.005 (a share of 106.7 % when taken from what is written); H2 0.001 mg/l is 0.000496.
    struct Case {
        const char* what;
        std::map<std::string, testing::Stored> gases;
    };
    const Case cases[] = {
        {"a lone gas", {{"O2", {0.15f}}}},
        {"four gases and helium", {{"O2", {0.15f}}, {"H2", {0.001f}}, {"CH4", {0.07f}}, {"H2S", {0.15f}}, {"HE", {0.02f}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int n = AddSample(c.gases);
        const std::string report = Report(n, general_mode::OwnWindow);
        const CellTable grid = Grid(n);
        double reported = 0, gridded = 0;
        int rows = 0;
        for (int r = 0; r < grid.Rows(); ++r) {
            const std::string label(grid.Get(r, 0));
            if (!c.gases.count(label)) continue;  // helium's label "He" is not its name
            reported += testing::NumberAt(LineStarting(report, "   " + label + " "), 37);
            gridded += Val(grid.Get(r, 3));
            ++rows;
        }
        ASSERT_EQ(rows, static_cast<int>(c.gases.size() - c.gases.count("HE")));
        // Each share is rounded to three decimals at most.
        EXPECT_NEAR(reported, 100, 0.0005 * rows) << report;
        EXPECT_NEAR(gridded, 100, 0.0005 * rows);
    }
}

TEST_F(GeneralReportForms, UnderACommaLocaleTheSharesAreThoseUnderAPoint) {
    auto withPoints = [](std::string text) {
        for (char& c : text)
            if (c == ',') c = '.';
        return text;
    };
    const std::string point = withPoints(Report(spring, general_mode::OwnWindow));
    ScopedLocale comma{LocaleSettings{',', DateOrder::DMY, '.', {}}};
    const std::string commaReport = withPoints(Report(spring, general_mode::OwnWindow));
    // The date's separator differs; every number, shares included, is the same.
    EXPECT_EQ(LineStarting(commaReport, "   Sodium"), LineStarting(point, "   Sodium"));
    EXPECT_EQ(commaReport.substr(commaReport.find("   Sum of")), point.substr(point.find("   Sum of")));
}

TEST_F(GeneralReportForms, ASampleWithOnlyGasesHasTheGasSectionAfterItsOpening) {
    const int gases = AddSample({{"N2", {14}}, {"AR", {0.5f}}, {"HE", {0.02f}}});
    const std::string report = Report(gases, general_mode::Appended);
    EXPECT_EQ(report.substr(0, report.find("   Gas composition")), "   Calculated values:\n\n\n");
    EXPECT_EQ(report.find("Sum of"), std::string::npos);
    EXPECT_EQ(report.find("Dissolved Minerals"), std::string::npos);
    const CellTable grid = Grid(gases);
    EXPECT_EQ(grid.Get(2, 0), "Gas composition");
    EXPECT_EQ(grid.Get(6, 0), "He");
    EXPECT_EQ(grid.Get(7, 0), "N2/Ar");
    EXPECT_EQ(grid.Get(8, 0), "");
    // A sample whose only gas is helium has no gas total, so no gas section.
    const int helium = AddSample({{"HE", {0.02f}}});
    EXPECT_EQ(Report(helium, general_mode::OwnWindow).find("Gas composition"), std::string::npos);
}

TEST_F(GeneralReportForms, MineralsFollowTheOrderOfAssignment) {
    // Ca 2, SO4 1 and Mg 0.5 mmol/l: anhydrite 1 mmol/l (136.2 mg/l), dolomite 0.5 (92.05 mg/l),
    // carbonate the remaining 0.5 (50.05 mg/l), written carbonate, dolomite, anhydrite.
    const int n = AddSample({{"Ca", {2 * 40.078f}}, {"SO4", {96.0626f}}, {"Mg", {0.5f * 24.305f}}});
    const std::string report = Report(n, general_mode::OwnWindow);
    const std::string minerals = report.substr(report.find("   Dissolved Minerals"));
    EXPECT_EQ(minerals,
              "   Dissolved Minerals:       mg/l      mmol/l\n"
              "   ----------------------------------------------------\n"
              "   Carbonate (CaCo3)    :    50.05     0.5\n"
              "   Dolomite (CaMg(CO3)2):    92.05     0.5 \n"
              "   Anhydrite (CaSO4)    :    136.2     1.0 \n");
}

TEST_F(GeneralReportForms, ARecordTheFileCutsShortGivesOneMessageAndNoReport) {
    const std::string bytes = tmp.read("SAMPLES.QX3");
    tmp.write("SAMPLES.QX3", bytes + bytes.substr(0, 100));  // a second record cut short, same file
    const int w = NewTextScreen();
    TextWindow(w)->ReplaceText("before\n");
    General_Output(2, general_mode::OwnWindow, tmp.file("UNTITLED.TXT"));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Error in Sub General Output: record 2 cannot be read");
    EXPECT_EQ(TextWindow(w)->Text(), "before\n");
    CellTable grid = Grid(2);
    EXPECT_EQ(grid.Get(0, 0), "");
}

TEST_F(GeneralReportForms, ModesAppendReplaceOrWriteNothing) {
    const int listing = NewTextScreen();
    TextWindow(listing)->ReplaceText("the listing\n");
    General_Output(spring, general_mode::Appended, tmp.file("UNTITLED.TXT"));
    const std::string appended = TextWindow(listing)->Text();
    EXPECT_EQ(appended.rfind("the listing\n   Calculated values:\n\n", 0), 0u);
    EXPECT_EQ(appended.find("SampleID"), std::string::npos);
    for (int mode : {general_mode::CalculatedValues, 3, -1}) {
        General_Output(spring, mode, tmp.file("UNTITLED.TXT"));
        EXPECT_EQ(TextWindow(listing)->Text(), appended) << mode;
    }
    General_Output(spring, general_mode::OwnWindow, tmp.file("UNTITLED.TXT"));
    EXPECT_EQ(TextWindow(listing)->Text().rfind("\n   SampleID                 : TS-7", 0), 0u);
}

}  // namespace
}  // namespace tembrel
