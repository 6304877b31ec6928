#include <gtest/gtest.h>

#include "ReportTestSupport.h"
#include "base/ByteCodec.h"
#include "database/DatabaseFile.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "records/ListBox.h"
#include "records/TextWindows.h"
#include "reports/CompareSamplesForm.h"
#include "reports/SampleComparison.h"

namespace tembrel {
namespace {

using testing::LinesOf;
using testing::NumberAt;

constexpr const char* MajorIons = "Na, Ca, Mg, Cl, SO4, HCO3";

class SampleComparison : public testing::DemoReportTest {
protected:
    std::vector<ComparedSample> Compare(int main, const std::string& list = MajorIons) {
        const auto samples = CompareWithList({main, list, std::nullopt});
        EXPECT_TRUE(samples.has_value());
        return samples.value_or(std::vector<ComparedSample>{});
    }
    static const ComparedSample* Find(const std::vector<ComparedSample>& samples, int record) {
        for (const ComparedSample& s : samples)
            if (s.record == record) return &s;
        return nullptr;
    }
    // Every major ion of record n missing but those given.
    void OnlyThese(int n, std::initializer_list<std::pair<const char*, float>> values) {
        for (const char* name : {"Na", "Ca", "Mg", "Cl", "SO4", "HCO3"}) Store(n, name, -999);
        for (auto [name, v] : values) Store(n, name, v);
    }
};

TEST_F(SampleComparison, TheReferenceSeawaterFindsTheOtherSeawaterFirst) {
    const int ref = RecordOf("SW-REF-S35"), nordstrom = RecordOf("SW-NORDSTROM-1979");
    const std::vector<ComparedSample> samples = Compare(ref);
    ASSERT_GE(samples.size(), 2u);
    EXPECT_EQ(samples[0].record, ref);
    EXPECT_DOUBLE_EQ(samples[0].r, 1);
    EXPECT_EQ(samples[0].distance, 0);
    EXPECT_EQ(samples[0].points, 6);
    EXPECT_EQ(samples[1].record, nordstrom);
    // Stored mg/l = mg/kg x density. Reference (x 1.02476): Na 11048.40, Ca 422.283, Mg 1315.50,
    // Cl 19831.88, SO4 2779.51, HCO3 107.405. Nordstrom (x 1.023): Na 11015.66, Ca 421.783,
    // Mg 1321.51, Cl 19798.12, SO4 2774.38, HCO3 144.941.
    // r: sxx, syy and sxy over the six pairs give 0.9999981.
    // distance: sqrt((32.73^2 + 0.500^2 + 6.006^2 + 33.76^2 + 5.132^2 + 37.54^2) / 6) = 24.776.
    EXPECT_NEAR(samples[1].r, 0.9999981, 1e-6);
    EXPECT_NEAR(samples[1].distance, 24.776, 0.002);
    EXPECT_EQ(samples[1].points, 6);
    for (std::size_t i = 1; i < samples.size(); ++i) EXPECT_GE(samples[i - 1].r, samples[i].r);
}

TEST_F(SampleComparison, Cases) {
    const int main = RecordOf("SW-REF-S35");
    const int one = RecordOf("RAIN-C-OKLAHOMA"), none = RecordOf("BLACK-SEA"), twin = RecordOf("SPRING-EPHEMERAL"),
              twin2 = RecordOf("SPRING-PERENNIAL");
    OnlyThese(one, {{"Na", 1}});  // one usable pair: the regression fails, the sample is left out
    OnlyThese(none, {});          // no pair: listed with r 0 and 0 points
    // Two samples proportional to the main one: both r 1, kept in list order.
    for (int n : {twin, twin2}) OnlyThese(n, {{"Na", 2}, {"Ca", 3}, {"Mg", 5}});
    OnlyThese(main, {{"Na", 4}, {"Ca", 6}, {"Mg", 10}});
    const std::vector<ComparedSample> samples = Compare(main);
    EXPECT_EQ(Find(samples, one), nullptr);
    const ComparedSample* empty = Find(samples, none);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->r, 0);
    EXPECT_EQ(empty->points, 0);
    // Missing values take part in the distance as -999: Na 4 - 2, Ca 6 - 3 and Mg 10 - 5, three
    // pairs of -999 and -999: sqrt((4 + 9 + 25) / 6) = 2.5166.
    const ComparedSample* t = Find(samples, twin);
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->distance, 2.5166, 1e-4);
    std::vector<int> ones;
    for (const ComparedSample& s : samples)
        if (s.r > 0.999999) ones.push_back(LineOfRecord(s.record));
    EXPECT_TRUE(std::is_sorted(ones.begin(), ones.end()));
    EXPECT_EQ(ones.size(), 3u);
    // The main sample lacks Cl, SO4 and HCO3: one question per missing value.
    EXPECT_EQ(ui->messages.size(), 3u);
    EXPECT_EQ(ui->messages[0].text, "Main sample contains no Cl value\rContinue anyways ?");
    EXPECT_EQ(ui->messages[0].style, mb::YesNo | mb::Exclamation);

    ui->messages.clear();
    ui->answers = {vbYes, vbNo};
    const int w = NewTextScreen();
    CompareOutput({main, MajorIons, std::nullopt}, ScratchPath());
    EXPECT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(TextWindow(w + 1)->Text(), "");
    EXPECT_EQ(TextWindow(w + 1)->Caption(), "Compare sample" + std::string(" ") + std::to_string(main) + " to activ records...");
}

TEST_F(SampleComparison, TheReportListsByFallingRAndSelectsFromTheLimit) {
    const int ref = RecordOf("SW-REF-S35");
    for (char& s : ListBox().Selected) s = 0;
    const int river = LineOfRecord(RecordOf("RIVER-WORLD-MEAN"));
    ListBox().Selected[static_cast<std::size_t>(river)] = 1;  // already selected: stays so
    CompareOutput({ref, MajorIons, 0.9}, ScratchPath());
    const std::vector<std::string> lines = LinesOf(TextWindow(1)->Text());
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Used Parameters: Na, Ca, Mg, Cl, SO4, HCO3");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Location           Index          Corr Coeff     Euclidean      Points used");
    EXPECT_EQ(lines[3], std::string(49, ' ') + "distance       for correlation");
    // The result lines; a location wider than its column stands on a line of its own before.
    std::vector<std::string> results;
    for (std::size_t i = 4; i < lines.size(); ++i)
        if (lines[i].size() >= 65) results.push_back(lines[i]);
    ASSERT_GE(results.size(), 2u);
    EXPECT_EQ(lines[4], "Atlantic surface water");
    EXPECT_EQ(NumberAt(results[0], 20), ref);
    EXPECT_EQ(results[0].substr(34), "1.0            0.0            6");
    EXPECT_EQ(NumberAt(results[1], 20), RecordOf("SW-NORDSTROM-1979"));
    EXPECT_NEAR(NumberAt(results[1], 50), 24.776, 0.002);
    int selectedAbove = 0;
    for (const std::string& line : results) {
        const int record = static_cast<int>(NumberAt(line, 20));
        const bool selected = LineSelected(LineOfRecord(record));
        if (NumberAt(line, 35) >= 0.9) {
            EXPECT_TRUE(selected) << line;
            EXPECT_EQ(Records().RecordTable[record].ListState, list_state::Selected);
            ++selectedAbove;
        } else {
            EXPECT_EQ(selected, LineOfRecord(record) == river) << line;
        }
    }
    EXPECT_GE(selectedAbove, 2);
}

TEST_F(SampleComparison, DialogRefusesParametersWithoutStoredValues) {
    CompareSamplesForm form;
    EXPECT_EQ(form.Parameters.Text, CompareDesignList);  // nothing stored yet
    form.Activate();
    EXPECT_EQ(form.SampleLine, 1);
    form.Parameters.Text = "Na, Na+K";
    EXPECT_FALSE(form.Ok(ScratchPath()));
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"Na+K: Parameter has no stored values"});
    EXPECT_EQ(ui->beeps, 1);
    EXPECT_EQ(TextWindowCount(), 0);

    const struct {
        const char* typed;
        const char* after;
    } limits[] = {{"0.95", "0.95"}, {"1.5", "0.9"}, {"-1", "-1"}, {"abc", "0.9"}, {"1", "1"}, {"-1.01", "0.9"}};
    for (const auto& c : limits) {
        form.Limit.Text = "0.9";
        form.Limit.Focus();
        form.Limit.Text = c.typed;
        form.LeaveLimit();
        EXPECT_EQ(form.Limit.Text, c.after) << c.typed;
    }
}

}  // namespace
}  // namespace tembrel
