/*
 * Runs the mixing dialog on demo samples and checks the report text, the records it saves and the
 * messages it raises. Each test fills a MixForm, and Mix runs its Ok and returns the text of the
 * last text window, from which values are read by label and column. In simple mode the form steps
 * through fractions of solution 1; in optimize mode it looks for the fraction that best matches an
 * observed sample. Refusals are checked by comparing messages and, where records might be written,
 * the bytes of the database file.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ReportTestSupport.h"
#include "base/ByteCodec.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "records/ListBox.h"
#include "records/RecordList.h"
#include "records/TextWindows.h"
#include "reports/MixForm.h"
#include "reports/SampleMixing.h"

namespace tembrel {
namespace {

using testing::LineStarting;
using testing::LinesOf;
using testing::NumberAt;

// Keeps the record numbers of a seawater and a spring sample, whose very different contents make a
// wrong fraction easy to see.
class SampleMixing : public testing::DemoReportTest {
protected:
    void SetUp() override {
        // The base set-up must come first, since RecordOf searches the database it opens.
        DemoReportTest::SetUp();
        sea = RecordOf("SW-NORDSTROM-1979");
        spring = RecordOf("SPRING-PERENNIAL");
    }
    // The dialog with these samples' lines chosen and the list typed.
    MixForm Form(int s1, int s2, const std::string& list, int observed = 0) {
        MixForm form;
        form.Solution1Line = LineOfRecord(s1);
        form.Solution2Line = LineOfRecord(s2);
        // Record numbers start at 1, so 0 can stand for no observed sample and leaves the form in
        // simple mode.
        if (observed) {
            form.SetOptimize(true);
            form.ObservedLine = LineOfRecord(observed);
        }
        form.Parameters.Text = list;
        return form;
    }
    std::string Mix(const MixForm& form) {
        EXPECT_TRUE(form.Ok(ScratchPath()));
        // The newest window has the highest number, so several mixtures in one test are each read
        // from their own window.
        TextDocument* w = TextWindow(TextWindowCount());
        EXPECT_EQ(w ? w->Caption() : "", "Mixing...");
        return w ? w->Text() : "";
    }
    // Comparing the whole file shows a stray write anywhere, not only an added record.
    std::string DatabaseBytes() const { return testing::ReadFileBytes(Database().DatabasePath); }

    int sea = 0, spring = 0;
};

TEST_F(SampleMixing, StepsAppendedAsSelectedRecords) {
    MixForm form = Form(sea, spring, "Na, Cl, PH, NO3");  // NO3 is missing in the spring
    form.Save = true;
    const int before = static_cast<int>(RecordCount());
    const std::string text = Mix(form);
    const std::vector<std::string> lines = LinesOf(text);
    ASSERT_GE(lines.size(), 11u);
    EXPECT_EQ(lines[0], "Solution 1: " + Records().RecordTable[sea].ListText());
    EXPECT_EQ(lines[4], "Percentage of solution 1 in target solution:");
    // Columns are 12 wide from column 12: solution 1 at 12, the five steps at 24 to 72, solution 2
    // at 84. The fraction 0.3 therefore stands at 48.
    EXPECT_EQ(lines[6], "Sol 1      1.0         0.10        0.20        0.30        0.40        0.50        0.0");
    EXPECT_EQ(lines[7], "Sol 2      0.0         0.90        0.80        0.70        0.60        0.50        1.0");
    EXPECT_EQ(LineStarting(text, "NO3"), "");
    // Na: c1 = 10768 x 1.023 = 11015.66 mg/l, c2 = 0.259 mmol/l x 22.99 = 5.954 mg/l; at 0.3:
    // 0.3 x 11015.66 + 0.7 x 5.954 = 3308.87.
    const std::string na = LineStarting(text, "Na");
    const double c1 = NumberAt(na, 12), c2 = NumberAt(na, 84);
    EXPECT_NEAR(c1, 11015.664, 0.002);
    EXPECT_NEAR(c2, 5.954, 0.001);
    // The expected mixtures are computed from the two end values printed on the same line, so this
    // checks the mixing itself apart from the stored concentrations.
    for (int j = 1; j <= 5; ++j) EXPECT_NEAR(NumberAt(na, 12 * j + 12), 0.1 * j * c1 + (1 - 0.1 * j) * c2, 0.001) << j;
    // pH through activities: at 0.3, -log10(0.3 x 10^-8.22 + 0.7 x 10^-6.8) = 6.948; at 0.5, 7.085.
    const std::string ph = LineStarting(text, "PH");
    EXPECT_NEAR(NumberAt(ph, 12), 8.22, 1e-6);
    // Averaging the pH values directly would give 0.3 x 8.22 + 0.7 x 6.8 = 7.226, well outside the
    // tolerance.
    EXPECT_NEAR(NumberAt(ph, 48), 6.948, 0.0005);
    EXPECT_NEAR(NumberAt(ph, 72), 7.085, 0.0005);

    // Each step becomes one record at the end of the table, so step j is record before + j.
    ASSERT_EQ(RecordCount(), before + 5);
    for (int j = 1; j <= 5; ++j) {
        const int n = before + j;
        SampleHeader h;
        ASSERT_TRUE(GetHeader(n, h));
        EXPECT_EQ(TrimBlanks(h.Location.view()), "Mixed");
        EXPECT_EQ(TrimBlanks(h.SITE.view()), std::to_string(10 * j) + " % " + std::to_string(sea));
        EXPECT_EQ(TrimBlanks(h.REFERENCE.view()), std::to_string(sea) + "/ " + std::to_string(spring));
        EXPECT_TRUE(LineSelected(LineOfRecord(n)));
        EXPECT_NEAR(Element(n, Code("Na")), 0.1 * j * c1 + (1 - 0.1 * j) * c2, 0.01);
        // A value missing in one of the solutions stays missing in the mixture; it is not counted
        // as 0.
        EXPECT_EQ(Element(n, Code("NO3")), -999);
    }
    EXPECT_NEAR(Element(before + 3, Code("PH")), 6.948, 0.0005);
    EXPECT_TRUE(ui->messages.empty());

    // Optimizing with the 30 % mixture as the observed sample finds 30 % back.
    ui->messages.clear();
    // The third saved record is the 0.3 step. Its pH was mixed through activities, so the search
    // must treat pH the same way to reproduce it.
    MixForm optimize = Form(sea, spring, "Na, Cl, Ca, Mg, PH", before + 3);
    const std::string found = Mix(optimize);
    EXPECT_EQ(LineStarting(found, "Contribution of sample 1 : "), "Contribution of sample 1 : 30 %");
    EXPECT_EQ(LinesOf(found)[5], "mg/l     Sample 1  Sample 2  Sample 3  Optimized");
    // This table has narrower columns than the step table: the optimized value starts at column
    // 40.
    EXPECT_NEAR(NumberAt(LineStarting(found, "PH"), 40), 6.948, 0.0005);  // the mixture's pH through activities
}

TEST_F(SampleMixing, Cases) {
    // One step: the start alone.
    MixForm one = Form(sea, spring, "Na");
    // With a single step the end fraction has no effect and only 0.25 stands between the two pure
    // solutions.
    one.Steps.Text = "1";
    one.BegSol1.Text = "0.25";
    EXPECT_EQ(LinesOf(Mix(one))[6], "Sol 1      1.0         0.25        0.0");
    // A start above the end: the fractions fall.
    MixForm down = Form(sea, spring, "Na");
    down.BegSol1.Text = "0.5";
    down.EndSol1.Text = "0.1";
    // Both ends are included, so three steps lie (0.1 - 0.5) / 2 = -0.2 apart: 0.50, 0.30, 0.10.
    down.Steps.Text = "3";
    EXPECT_EQ(LinesOf(Mix(down))[6], "Sol 1      1.0         0.50        0.30        0.10        0.0");
    // Mixing a sample with itself gives its own values.
    MixForm self = Form(sea, sea, "Cl");
    const std::string cl = LineStarting(Mix(self), "Cl");
    // The columns are solution 1, the first step, the last step and solution 2; f x c + (1 - f) x
    // c is c at every fraction.
    for (int column : {12, 24, 72, 84}) EXPECT_NEAR(NumberAt(cl, column), 19798.119, 0.001) << column;
    // A stored 0 in optimize mode: the sample's Ca is 0, so Ca is not in the table.
    Store(spring, "Ca", 0);
    const std::string zero = Mix(Form(sea, spring, "Na, Ca, Cl", sea));
    EXPECT_EQ(LineStarting(zero, "Ca"), "");
    // The observed sample equal to sample 1 finds 100 %, equal to sample 2 the smallest step.
    EXPECT_EQ(LineStarting(zero, "Contribution"), "Contribution of sample 1 : 100 %");
    // The search does not go down to 0 %, so an observed sample equal to sample 2 ends at 2 %.
    EXPECT_EQ(LineStarting(Mix(Form(sea, spring, "Na, Cl", spring)), "Contribution"), "Contribution of sample 1 : 2 %");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(SampleMixing, BoxesAtAndBeyondTheirBounds) {
    MixForm form;
    // Both ranges include their ends: fractions from 0 to 1, steps from 1 to 20. A value outside,
    // or text that is no number, brings back the earlier text with one beep.
    const struct {
        bool steps;
        const char* typed;
        const char* after;
        int beeps;
    } cases[] = {
        {false, "0", "0", 0},    {false, "1", "1", 0},    {false, "0.35", "0.35", 0}, {false, "-0.1", "0.5", 1},
        {false, "1.01", "0.5", 1}, {false, "x", "0.5", 1}, {true, "1", "1", 0},       {true, "20", "20", 0},
        {true, "25", "5", 1},      {true, "0", "5", 1},    {true, "-3", "5", 1},
    };
    for (const auto& c : cases) {
        NumberBox& box = c.steps ? form.Steps : form.EndSol1;
        box.Text = c.steps ? "5" : "0.5";
        // The order matters: the box takes focus while it holds the valid text, and that is the
        // text a refused entry returns to.
        box.Focus();
        box.Text = c.typed;
        // The counter adds up over the rows, so it is set back before each one.
        ui->beeps = 0;
        if (c.steps) form.LeaveSteps();
        else form.LeaveFraction(box);
        EXPECT_EQ(box.Text, c.after) << c.typed;
        EXPECT_EQ(ui->beeps, c.beeps) << c.typed;
    }
}

TEST_F(SampleMixing, RefusalsAndFailures) {
    const std::string bytes = DatabaseBytes();
    // Zero steps in simple mode.
    MixForm none = Form(sea, spring, "Na");
    // The text is set without leaving the box, so the 0 is not replaced and reaches Ok, which has
    // to refuse it itself.
    none.Steps.Text = "0";
    EXPECT_FALSE(none.Ok(ScratchPath()));
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"Input incomplete"});
    // A parameter without stored values, named.
    ui->messages.clear();
    ui->messages.clear();
    MixForm calculated = Form(sea, spring, "Na, Na+K");
    EXPECT_FALSE(calculated.Ok(ScratchPath()));
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"Na+K: Parameter has no stored values"});
    // Nothing to compare in optimize mode: one message, no record.
    ui->messages.clear();
    MixForm nothing = Form(sea, spring, "NO3", RecordOf("SPRING-EPHEMERAL"));
    nothing.Save = true;
    // Ok accepts the input, unlike the two refusals before: the lack of a comparable parameter
    // only appears while mixing. Save is set, yet no record may be added.
    EXPECT_TRUE(nothing.Ok(ScratchPath()));
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"No parameter of the list can be compared with the observed "
                                                    "sample, so no mixing proportion was found."});
    EXPECT_EQ(DatabaseBytes(), bytes);
    // A read-only database: the report and one message.
    ui->messages.clear();
    MakeDatabaseReadOnly("a test");
    MixForm save = Form(sea, spring, "Na");
    save.Save = true;
    // A failed save does not hold back the report, and the five failed steps are gathered into a
    // single message.
    EXPECT_NE(LineStarting(Mix(save), "Na"), "");
    EXPECT_EQ(ui->texts(), std::vector<std::string>{
                               "5 of 5 mixtures were not stored as records: the database cannot take new records."});
    EXPECT_EQ(DatabaseBytes(), bytes);
}

TEST_F(SampleMixing, TheChosenLinesAreMixedAfterTheListChanged) {
    MixForm form = Form(sea, spring, "Na");
    const int line1 = form.Solution1Line, line2 = form.Solution2Line;
    // The list is sorted anew, as long as before: the lines now show other samples.
    std::vector<int>& order = Records().ListOrder;
    // Entry 0 stays in place and the others turn round, so the list keeps its length while its
    // lines show other samples.
    std::reverse(order.begin() + 1, order.end());
    const int shown1 = RecordOfLine(line1), shown2 = RecordOfLine(line2);
    // If line1 still showed the same sample, the checks below could not tell a line from a
    // remembered record.
    ASSERT_NE(shown1, sea);
    const std::string text = Mix(form);
    // The form holds line numbers and looks up their records only when Ok runs, so the samples now
    // shown on those lines are mixed, not the ones first chosen.
    EXPECT_EQ(LinesOf(text)[0], "Solution 1: " + Records().RecordTable[shown1].ListText());
    EXPECT_EQ(LinesOf(text)[1], "Solution 2: " + Records().RecordTable[shown2].ListText());
}

}  // namespace
}  // namespace tembrel
