#include <gtest/gtest.h>

#include <cmath>

#include "ReportTestSupport.h"
#include "ProgramTables.h"
#include "SampleDatabases.h"
#include "base/ByteCodec.h"
#include "chemistry/WellKnownCodes.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "records/ListBox.h"
#include "records/RecordList.h"
#include "records/TextWindows.h"
#include "reports/StatInputForm.h"
#include "reports/StatisticsReport.h"

namespace tembrel {
namespace {

using testing::LineStarting;
using testing::LinesOf;
using testing::NumberAt;

// The report's columns: label 1, minimum 15, maximum 25, mean 35, standard deviation 45,
// coefficient 55, Var% 65, count 75.
struct StatRow {
    double min, max, mean, sd, coefficient, range, count;
};

StatRow RowOf(const std::string& line) {
    return {NumberAt(line, 15), NumberAt(line, 25), NumberAt(line, 35), NumberAt(line, 45),
            NumberAt(line, 55), NumberAt(line, 65), NumberAt(line, 75)};
}

// The demo database with a few of its samples given values of the test's own, selected alone.
class StatisticsReport : public testing::DemoReportTest {
protected:
    void SetUp() override {
        DemoReportTest::SetUp();
        a = RecordOf("SW-REF-S35");
        b = RecordOf("RIVER-WORLD-MEAN");
        c = RecordOf("SPRING-PERENNIAL");
    }

    // Only these records' lines are selected.
    static void SelectOnly(std::initializer_list<int> records) {
        for (char& s : ListBox().Selected) s = 0;
        for (int n : records) ListBox().Selected[static_cast<std::size_t>(LineOfRecord(n))] = 1;
    }
    // The values of one parameter in records a, b and c (-999: missing).
    void Values(const char* name, float va, float vb, float vc) {
        Store(a, name, va);
        Store(b, name, vb);
        Store(c, name, vc);
    }

    std::string Run(bool correlation, const std::string& list, bool saveAverage = false, int unit = 1) {
        const int w = NewTextScreen();
        EXPECT_NE(w, 0);
        const StatRequest request{list, unit, true, saveAverage};
        if (correlation) CorrelationOutput(request, w, ScratchPath());
        else StatOutput(request, w, ScratchPath());
        return TextWindow(w) ? TextWindow(w)->Text() : std::string();
    }

    std::string DatabaseBytes() const { return testing::ReadFileBytes(Database().DatabasePath); }

    int a = 0, b = 0, c = 0;
};

TEST(FormatBySize, BoundariesAroundTenthOneAndThousand) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.05, "5.0E-2"},   {-0.05, "-5.0E-2"}, {0.0999, "1.0E-1"}, {0.1, "0.1"},      {0.1001, "0.1"},
        {0.85, "0.85"},     {1, "1.0"},         {1.005, "1.01"},    {12.5, "12.5"},    {1000, "1000.0"},
        {1000.5, "1.0E+3"}, {2500, "2.5E+3"},   {0, "0.0"},         {-0.85, "-0.85"},  {-2500, "-2.5E+3"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatBySize(c.value), c.text) << c.value;
}

TEST_F(StatisticsReport, RowsAndLayout) {
    SelectOnly({a, b, c});
    Values("Na", 10, 20, -5);     // the negative sodium is left out: 10 and 20
    Values("T(WA)", -2, 4, -999);  // a negative temperature counts: -2 and 4
    Values("PH", 7, 9, -999);
    Values("B", 0.5f, -999, -999);  // one value
    Values("SIO2", 3, -999, -999);  // one value: the message is not shown twice
    const std::string text = Run(false, "Na, T(WA), PH, B, SIO2");
    const std::vector<std::string> lines = LinesOf(text);
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[0], "3 samples, concentrations in mg/l");
    EXPECT_EQ(lines[1], std::string(80, '-'));
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], std::string(14, ' ') + "Min       Max       Average   St. Dev.  Dev. Coeff"
                                              "Var%      Sample No");
    // Na: mean 15, sd = sqrt(((10-15)^2 + (20-15)^2) / 1) = 7.0711, coefficient 7.0711 / 15 x 100 =
    // 47.14, Var% = 100 - 10 / 20 x 100 = 50; minimum, maximum and mean through "0.###", which
    // writes the decimal point of a whole number.
    EXPECT_EQ(lines[4], "Na            10.       20.       15.       7.071     47.14     50.0      2");
    // T(WA) "0.0": mean 1, sd = sqrt(9 + 9) = 4.243, coefficient 424.26, Var% 100 - (-2 / 4) x 100 = 150.
    EXPECT_EQ(lines[5], "T(WA)         -2.0      4.0       1.0       4.243     424.264   150.0     2");
    // PH through activities: mean -log10((1E-7 + 1E-9) / 2) = 7.2967; minimum 7, maximum 9;
    // sd of the activities sqrt(2 x 4.95E-8^2) = 7.0004E-8, carried back 7.155; coefficient
    // 7.155 / 7.2967 x 100 = 98.06; Var% 100 - 7 / 9 x 100 = 22.
    const StatRow ph = RowOf(lines[6]);
    EXPECT_NEAR(ph.mean, 7.30, 1e-9);  // "0.00"
    EXPECT_NEAR(ph.min, 7, 1e-9);
    EXPECT_NEAR(ph.max, 9, 1e-9);
    EXPECT_NEAR(ph.sd, 7.155, 1e-9);
    EXPECT_NEAR(ph.coefficient, 98.056, 1e-9);
    EXPECT_NEAR(ph.range, 22, 1e-9);
    // One value: zeros and the count.
    EXPECT_EQ(lines[7], "B             0.        0.        0.        0.0       0.0       0.0       1");
    EXPECT_NEAR(RowOf(lines[8]).count, 1, 0);
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"Statistic functions require more than 1 value"});
    EXPECT_EQ(testing::ReadFileBytes(ScratchPath()).substr(0, 35), "3 samples, concentrations in mg/l\r\n");
    EXPECT_EQ(TextWindow(1)->Caption(), "Statistics...");
}

TEST_F(StatisticsReport, CorrelationTables) {
    SelectOnly({a, b, c});
    Values("Na", 1, 2, 3);
    Values("Cl", 2, 4, 7);
    Values("K", 5, 5, 5);            // constant: its cells are 0, and one message for both
    Values("SIO2", 1, -999, -999);   // SIO2 and CO2 never meet in one record
    Values("CO2", -999, 1, -999);
    const std::string text = Run(true, "Na, Cl, K, SIO2, CO2");
    const std::vector<std::string> lines = LinesOf(text);
    ASSERT_EQ(lines.size(), 1u + 4 * 8);
    EXPECT_EQ(lines[0], "Concentrations in mg/l");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Correlation coefficient:");
    EXPECT_EQ(lines[3], "       Na      Cl      K       SIO2    CO2");
    // Na-Cl: x 1, 2, 3 and y 2, 4, 7: sxx = 2, syy = 12.667, sxy = 5; b = 2.5, a = 4.333 - 2.5 x 2 =
    // -0.667, r = 5 / sqrt(2 x 12.667) = 0.9934. The diagonal: 1, 0, 1 and the 3 records.
    EXPECT_EQ(lines[4], "Na     1.0     0.993   0.0     0.0     0.0");
    EXPECT_EQ(lines[5], "Cl             1.0     0.0     0.0     0.0");
    EXPECT_EQ(lines[7], "SIO2                           1.0     0.0");
    EXPECT_EQ(lines[10], "y axis intersection:");
    EXPECT_EQ(lines[12], "Na     0.0     -0.667  0.0     0.0     0.0");
    EXPECT_EQ(lines[20], "Na     1.0     2.5     0.0     0.0     0.0");
    EXPECT_EQ(lines[26], "Number of datapoints for regression:");
    EXPECT_EQ(lines[28], "Na     3.0     3.0     0.0     0.0     0.0");
    EXPECT_EQ(lines[31], "SIO2                           3.0     0.0");
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"Error in function LinearRegression: Division by zero"});
    EXPECT_EQ(TextWindow(1)->Caption(), "Correlation...");
}

TEST_F(StatisticsReport, AverageRecordHoldsTheMeansShown) {
    // The three demo analyses with a pH.
    SelectOnly({RecordOf("SW-NORDSTROM-1979"), RecordOf("SPRING-EPHEMERAL"), c});
    const int before = RecordCount();
    const std::string text = Run(false, "Na, Ca, Mg, Cl, SO4, HCO3, PH", true);
    ASSERT_EQ(RecordCount(), before + 1);
    const int n = before + 1;
    SampleHeader h;
    ASSERT_TRUE(GetHeader(n, h));
    EXPECT_EQ(TrimBlanks(h.Location.view()), "# Stat");
    EXPECT_EQ(h.Status, 0);
    EXPECT_EQ(h.DBINDEX, n);
    EXPECT_EQ(Records().RecordTable[n].ListState, list_state::Selected);
    EXPECT_NE(LineOfRecord(n), 0);
    for (const char* name : {"Na", "Ca", "Mg", "Cl", "SO4", "HCO3", "PH"}) {
        const std::string row = LineStarting(text, name == std::string("PH") ? "PH" : std::string(name) + " ");
        ASSERT_FALSE(row.empty()) << name;
        // The mean as the report shows it, through the display format ("0.###", pH "0.00").
        EXPECT_NEAR(Element(n, Code(name)), NumberAt(row, 35), name == std::string("PH") ? 0.005 : 0.0005) << name;
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(StatisticsReport, AverageInMeqPerLitreIsStoredInMgPerLitre) {
    SelectOnly({a, b});
    const double na = (CodeValue(a, Code("Na")) + CodeValue(b, Code("Na"))) / 2;  // mg/l
    Run(false, "Na", true, 3);
    // Stored back in mg/l: the mean in meq/l times 22.99 / 1.
    EXPECT_NEAR(Element(RecordCount(), Code("Na")), na, na * 1e-5);
}

TEST_F(StatisticsReport, FailuresLeaveTheDatabaseAsItWas) {
    const std::string bytes = DatabaseBytes();
    SelectOnly({a});
    Run(false, "Na, Cl", true);
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"Only one record active"});
    SelectOnly({a, b});
    ui->messages.clear();
    const std::string text = Run(false, "Na, NOSUCH", true);
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"Paramters not valid"});
    EXPECT_EQ(text, "");
    EXPECT_EQ(DatabaseBytes(), bytes);

    ui->messages.clear();
    MakeDatabaseReadOnly("a test");
    const std::string report = Run(false, "Na, Cl", true);
    EXPECT_NE(LineStarting(report, "Na "), "");
    EXPECT_EQ(ui->texts(), std::vector<std::string>{
                               "The average values were not stored as a record: the database cannot take a new record."});
    EXPECT_EQ(DatabaseBytes(), bytes);
}

TEST_F(StatisticsReport, ParameterWithoutUsableValueInTheUnitGivesZeros) {
    SelectOnly({a, b});
    // Silica has no charge, so it has no value in meq/l.
    const std::string text = Run(false, "SIO2", false, 3);
    EXPECT_EQ(LineStarting(text, "SIO2"), "SIO2          0.        0.        0.        0.0       0.0       0.0       0");
}

// The dialog's rules.
TEST_F(StatisticsReport, TypedListSurvivesActivationAndModeChangeRefills) {
    Settings().CurrentDefaultLists.StatisticsList.Set("Na, Cl");
    Settings().CurrentDefaultLists.CorrelationList.Set("Ca, Mg");
    StatInputForm form;
    form.SetCaption(stat_caption::Statistics);
    EXPECT_EQ(form.Parameters.Text, "Na, Cl");
    EXPECT_TRUE(form.AppendRecordShown());
    form.Parameters.Text = "K, SO4";
    form.SetCaption(stat_caption::Statistics);  // shown again from the menu
    EXPECT_EQ(form.Parameters.Text, "K, SO4");
    form.SetCaption(stat_caption::Correlation);
    EXPECT_EQ(form.Parameters.Text, "Ca, Mg");
    EXPECT_FALSE(form.AppendRecordShown());
    EXPECT_EQ(form.HelpContext(), 42);

    form.Parameters.Text = "  ";
    EXPECT_FALSE(form.Parameters.OkEnabled());
    form.Parameters.Text = "Na";
    form.Parameters.Focus();
    form.Parameters.Text = "Na, NOSUCH";
    EXPECT_FALSE(form.Parameters.Leave());
    EXPECT_EQ(form.Parameters.Text, "Na");
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"NOSUCH: Parameter not valid"});
}

TEST_F(StatisticsReport, SetDefaultKeepsTheWholeItemsThatFit) {
    StatInputForm form;
    form.SetCaption(stat_caption::Correlation);
    // 101 characters: cut at 100 the list would end in "DEPT", which names no parameter.
    const std::string list = "Na, K, Ca, Mg, Cl, SO4, HCO3, CO3, NO3, F, BR, SIO2, B, CO2, PH, T(WA), EH, COND, TDS, DENSITY, DEPTH";
    form.Parameters.Text = list;
    form.SetDefault();
    const std::string stored = StoredText(Settings().CurrentDefaultLists.CorrelationList);
    EXPECT_EQ(stored, "Na, K, Ca, Mg, Cl, SO4, HCO3, CO3, NO3, F, BR, SIO2, B, CO2, PH, T(WA), EH, COND, TDS, DENSITY");
    EXPECT_EQ(ui->texts(), std::vector<std::string>{
                               "A default list holds 100 characters, so these parameters were left out: DEPTH"});
    StatInputForm reopened;
    reopened.SetCaption(stat_caption::Correlation);
    EXPECT_EQ(reopened.Parameters.Text, stored);
}

// Yang et al. (2020), the first 200 analyses. The expected numbers were computed with a short
// Python script over the same rows of the CSV file, each value first rounded to a Single as the
// database stores it; "n.d." is missing; pH through activities as the report does.
class YangStatistics : public ::testing::Test {
protected:
    void SetUp() override {
        testing::ResetProgramTables();
        ResetListBox();
        testing::OpenBuiltDatabase(testing::BuildSampleDatabase(tmp, "YANG", testing::YangDataset(), 200));
        FillElementIndexes();
        FillRecListArr();
        BuildRecList();
        ui->messages.clear();
    }
    void TearDown() override {
        ResetListBox();
        testing::ResetProgramTables();
    }
    std::string Run(bool correlation, const std::string& list) {
        const int w = NewTextScreen();
        const StatRequest request{list, 1, false, false};
        if (correlation) CorrelationOutput(request, w, tmp.file("UNTITLED.TXT"));
        else StatOutput(request, w, tmp.file("UNTITLED.TXT"));
        return TextWindow(w) ? TextWindow(w)->Text() : std::string();
    }

    testing::TempFolder tmp;
    testing::ScopedScriptedUI ui;
    testing::ScopedParameterCodes codes;
    testing::ScopedTextScreens screens;
};

TEST_F(YangStatistics, MatchesTheFiguresComputedOutside) {
    const std::string text = Run(false, "Ca, Mg, Na, Cl, SO4, HCO3, PH");
    EXPECT_EQ(LinesOf(text)[0], "200 samples, concentrations in mg/l");
    const struct {
        const char* label;
        StatRow row;
    } expected[] = {
        {"Ca ", {41.23, 213.55, 107.5399, 37.215589, 34.606308, 81, 200}},
        {"Mg ", {8.75, 45.96, 23.15325, 9.648268, 41.671335, 81, 200}},
        {"Na ", {9.28, 593.61, 54.539655, 97.768288, 179.260921, 98, 200}},
        {"Cl ", {0.01, 994.1, 88.3487, 198.200055, 224.338394, 100, 200}},
        {"SO4 ", {0.2, 200, 10.18199, 22.231801, 218.344362, 100, 196}},
        {"HCO3 ", {207.51, 702.5, 427.921578, 158.546034, 37.050255, 70, 200}},
        {"PH ", {6.54, 8.8, 7.323233, 7.34695, 100.32387, 26, 200}},
    };
    for (const auto& e : expected) {
        const StatRow got = RowOf(LineStarting(text, e.label));
        // Written through "#####0.0##": three decimals at most.
        EXPECT_NEAR(got.min, e.row.min, 0.0005) << e.label;
        EXPECT_NEAR(got.max, e.row.max, 0.0005) << e.label;
        EXPECT_NEAR(got.mean, e.row.mean, 0.0006) << e.label;
        EXPECT_NEAR(got.sd, e.row.sd, 0.0006) << e.label;
        EXPECT_NEAR(got.coefficient, e.row.coefficient, 0.0006) << e.label;
        EXPECT_EQ(got.range, e.row.range) << e.label;
        EXPECT_EQ(got.count, e.row.count) << e.label;
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(YangStatistics, CorrelationMatchesALeastSquaresFitComputedOutside) {
    const std::vector<std::string> lines = LinesOf(Run(true, "Na, Cl, Ca, HCO3"));
    ASSERT_EQ(lines.size(), 1u + 4 * 7);
    // Rows: r at 4-5, a at 11-12, b at 18-19, n at 25-26; Na-Cl at column 16, Ca-HCO3 at 32.
    // Outside: Na-Cl r 0.975694, a -19.529054, b 1.977969, n 200; Ca-HCO3 r 0.719210,
    // a 98.421066, b 3.063984, n 200.
    EXPECT_EQ(lines[4].substr(15, 6), "0.976 ");
    EXPECT_EQ(lines[6].substr(23), "1.0     0.719");
    EXPECT_EQ(lines[11].substr(15, 7), "-19.53 ");
    EXPECT_EQ(lines[13].substr(31), "98.42");
    EXPECT_EQ(lines[18].substr(15, 6), "1.98  ");
    EXPECT_EQ(lines[20].substr(31), "3.06");
    EXPECT_EQ(lines[25].substr(15, 6), "200.0 ");
    EXPECT_EQ(lines[27].substr(31), "200.0");
}

}  // namespace
}  // namespace tembrel
