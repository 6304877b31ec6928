// The line model every text report writes with, the sample header block the reports of one
// sample open with, and the hand-over of a finished report to the scratch file and the window.
#include <gtest/gtest.h>

#include <functional>

#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "TextWindowTestSupport.h"
#include "base/LocaleSettings.h"
#include "chemistry/ChemistryState.h"
#include "database/SampleRecord.h"
#include "reports/ReportHeader.h"
#include "reports/ReportOutput.h"
#include "reports/ReportWriter.h"

namespace tembrel {
namespace {

// One table row: write fills a new writer, bytes is the exact file text expected, and what names
// the row when the comparison fails.
struct LineCase {
    const char* what;
    std::function<void(ReportWriter&)> write;
    const char* bytes;
};

TEST(ReportWriter, WritesTheLineModel) {
    // The tab rows turn on the next free column. "   Potassium" has 12 characters, so the next
    // column is 13, past 12, and the value moves to a new line after 11 blanks. "   Chloride" has
    // 11, so column 12 is already reached. "   Na" has 5 and gets 6 blanks. In the date row .4375
    // of a day is 10.5 hours, hence 10:30:00. The degree sign and the C are separate literals
    // because the hex escape would otherwise take the C as another digit.
    const LineCase cases[] = {
        {"a label past its tab column ends the line and the value stands at that column on the next",
         [](ReportWriter& w) { w.Text("   Potassium").Tab(12).Text("408.982").EndLine(); },
         "   Potassium\r\n           408.982\r\n"},
        {"a tab at its column writes nothing",
         [](ReportWriter& w) { w.Text("   Chloride").Tab(12).Text("7.8").EndLine(); }, "   Chloride7.8\r\n"},
        {"a tab before its column fills blanks up to it",
         [](ReportWriter& w) { w.Text("   Na").Tab(12).Text("6.3").EndLine(); }, "   Na      6.3\r\n"},
        {"a number item that is not negative stands between blanks, a negative one has its sign",
         [](ReportWriter& w) { w.Text("x=").Number(0.5).Text("|").Number(-5.0).Text("|").Number(5.0f).EndLine(); },
         "x= .5 |-5 | 5 \r\n"},
        {"the blanks of a tab before an empty item stay at the end of the line",
         [](ReportWriter& w) { w.Text("   Geology").Tab(20).Text("").EndLine(); }, "   Geology         \r\n"},
        {"an empty statement is an empty line, a continued line has no line end yet",
         [](ReportWriter& w) { w.EmptyLine(); w.Text("open"); }, "\r\nopen"},
        {"a date item is the short date, with the time of a fraction; no date writes nothing",
         [](ReportWriter& w) { w.Date(43538.4375).Text("|").Date(43538).Text("|").Date(-99999).EndLine(); },
         "14/03/2019 10:30:00|14/03/2019|\r\n"},
        {"a pattern item, the degree sign as the single byte of the code page",
         [](ReportWriter& w) { w.Formatted(12.345, "0.0 \xB0" "C").EndLine(); }, "12.3 \xB0" "C\r\n"},
    };
    // The expected texts hold a decimal point and a day-first date, so the locale is fixed here
    // instead of being taken from the machine.
    ScopedLocale locale{LocaleSettings{}};
    for (const LineCase& c : cases) {
        ReportWriter w;
        c.write(w);
        EXPECT_EQ(w.FileBytes(), c.bytes) << c.what;
    }
}

TEST(ReportWriter, ANumberItemTakesTheSystemSeparatorAndAShareReadsBackWhatWasWritten) {
    ScopedLocale comma{LocaleSettings{',', DateOrder::DMY, '.', {}}};
    ReportWriter w;
    // Number puts a blank on both sides of 1,25 while Formatted adds none, which leaves a single
    // blank between the two items. The pattern keeps at most three decimals, so 1234.5678 is
    // written as 1234,568.
    w.Number(1.25).Formatted(1234.5678, "######0.0##").EndLine();
    EXPECT_EQ(w.FileBytes(), " 1,25 1234,568\r\n");
    // Read with "." the text "1234,568" would be 1234; the share rests on the rounded value.
    EXPECT_DOUBLE_EQ(ValueAsWritten("1234,568"), 1234.568);
    // With the comma as decimal sign the point only groups digits and is skipped; under the second
    // locale the two signs change roles.
    EXPECT_DOUBLE_EQ(ValueAsWritten("1.234,5"), 1234.5);
    ScopedLocale point{LocaleSettings{}};
    EXPECT_DOUBLE_EQ(ValueAsWritten("1,234.5"), 1234.5);
}

TEST(ReportWriter, TheWindowGetsTheLinesJoinedByLineFeeds) {
    ReportWriter w;
    w.Line("one");
    w.EmptyLine();
    w.Text("three");
    // The window text has bare line feeds where the file bytes have a carriage return as well, and
    // an open last line gets no line end.
    EXPECT_EQ(w.WindowText(), "one\n\nthree");
    // Only ended lines count: "one" and the empty line make 2, while "three" is still open.
    EXPECT_EQ(w.LineCount(), 2);
    // Clearing also drops the open line, so the next item starts at column 1 again.
    w.Clear();
    EXPECT_EQ(w.FileBytes(), "");
    EXPECT_EQ(w.Column(), 1);
}

// Gives each test a filled sample header and the block written from it up to a chosen last line. A
// test changes single fields before it calls Block.
class HeaderBlock : public ::testing::Test {
protected:
    void SetUp() override {
        // The SampleID line depends on this code as well as on the field: with 0 the line is left
        // out, so the fixture needs a nonzero code.
        Chemistry().WellKnownCodes.SAMPLEID = 9;
        header.SAMPLEID = "SW-1";
        header.Location = "Atlantic";
        header.SITE = "Station 4";
        header.DATE = 43538;
        header.GEOLOGY = "Basalt";
        header.WTYPE = "Na-Cl";
    }
    // The codes live outside the fixture and would otherwise carry over into later tests.
    void TearDown() override { Chemistry().WellKnownCodes = {}; }
    std::string Block(int lastLine) const {
        ReportWriter w;
        WriteHeaderBlock(w, header, lastLine);
        return w.FileBytes();
    }
    static std::string Field(const char* label, std::string text, std::size_t width) {
        // The text must not be longer than width, because the unsigned subtraction would wrap to a
        // huge count. "SW-1" at width 20 gets 16 blanks.
        return std::string(label) + text + std::string(width - text.size(), ' ') + "\r\n";
    }
    ScopedLocale locale{LocaleSettings{}};
    SampleHeader header;
};

TEST_F(HeaderBlock, HoldsTheFieldsPaddedToTheirWidths) {
    const std::string four = Field("   SampleID                 : ", "SW-1", 20) +
                             Field("   Location                 : ", "Atlantic", 30) +
                             Field("   Site                     : ", "Station 4", 30) +
                             "   Sampling Date            : 14/03/2019\r\n";
    // The date is the one field without padding; its line ends right after the year.
    EXPECT_EQ(Block(header_block::UpToDate), four);
    EXPECT_EQ(Block(header_block::UpToWaterType), four + Field("   Geology                  : ", "Basalt", 20) +
                                                      Field("   Watertype                : ", "Na-Cl", 20));
}

TEST_F(HeaderBlock, LeavesOutABlankSampleIdAndAMissingDateAndCutsAStoredNul) {
    header.SAMPLEID = "    ";
    header.DATE = MissingDate;
    // The length 11 is given so that the view reaches past the NUL: 6 characters, the NUL and 4
    // more. Without it the text would end at "Spring" and the cut would not be tested.
    header.SITE = std::string_view("Spring\0junk", 11);
    const std::string block = Block(header_block::UpToDate);
    // The two blanks are treated differently: a blank SampleID loses its whole line, a missing
    // date keeps its label with nothing after it.
    EXPECT_EQ(block, Field("   Location                 : ", "Atlantic", 30) +
                         Field("   Site                     : ", "Spring", 30) + "   Sampling Date            : \r\n");
    // A template without a SAMPLEID parameter shows no SampleID line, whatever the field holds.
    header.SAMPLEID = "SW-1";
    Chemistry().WellKnownCodes.SAMPLEID = 0;
    EXPECT_EQ(Block(header_block::UpToDate).rfind("   Location", 0), 0u);
}

TEST(ReportWaterType, AnEmptyWaterTypeIsCompletedAndAStoredOneKept) {
    SampleHeader h;
    CompleteWaterType(h, "Ca-HCO3");
    // The field has a fixed width of 20, so the 7 characters of "Ca-HCO3" are followed by 13
    // blanks. The second call finds the field filled and changes nothing.
    EXPECT_EQ(h.WTYPE.str(), "Ca-HCO3" + std::string(13, ' '));
    CompleteWaterType(h, "Na-Cl");
    EXPECT_EQ(h.WTYPE.str(), "Ca-HCO3" + std::string(13, ' '));
}

// Holds a finished two-line report and a temporary folder for the scratch file. No text window is
// open at the start, so a test that wants one opens it before ShowReport.
class HandOverTest : public ::testing::Test {
protected:
    testing::TempFolder tmp;
    testing::ScopedScriptedUI ui;
    testing::ScopedTextScreens screens;
    ReportWriter report;
    void SetUp() override {
        report.Line("   Calculated values:");
        report.EmptyLine();
    }
};

TEST_F(HandOverTest, ReplacesOrAppendsAndLeavesTheReportInTheScratchFile) {
    TextDocument* window = TextWindow(NewTextScreen());
    ASSERT_NE(window, nullptr);
    window->ReplaceText("what it held\n");
    ASSERT_TRUE(ShowReport(report, tmp.file("UNTITLED.TXT"), HandOver::Append, report_procedure::General));
    EXPECT_EQ(window->Text(), "what it held\n   Calculated values:\n\n");
    // The second call replaces the window's whole text, including what the first call appended.
    ASSERT_TRUE(ShowReport(report, tmp.file("UNTITLED.TXT"), HandOver::Replace, report_procedure::General));
    EXPECT_EQ(window->Text(), "   Calculated values:\n\n");
    // The report stands in the file once although it was handed over twice, so the scratch file is
    // written anew even when the window is appended to.
    EXPECT_EQ(tmp.read("UNTITLED.TXT"), "   Calculated values:\r\n\r\n");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(HandOverTest, AScratchFileThatCannotBeWrittenIsNamedOnceAndTheReportStillShows) {
    TextDocument* window = TextWindow(NewTextScreen());
    ASSERT_NE(window, nullptr);
    // The parent folder does not exist, which makes opening the file for writing fail.
    const std::string path = tmp.file("no such folder/UNTITLED.TXT");
    // The result is false because the file failed, even though the window still receives the
    // report.
    EXPECT_FALSE(ShowReport(report, path, HandOver::Replace, report_procedure::General));
    ASSERT_EQ(ui->messages.size(), 1u);
    // Only the start of the message is compared; what follows the path is left open.
    EXPECT_EQ(ui->messages[0].text.rfind("Error in Sub General Output: the report file " + path, 0), 0u)
        << ui->messages[0].text;
    EXPECT_EQ(window->Text(), "   Calculated values:\n\n");
}

TEST_F(HandOverTest, WithoutATextWindowTheReportStaysInTheFileAfterAMessage) {
    // No window was opened, so the result is false although the file is written. The procedure
    // argument chooses the message's opening words, here those of the quality report.
    EXPECT_FALSE(ShowReport(report, tmp.file("UNTITLED.TXT"), HandOver::Replace, report_procedure::Quality));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text.rfind("Error in sub quality_Output: ", 0), 0u);
    EXPECT_EQ(tmp.read("UNTITLED.TXT"), report.FileBytes());
}

}  // namespace
}  // namespace tembrel
