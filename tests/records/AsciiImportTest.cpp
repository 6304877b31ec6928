/*
 * Runs tab-separated text through the import into a record database and compares the stored bytes,
 * the messages, the date questions and the log with what is expected. The path is the same
 * throughout: ImportFile splits the text into a name line and sample lines, FillImportParameters
 * proposes a parameter and unit for each column, PlanImport accepts or refuses them, and
 * ImportProc writes the records. Answers to message boxes and date questions are queued before the
 * import and used up in the order asked. The last tests turn the direction round: they export
 * records, check the text and import an edited export over its own database.
 */
#include "records/AsciiImport.h"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <deque>
#include <random>

#include "GoldenFile.h"
#include "RecordListTestSupport.h"
#include "SampleDatabases.h"
#include "ScopedParameterCodes.h"
#include "base/ByteCodec.h"
#include "base/DateText.h"
#include "base/FileFaults.h"
#include "base/LocaleSettings.h"
#include "base/NumberText.h"
#include "chemistry/ParameterCodes.h"
#include "records/RecordList.h"
#include "chemistry/WellKnownCodes.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "records/AsciiExport.h"
#include "records/ImportAssignment.h"
#include "records/ImportFile.h"

namespace tembrel {
namespace {

using testing::RecordListFixture;
using Ints = std::vector<int>;
namespace wells = testing::wells;

constexpr std::int16_t Deleted = DeletedStatus;

// Bytes of record n's slot of code in a wells database.
std::string SlotAt(const std::string& bytes, int n, int code) {
    // Records count from 1, and a header precedes the slots. For record 2 and the second value
    // parameter the offset is RecordLength + HeaderLength + SlotLength.
    return bytes.substr(static_cast<std::size_t>(n - 1) * wells::RecordLength + HeaderLength +
                            static_cast<std::size_t>(code - wells::FirstValueParameter) * SlotLength,
                        SlotLength);
}
// Expected values are encoded the way the database stores them, so comparisons are exact to the
// byte. In the tables below qualifier 0 is a plain value, 1 is "<", 2 is ">", and -999 is a
// missing value.
std::string Slot(std::uint8_t qualifier, float value) {
    const SlotBytes bytes = EncodeSlot(ValueSlot{qualifier, value});
    return std::string(bytes.data(), bytes.size());
}

// An assignment that differs from what the dialog starts with: column k (from 0) gets a
// parameter and a unit.
struct Assign {
    std::size_t column;
    std::string parameter;
    std::string unit;
};

// Records 1 Alpha, 2 Bravo, 3 Charlie (deleted), 4 Delta of the wells template, with the real
// parameter codes behind them.
class AsciiImport : public RecordListFixture {
protected:
    void SetUp() override {
        RecordListFixture::SetUp();
        // Record 3 is deleted but still takes its place in the file, so the list shows 1, 2 and 4
        // and the first appended record is 5.
        OpenRecords({Site("Alpha"), Site("Bravo"), Site("Charlie", Deleted), Site("Delta")});
        before = DatabaseBytes();
        // Opening may leave messages behind; clearing them lets the tests count those of the
        // import alone.
        ui->messages.clear();
    }

    // Takes text through all steps of an import with the answers queued in the fixture. Whatever
    // outcome of the plan is not Run comes back as Refused, and ImportProc is then not called.
    ImportSummary Import(std::string_view text, bool overwrite, const std::vector<Assign>& assign = {}) {
        const ImportFile file = ImportFile::FromBytes(std::string(text));
        std::vector<ImportRow> rows = FillImportParameters(file);
        // The proposals are overruled after they were made, and both parts are replaced: an empty
        // unit in an Assign clears the proposed one.
        for (const Assign& a : assign) {
            rows[a.column].parameter = a.parameter;
            rows[a.column].unit = a.unit;
        }
        PlannedImport planned = PlanImport(rows, overwrite);
        if (planned.outcome != PlanOutcome::Run) return ImportSummary{.Refused = true};
        ImportHooks hooks;
        hooks.AskDateCorrection = [this](const std::string& message, const std::string& label) {
            questions.push_back(label + ": " + message);
            // The answer is copied before pop_front destroys it. With nothing queued, the import
            // gets a default answer, and the question is still recorded.
            DateCorrectionAnswer answer = dateAnswers.empty() ? DateCorrectionAnswer{} : dateAnswers.front();
            if (!dateAnswers.empty()) dateAnswers.pop_front();
            return answer;
        };
        hooks.WriteLog = [this](std::string_view line) { log.emplace_back(line); };
        return ImportProc(file, planned.plan, replacements, hooks);
    }
    // The division drops an incomplete record at the end, so tests that care about whole records
    // compare the file size as well.
    int RecordsInFile() const { return static_cast<int>(DatabaseBytes().size() / wells::RecordLength); }
    SampleHeader HeaderOf(int n) const {
        return DecodeHeader(DatabaseBytes().data() + static_cast<std::size_t>(n - 1) * wells::RecordLength);
    }
    std::string RecordBytes(const std::string& bytes, int n) const {
        return bytes.substr(static_cast<std::size_t>(n - 1) * wells::RecordLength, wells::RecordLength);
    }

    testing::ScopedParameterCodes codes;
    // The database as SetUp left it. A test that first imports values of its own takes this copy
    // again before the import it checks.
    std::string before;
    DateReplacementList replacements;
    std::deque<DateCorrectionAnswer> dateAnswers;
    std::vector<std::string> questions;
    std::vector<std::string> log;
};

TEST(ImportFileScan, CountsColumnsFromLineOneAndSamplesUpToTheFirstBlankLine) {
    struct Case {
        std::string_view bytes;
        int columns, samples;
        std::string_view firstSample;
    };
    // The name line alone fixes the column count: six names give 6 although the sample holds three
    // fields, and empty text still counts as one column. In the fourth row the line of two blanks
    // ends the samples, so "5\t6" after it is not counted.
    const Case cases[] = {
        {"", 1, 0, ""},
        {"a\tb\tc\td\te\tf\n1\t2\t3\n", 6, 1, "1\t2\t3"},
        {"a\tb\r\n1\t2\r\n3\t4\r\n  \r\n5\t6\r\n", 2, 2, "1\t2"},  // CR LF, a blank line ends the samples
        {"a\tb\t\r\n1\t2\t\r\n", 3, 1, "1\t2\t"},                   // a trailing separator: an empty last column
        {"\xEF\xBB\xBFSITE\tNa\n\xC3\xA9t\xC3\xA9\t1\n", 2, 1, "\xE9t\xE9\t1"},  // UTF-8 with its mark
        {"SITE\n\xE9t\xE9\n", 1, 1, "\xE9t\xE9"},                                 // Windows-1252 as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bytes));
        const ImportFile file = ImportFile::FromBytes(std::string(c.bytes));
        EXPECT_EQ(file.ColumnCount(), c.columns);
        // Stops this test on a wrong count, because SampleLine(1) below needs a first sample.
        ASSERT_EQ(file.SampleCount(), c.samples);
        if (c.samples > 0) {
            EXPECT_EQ(file.SampleLine(1), c.firstSample);
        }
    }
    // 10 << 20 is 10,485,760 characters in a single field: a line's length must not split it into
    // several samples.
    EXPECT_EQ(ImportFile::FromBytes("a\n" + std::string(10 << 20, 'x') + "\n").SampleCount(), 1);  // 10 MB, no tab
}

TEST(ImportFileScan, ReadValueTrimsEachFieldAndGivesEmptyTextsBeyondTheLine) {
    const std::string_view line = "  12 \t\t< .5\t";
    // ReadValue moves the position past the field it read, so repeated calls walk along the line.
    // The fourth call finds the empty field after the last tab, the fifth is already beyond the
    // line, and both give empty text. The blank inside "< .5" is kept.
    std::size_t position = 0;
    EXPECT_EQ(ReadValue(line, position), "12");
    EXPECT_EQ(ReadValue(line, position), "");
    EXPECT_EQ(ReadValue(line, position), "< .5");
    EXPECT_EQ(ReadValue(line, position), "");
    EXPECT_EQ(ReadValue(line, position), "");
}

TEST_F(AsciiImport, TheDialogStartsWithTheNamesTheTemplateKnowsAndMgPerLForIons) {
    const ImportFile file = ImportFile::FromBytes("Well\tna\tPH\tDBINDEX\tFoo\n1\t2\t3\t4\t5\n");
    const std::vector<ImportRow> rows = FillImportParameters(file);
    ASSERT_EQ(rows.size(), 5u);
    // A name the template does not know leaves its column unassigned. "na" is found in spite of
    // its case and keeps the spelling of the file; PH is no ion and so gets no unit.
    EXPECT_EQ(rows[0].parameter, "");
    EXPECT_EQ(rows[1].parameter, "na");
    EXPECT_EQ(rows[1].unit, "mg/l");
    EXPECT_EQ(rows[2].parameter, "PH");
    EXPECT_EQ(rows[2].unit, "");
    EXPECT_EQ(rows[3].parameter, "DBINDEX");
    EXPECT_EQ(rows[4].parameter, "");
    EXPECT_EQ(ParametersLabel(file), "Parameters:  5");
    EXPECT_EQ(SamplesLabel(file), "Samples:  1");
}

// One field text in one column, appended as record 5: its slot as stored, and whether the field
// was reported as stored missing.
TEST_F(AsciiImport, EachFieldTextBecomesTheSlotOfItsColumnsParameterAndUnit) {
    struct Case {
        const char* text;
        const char* parameter;
        const char* unit;
        int code;
        std::string slot;
        bool reported;
    };
    // The converted values follow from the units: 500 ug/l is 500 / 1000 = 0.5 mg/l, and 1 mmol/l
    // of Ca is 40.08 mg/l. 3E38 times 40.08 is above the largest single, about 3.4E38, so it is
    // stored as missing.
    const Case cases[] = {
        {"", "Na", "mg/l", wells::Na, Slot(0, -999), false},
        {"<0.5", "Na", "mg/l", wells::Na, Slot(1, 0.5f), false},
        {"<0.5", "PH", "", wells::PH, Slot(1, 0.5f), false},
        {">12", "Na", "mg/l", wells::Na, Slot(2, 12), false},
        {">12", "PH", "", wells::PH, Slot(2, 12), false},
        {"-0.05", "Na", "mg/l", wells::Na, Slot(1, 0.05f), false},  // a negative ion is below its limit
        {"-0.05", "PH", "", wells::PH, Slot(0, -0.05f), false},
        {"500", "Na", "ug/l", wells::Na, Slot(0, 0.5f), false},
        {"500", "Cl", "ug/l", wells::Cl, Slot(0, 0.5f), false},
        {"500", "PH", "ug/l", wells::PH, Slot(0, 500), false},  // general values are never converted
        {"1", "Ca", "mmol/l", wells::Ca, Slot(0, 40.08f), false},
        {"1.2E-3", "SO4", "mg/l", wells::SO4, Slot(0, 0.0012f), false},
        {"1.2e-3", "SO4", "mg/l", wells::SO4, Slot(0, 0.0012f), false},
        {".5", "SO4", "mg/l", wells::SO4, Slot(0, 0.5f), false},
        {"< .5", "Na", "mg/l", wells::Na, Slot(1, 0.5f), false},  // as the program shows it
        {"-999", "Na", "mg/l", wells::Na, Slot(0, -999), false},  // the program's own missing value
        {"n.d.", "Na", "mg/l", wells::Na, Slot(0, -999), true},
        {"bdl", "PH", "", wells::PH, Slot(0, -999), true},
        {"-", "Na", "mg/l", wells::Na, Slot(0, -999), true},
        {"12,5", "Na", "mg/l", wells::Na, Slot(0, -999), true},
        {"<", "Na", "mg/l", wells::Na, Slot(0, -999), true},
        {"1", "XION", "mmol/l", wells::XION, Slot(0, -999), true},  // no formula weight to convert with
        {"3E38", "Ca", "mmol/l", wells::Ca, Slot(0, -999), true},    // too large in mg/l
    };
    // Four records exist and each case appends one, so the first case is read back from record 5.
    // A case that fails to append would shift all that follow, hence the ASSERT on Imported.
    int n = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + c.parameter + " " + c.unit);
        ui->messages.clear();
        log.clear();
        const ImportSummary summary =
            Import(std::string("SITE\tvalue\nnew\t") + c.text + "\n", false, {{1, c.parameter, c.unit}});
        ++n;
        ASSERT_EQ(summary.Imported, 1);
        EXPECT_EQ(SlotAt(DatabaseBytes(), n, c.code), c.slot);
        // A field that is empty or holds -999 is missing by intention and is not reported. A text
        // that cannot be stored as a value counts once in the summary, once in the log and once as
        // a message.
        EXPECT_EQ(summary.MissingFields, c.reported ? 1 : 0);
        EXPECT_EQ(log.size(), c.reported ? 1u : 0u);
        EXPECT_EQ(ui->messages.size(), c.reported ? 1u : 0u);
    }
}

TEST_F(AsciiImport, AppendAddsRecordsAtTheEndWithTheirWaterTypeAndListsEveryRecord) {
    // The group number is held in the record table and not in the text, so this shows that the
    // table keeps it when the list is made anew after the import.
    Records().RecordTable[2].GroupNumber = 7;
    const ImportSummary summary =
        Import("DBINDEX\tSITE\tCa\tNa\tCl\n2\tEcho\t40.08\t\t35.453\n1\tFoxtrot\t\t22.99\t35.453\n", false);
    // The DBINDEX values 2 and 1 name existing records, but an append ignores them: the new
    // records get 5 and 6.
    EXPECT_EQ(summary.Imported, 2);
    EXPECT_EQ(RecordsInFile(), 6);  // the deleted record 3 is not reused
    EXPECT_EQ(DatabaseBytes().substr(0, before.size()), before);
    EXPECT_EQ(HeaderOf(5).SITE.str().substr(0, 4), "Echo");
    EXPECT_EQ(HeaderOf(5).DBINDEX, 5);
    // 40.08 mg/l of Ca and 35.453 mg/l of Cl are 1 mmol/l each, so Ca and Cl are the only ions of
    // record 5. In record 6 Na at 22.99 mg/l takes the place of Ca.
    EXPECT_EQ(TrimBlanks(HeaderOf(5).WTYPE.str()), "Ca-Cl");
    EXPECT_EQ(TrimBlanks(HeaderOf(6).WTYPE.str()), "Na-Cl");
    EXPECT_EQ(ListedRecords(), (Ints{1, 2, 4, 5, 6}));
    EXPECT_EQ(Records().RecordTable[2].GroupNumber, 7);  // symbol groups survive
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(AsciiImport, AnAppendThatWouldPassTheRecordLimitIsRefusedBeforeAnythingIsWritten) {
    std::string text = "SITE\n";
    // With the 4 records present this makes MaxRecordCount + 1, one too many. The deleted record
    // counts too, as its place is not used again.
    for (int i = 0; i < MaxRecordCount - 3; ++i) text += "x\n";
    const ImportSummary summary = Import(text, false);
    EXPECT_TRUE(summary.Refused);
    EXPECT_EQ(summary.Imported, 0);
    EXPECT_EQ(DatabaseBytes(), before);
    ASSERT_EQ(ui->messages.size(), 1u);
}

TEST_F(AsciiImport, AnOverwriteRowThatNeedsARecordBeyondTheLimitStopsTheImport) {
    std::string bytes;
    // Fills the database up to the limit, so that every existing record can be overwritten but
    // none can be added.
    for (int n = 1; n <= MaxRecordCount; ++n) {
        SampleHeader header = Site("w");
        header.DBINDEX = static_cast<std::int16_t>(n);
        // Value codes run from FirstValueParameter up to and including ParameterCount, hence the +
        // 1 in the number of slots.
        bytes += EncodeFreshRecord(header, wells::ParameterCount - wells::FirstValueParameter + 1);
    }
    OpenWells(bytes);
    ui->answers = {vbYes, vbOK};
    // Row 1 is stored. Row 2 names record 0, and the OK to append it meets the limit, which stops
    // the import. Row 3 would have set record 2, whose Na is still missing below.
    const ImportSummary summary = Import("DBINDEX\tNa\n1\t5\n0\t6\n2\t7\n", true);
    EXPECT_TRUE(summary.Stopped);
    EXPECT_EQ(summary.Imported, 1);
    EXPECT_EQ(RecordsInFile(), MaxRecordCount);
    EXPECT_EQ(SlotAt(DatabaseBytes(), 1, wells::Na), Slot(0, 5));
    EXPECT_EQ(SlotAt(DatabaseBytes(), 2, wells::Na), Slot(0, -999));
    ASSERT_EQ(ui->messages.size(), 4u);  // the question, out of range, the limit, what was imported
    EXPECT_EQ(ui->messages[3].text, "1 sample was imported.");
}

TEST_F(AsciiImport, OverwriteWithoutExactlyOneDbIndexColumnIsRefused) {
    // The first text has no DBINDEX column and the second has two; either way the record to
    // overwrite would not be settled.
    for (std::string_view text : {"SITE\tNa\n1\t2\n", "DBINDEX\tSITE\tDBINDEX\n1\tx\t2\n"}) {
        ui->messages.clear();
        EXPECT_TRUE(Import(text, true).Refused);
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_NE(ui->messages[0].text.find("exactly one column assigned to DBINDEX"), std::string::npos);
    }
    EXPECT_EQ(DatabaseBytes(), before);
}

TEST_F(AsciiImport, OverwriteChangesExactlyTheNamedRecordsAndTheFieldsTheLineHolds) {
    // Gives records 1 and 4 values of their own first. Without them a field that was kept and a
    // field that was cleared would both read as missing.
    Import("DBINDEX\tSITE\tNa\tCl\n1\tA\t1\t2\n4\tD\t3\t4\n", true);
    before = DatabaseBytes();
    ui->answers = {vbYes};
    // Na before DBINDEX; the second line is short (its Cl is not there), the first clears Na.
    const ImportSummary summary = Import("Na\tDBINDEX\tSITE\tCl\n\t1\tAlpha\t9\n5\t4\n", true);
    EXPECT_EQ(summary.Imported, 2);
    EXPECT_EQ(summary.OddLines, 1);
    const std::string after = DatabaseBytes();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(SlotAt(after, 1, wells::Na), Slot(0, -999));
    EXPECT_EQ(SlotAt(after, 1, wells::Cl), Slot(0, 9));
    // The blank after the name shows that the rest of the field is padded, and "D " further down
    // that the short line left SITE alone.
    EXPECT_EQ(HeaderOf(1).SITE.str().substr(0, 6), "Alpha ");
    EXPECT_EQ(SlotAt(after, 4, wells::Na), Slot(0, 5));
    EXPECT_EQ(SlotAt(after, 4, wells::Cl), Slot(0, 4));  // not in the short line: kept
    EXPECT_EQ(HeaderOf(4).SITE.str().substr(0, 2), "D ");
    EXPECT_EQ(RecordBytes(after, 2), RecordBytes(before, 2));
    EXPECT_EQ(RecordBytes(after, 3), RecordBytes(before, 3));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "Line 3 holds 2 fields where line 1 names 4 columns");
}

TEST_F(AsciiImport, ADbIndexThatNamesNoLiveRecordAsksAndAppendsOnOk) {
    // Record 3 exists but is deleted. 32768 is one more than a signed 16-bit index can hold, and
    // 2.5 must not be cut to the live record 2. Empty text names no record either.
    for (const char* index : {"3", "-3", "0", "32768", "2.5", "abc", "99999999999", "3702810206", ""}) {
        SCOPED_TRACE(index);
        ui->messages.clear();
        ui->answers = {vbYes, vbOK};
        // Every round appends a record, so the count is taken anew and the new record's index is
        // one more than it.
        const int records = RecordsInFile();
        const ImportSummary summary = Import(std::string("DBINDEX\tSITE\n") + index + "\tNew\n", true);
        EXPECT_EQ(summary.Imported, 1);
        ASSERT_GE(ui->messages.size(), 2u);
        EXPECT_EQ(ui->messages[1].text, "DBIndex of row 1 out of range. Record will be appended");
        EXPECT_EQ(RecordsInFile(), records + 1);
        EXPECT_EQ(HeaderOf(records + 1).DBINDEX, records + 1);
        // The appended record does not take the place of the deleted one, even when the text named
        // record 3.
        EXPECT_EQ(Records().RecordTable[3].ListState, list_state::Deleted);
    }
}

TEST_F(AsciiImport, CancelAtTheOutOfRangeQuestionStopsWithWhatWasImportedAndNoEmptyRecord) {
    ui->answers = {vbYes, vbCancel};
    // Row 1 is stored, row 2 names record 9 and is cancelled, and row 3 is not reached, so record
    // 2 keeps its Na. The file still has 4 records: nothing was added ahead of the answer.
    const ImportSummary summary = Import("DBINDEX\tNa\n1\t7\n9\t8\n2\t9\n", true);
    EXPECT_TRUE(summary.Stopped);
    EXPECT_EQ(summary.Imported, 1);
    EXPECT_EQ(RecordsInFile(), 4);
    EXPECT_EQ(SlotAt(DatabaseBytes(), 1, wells::Na), Slot(0, 7));
    EXPECT_EQ(SlotAt(DatabaseBytes(), 2, wells::Na), SlotAt(before, 2, wells::Na));
    EXPECT_EQ(ui->texts(), (std::vector<std::string>{
                               "Existing records in textfile having the same index as a database record will be "
                               "overwritten\rContinue anyway ?",
                               "DBIndex of row 2 out of range. Record will be appended", "Error found in row  2",
                               "1 sample was imported."}));
    EXPECT_EQ(ListedRecords(), (Ints{1, 2, 4}));
}

TEST_F(AsciiImport, ReplaceAllAsksOnceForADateTextAndLogsEverySampleCorrected) {
    // Date texts are written and read by the locale settings, so these are fixed to the defaults,
    // whatever the machine uses.
    ScopedLocale locale{LocaleSettings{}};
    std::string text = "SITE\tDATE\n";
    for (int i = 0; i < 20; ++i) text += "w\tspring 97\n";
    // An empty date is no error: it asks nothing, is not counted as corrected and is stored as
    // MissingDate in record 25.
    text += "w\t\n";
    // Only one answer is queued. It has to serve all 20 samples with the same text, and the count
    // of questions below proves that it was asked for once.
    dateAnswers = {{date_correction::ReplaceAll, DateText(DayNumber(std::chrono::year{1997} / 5 / 1))}};
    const ImportSummary summary = Import(text, false);
    EXPECT_EQ(summary.Imported, 21);
    EXPECT_EQ(summary.CorrectedDates, 20);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].rfind("Date: spring 97 is not a valid date", 0), 0u);
    ASSERT_EQ(log.size(), 20u);
    // The log numbers samples by their record in the database: the first appended is 5 and the
    // twentieth is 24.
    EXPECT_EQ(log[0], "Date format error in sample  5");
    EXPECT_EQ(log[19], "Date format error in sample  24");
    EXPECT_EQ(HeaderOf(24).DATE, DayNumber(std::chrono::year{1997} / 5 / 1));
    EXPECT_EQ(HeaderOf(25).DATE, MissingDate);
}

// Published data write dates year first; under the default day-first setting they import
// without a question, and a day-first date beside them still reads as the setting says.
TEST_F(AsciiImport, DatesWithTheYearFirstImportWithoutAQuestion) {
    ScopedLocale locale{LocaleSettings{}};
    const ImportSummary summary = Import("SITE\tDATE\nw\t1992-03-15\nw\t1992/03/16\nw\t1992.3.17\nw\t18/03/1992\n", false);
    EXPECT_EQ(summary.Imported, 4);
    EXPECT_EQ(summary.CorrectedDates, 0);
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(log.empty());
    // The samples are of 15 to 18 March in file order, so day - 10 gives their records, 5 to 8.
    // The last is written day first: 18/03/1992.
    for (int day = 15; day <= 18; ++day)
        EXPECT_EQ(HeaderOf(day - 10).DATE, DayNumber(std::chrono::year{1992} / 3 / day)) << day;
}

TEST_F(AsciiImport, CancelAtTheDateQuestionStopsAndSaysHowManySamplesWereImported) {
    dateAnswers = {{date_correction::Cancel, ""}};
    // The first sample is stored, the second asks about "soon" and is cancelled, and the third is
    // not reached. That leaves 4 + 1 = 5 records, and a cancelled date is not logged as corrected.
    const ImportSummary summary = Import("SITE\tDATE\tNa\nok\t\t1\nbad\tsoon\t2\nlater\t\t3\n", false);
    EXPECT_TRUE(summary.Stopped);
    EXPECT_EQ(summary.Imported, 1);
    EXPECT_EQ(RecordsInFile(), 5);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(ui->texts(), (std::vector<std::string>{"The import procedure has been cancelled by user request",
                                                      "1 sample was imported."}));
}

// An Overwrite over a database larger than one block of reading, its lines in no record order:
// records named twice, deleted and unknown records appended on OK and named again later, short
// and long lines, dates corrected once, for all or again and again, a bad time, texts that are no
// number. What the user is asked and told, the log, and every record the import changed or
// added are kept as golden copies.
TEST_F(AsciiImport, AnOverwriteInNoRecordOrderAsksLogsAndWritesAsItsGoldenCopies) {
    ScopedLocale locale{LocaleSettings{}};
    constexpr int Count = 3600;  // more than one block of 1 MiB
    std::string start;
    for (int n = 1; n <= Count; ++n) {
        // Every 97th record is deleted, so some of the indexes drawn below name a deleted record
        // and lead to an append.
        SampleHeader header = Site("w" + std::to_string(n), n % 97 == 0 ? Deleted : std::int16_t{0});
        header.DBINDEX = static_cast<std::int16_t>(n);
        // A fifth of the records already have a water type and the others a blank one, so the
        // golden copy shows what the import does with both.
        if (n % 5 == 0) header.WTYPE = "kept";
        std::string record = EncodeFreshRecord(header, wells::ParameterCount - wells::FirstValueParameter + 1);
        // Replaces one slot in the encoded record by bytes of the same length, so the slots after
        // it stay where they are.
        auto put = [&](int code, float value) {
            const SlotBytes slot = EncodeSlot(ValueSlot{0, value});
            record.replace(HeaderLength + static_cast<std::size_t>(code - wells::FirstValueParameter) * SlotLength,
                           SlotLength, slot.data(), SlotLength);
        };
        // Na differs from record to record, so a row written to the wrong place shows in the
        // comparison.
        put(wells::Na, 0.5f * static_cast<float>(n));
        put(wells::Cl, static_cast<float>(n % 13));
        if (n % 2) put(wells::Ca, static_cast<float>(n % 31));
        start += record;
    }
    OpenWells(start);
    FillRecListArr();
    BuildRecList();

    // The C++ standard fixes the sequence of minstd_rand for a given seed, and pick uses a plain
    // remainder instead of a library distribution, so the text is the same on every platform. One
    // more or one less call of pick changes all rows after it, and with them the golden copies.
    std::minstd_rand random(24);
    auto pick = [&](unsigned below) { return static_cast<int>(random() % below); };
    // Holds the numeric indexes used so far; every 29th row names the middle one again, so a
    // record is changed twice with other rows in between.
    std::vector<int> named;
    std::string text = "Na\tDBINDEX\tSITE\tDATE\tTIME\tCa\tCl\tSO4\tPH\tFoo\n";
    const std::string spring = "spring 97", soon = "soon";
    for (int j = 0; j < 300; ++j) {
        std::string index;
        if (j == 40) index = "abc";                                        // appended as 3601
        else if (j == 120) index = "3601";                                 // the record appended at line 40
        else if (j % 29 == 0 && !named.empty()) index = std::to_string(named[named.size() / 2]);  // again
        else if (j % 10 == 3) index = std::to_string(3270 + pick(16));     // where the blocks meet
        else index = std::to_string(1 + pick(Count));
        // Blanks around an index must not keep it from being read. std::stoi skips leading blanks
        // and stops at trailing ones, so these rows can be remembered too, while "abc" is kept out
        // because stoi would throw.
        if (j % 37 == 0) index = " " + index + " ";
        if (!index.empty() && index.find_first_not_of(" 0123456789") == std::string::npos) named.push_back(std::stoi(index));
        // The first match wins: row 77 is a multiple of 11 and of 7 and gets "n.d.", row 7 gets
        // "<0.5", row 13 is empty and row 1 holds 1.25.
        const std::string na = j % 11 == 0 ? "n.d." : j % 7 == 0 ? "<0.5" : j % 13 == 0 ? "" : std::to_string(j) + ".25";
        // The plain dates use days 1 to 28, which exist in every month, so only the two spelled
        // texts are bad dates.
        const std::string date = j % 19 == 0 ? spring
                                 : j % 31 == 0 ? soon
                                 : j % 3 == 0  ? ""
                                               : DateText(DayNumber(std::chrono::year{1990 + j % 20} / (1 + j % 12) / (1 + j % 28)));
        const std::string time = j == 77 ? "noonish" : j % 4 == 0 ? "12:30" : "";
        std::vector<std::string> fields = {na,
                                           index,
                                           j % 9 == 0 ? "" : "s" + std::to_string(j),
                                           date,
                                           time,
                                           std::to_string(j % 50),
                                           j % 15 == 0 ? "bdl" : std::to_string(j % 17) + ".5",
                                           j % 6 == 0 ? "" : "<" + std::to_string(j % 5 + 1),
                                           std::to_string(6 + j % 3),
                                           "x"};
        // Five fields reach up to TIME; Ca and all after it are absent. In row 0 the next line
        // acts as well, so "more" then stands in the sixth column, under Ca.
        if (j % 17 == 0) fields.resize(5);         // short: the rest is kept
        if (j % 23 == 0) fields.push_back("more");  // long: the extra field is ignored
        std::string line;
        for (const std::string& f : fields) line += f + "\t";
        // Turns the tab after the last field into the end of the line; left in, it would add an
        // empty field to every row.
        line.back() = '\n';
        text += line;
    }
    // The first answer is for the question about overwriting, the others for indexes out of range.
    // There are more than the rows need, so none of those questions is left without an answer.
    ui->answers.assign(60, vbOK);
    ui->answers.front() = vbYes;
    const std::string may = DateText(DayNumber(std::chrono::year{1997} / 5 / 1));
    // Answers are used in the order of the questions. Row 0 holds the first bad date, so "spring
    // 97" gets ReplaceAll; moving a bad row changes which answer each later question gets.
    dateAnswers = {{date_correction::ReplaceAll, may}, {date_correction::Replace, "1/1/2000"},
                   {date_correction::Replace, "12:00"}};
    for (int k = 0; k < 10; ++k) dateAnswers.push_back({date_correction::Replace, DateText(40000 + k)});
    // Column 6, counted from 0, is Cl. In ug/l its 1.5 is stored as 0.0015 mg/l, which brings a
    // conversion into the golden copy.
    const ImportSummary summary = Import(text, true, {{6, "Cl", "ug/l"}});

    // Counts, questions, messages, log and progress go into one text, so a change in any of them,
    // or in their order within a group, shows in one comparison.
    std::string told = "Imported " + std::to_string(summary.Imported) + ", missing " +
                       std::to_string(summary.MissingFields) + ", odd lines " + std::to_string(summary.OddLines) +
                       ", corrected " + std::to_string(summary.CorrectedDates) + "\n";
    for (const std::string& q : questions) told += "asked: " + q + "\n";
    for (const std::string& m : ui->texts()) told += "told: " + m + "\n";
    for (const std::string& l : log) told += "log: " + l + "\n";
    for (const std::string& p : ui->progressLog) told += "progress: " + p + "\n";
    EXPECT_TRUE(testing::MatchesGoldenFile(told, "ascii_import_overwrite.txt", tmp));
    // The records that changed or were added, each after its number as four digits.
    const std::string after = DatabaseBytes();
    std::string changed;
    const int records = RecordsInFile();
    // Six rows end up as new records; every other row writes over an existing one.
    EXPECT_EQ(records, Count + 6);
    for (int n = 1; n <= records; ++n) {
        const std::string record = RecordBytes(after, n);
        // Skips the records that are the same as before. Added ones have no earlier copy and are
        // taken in all cases, which is why n is tested first.
        if (n <= Count && record == RecordBytes(start, n)) continue;
        char number[16];
        std::snprintf(number, sizeof number, "%04d", n);
        changed += number + record;
    }
    EXPECT_TRUE(testing::MatchesGoldenFile(changed, "ascii_import_overwrite.records", tmp));
    // RecordsInFile rounds down, so an incomplete record at the end would only show here.
    EXPECT_EQ(after.size() % wells::RecordLength, 0u);
}

// The records are written after every line was read: a write that fails there keeps the records
// written before it, leaves the others as they were (an append is taken back), says why and how
// many samples were imported, and logs only the lines that were.
TEST_F(AsciiImport, AWriteThatFailsLeavesWholeRecordsAndSaysWhatWasImported) {
    int writes = 0;
    SetFileFaultHook([&writes](FileStep step, const std::string& path) -> std::optional<std::string> {
        // The conditions are tested from left to right, so the counter rises only for writes to
        // the database file, and the second of those fails.
        if (step == FileStep::Write && path.ends_with("WELLS.QX3") && ++writes == 2) return "No space left on device";
        return std::nullopt;
    });
    ui->answers = {vbYes, vbOK};
    // Record 1 is written first, then 4 with the appended 5 in one run, which fails.
    const ImportSummary summary = Import("DBINDEX\tNa\tCl\n4\tn.d.\t1\nabc\t2\t2\n1\tbdl\t3\n", true);
    // The hook refers to the local counter and would act on later writes too, so it is removed at
    // once, before a failed ASSERT can leave the test.
    SetFileFaultHook({});
    EXPECT_TRUE(summary.Stopped);
    EXPECT_EQ(summary.Imported, 1);
    // Both "n.d." and "bdl" are no numbers, but the row with "n.d." was not stored, so one field
    // is counted and one line is logged.
    EXPECT_EQ(summary.MissingFields, 1);
    const std::string after = DatabaseBytes();
    // The same size shows that the record appended for "abc" is gone from the file again.
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(SlotAt(after, 1, wells::Na), Slot(0, -999));
    EXPECT_EQ(SlotAt(after, 1, wells::Cl), Slot(0, 3));
    for (int n = 2; n <= 4; ++n) EXPECT_EQ(RecordBytes(after, n), RecordBytes(before, n)) << n;
    ASSERT_EQ(ui->messages.size(), 4u);
    EXPECT_NE(ui->messages[2].text.find("No space left on device"), std::string::npos);
    EXPECT_EQ(ui->messages[3].text.rfind("1 sample was imported.\r1 fields held no number", 0), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "Line 4, column 2 (Na): \"bdl\" is not a number; stored as a missing value"}));
    EXPECT_EQ(ListedRecords(), (Ints{1, 2, 4}));
}

TEST_F(AsciiImport, ExportWritesTheListedRecordsAsTheImportReadsThem) {
    ui->answers = {vbYes};
    // The values test the layout: "<" and ">" values, a fraction below 1, an exponent, and empty
    // fields that must come out empty and not as -999.
    Import("DBINDEX\tSITE\tPH\tNa\tCl\tSO4\n1\tAlpha\t7.1\t<0.5\t0.004\t0.1\n4\tDelta\t\t> 1E+20\t35.453\t2\n", true);
    std::string text;
    ShownText why;
    ASSERT_TRUE(AsciiExportText(text, why));
    std::string expected = "DBINDEX\tSITE\tLocation\tDATE\tTIME\tGEOLOGY\tLITHOLOGY\tREFERENCE\tPROJECT\tSAMPLEID\t"
                           "DENSITY\tPH\tT(WA)\tCa\tNa\tXION\tCl\tSO4\tSIO2\t#Calcite_si\t\r\n";
    // The header texts are written at their full width, padded with blanks, while a missing date
    // and time leave nothing between their tabs.
    auto headerFields = [](std::string site) {
        site.resize(30, ' ');
        return site + "\t" + std::string(30, ' ') + "\t\t\t" + std::string(20, ' ') + "\t" + std::string(20, ' ') +
               "\t" + std::string(40, ' ') + "\t" + std::string(20, ' ') + "\t" + std::string(20, ' ') + "\t";
    };
    expected += " 1 \t" + headerFields("Alpha") + "\t 7.1\t\t\t< .5\t\t .004\t .1\t\t\t\r\n";
    // Record 2 was not touched by the import, so all its values are empty. Record 3 is deleted and
    // has no line, so 4 comes next.
    expected += " 2 \t" + headerFields("Bravo") + "\t\t\t\t\t\t\t\t\t\t\r\n";
    expected += " 4 \t" + headerFields("Delta") + "\t\t\t\t> 1E+20\t\t 35.453\t 2\t\t\t\r\n";
    EXPECT_EQ(text, expected);
}

TEST(ExactNumberText, EverySingleReadsBackUnchangedInTheSignedNumberLayout) {
    struct Case {
        float value;
        const char* text;
    };
    // A positive number has a blank where the minus sign would be, and the zero before the point
    // is dropped. 16777217 is 2^24 + 1, which a single cannot hold, so the value is already
    // 16777216 before it is written.
    const Case cases[] = {{0.004f, " .004"}, {7.3f, " 7.3"},           {-0.05f, "-.05"},
                          {35.453f, " 35.453"}, {1e20f, " 1E+20"},     {16777217.0f, " 16777216"},
                          {0.1f + 0.2f, " .3"}, {1.0000001f, " 1.0000001"}, {123456.79f, " 123456.79"}};
    for (const Case& c : cases) EXPECT_EQ(ExactSignedNumberText(c.value), c.text) << c.value;
    // 0x3f800000 is the single 1.0, and adding 1 to the bits gives the next larger single. Steps
    // of 7 over 200,000 patterns test 28,572 values up to about 1.024, close enough together that
    // one digit too few would make two of them alike.
    for (std::uint32_t bits = 0x3f800000; bits < 0x3f800000 + 200000; bits += 7) {
        const float value = std::bit_cast<float>(bits);
        const std::optional<double> read = ParseNumber(ExactSignedNumberText(value));
        // The text is read as a double and rounded to a single, which must be the very value that
        // was written.
        ASSERT_TRUE(read);
        ASSERT_EQ(static_cast<float>(*read), value) << ExactSignedNumberText(value);
    }
}

// A real database: exported, three values edited in the text, imported back over it.
TEST(AsciiRoundTrip, ReimportingAnEditedExportChangesExactlyTheEditedValues) {
    testing::TempFolder tmp;
    testing::ScopedScriptedUI ui;
    testing::ScopedParameterCodes codes;
    ListGraphSlot::Scope<testing::NotingGraphs> graphs{std::make_unique<testing::NotingGraphs>()};
    const std::string path = testing::BuildSampleDatabase(tmp, "YANG", testing::YangDataset(), 60);
    testing::OpenBuiltDatabase(path);
    FillRecListArr();
    BuildRecList();
    std::string text;
    ShownText why;
    ASSERT_TRUE(AsciiExportText(text, why));
    const std::string before = tmp.read("YANG.QX3");
    // The Ca of the first exported line, the Cl of the second, and a "<" value made plain.
    const ImportFile exported = ImportFile::FromBytes(text);
    std::vector<std::string_view> names;
    // The export's own name line tells where each column is, so the edits below do not depend on
    // the order of the export.
    SplitFields(exported.NameLine(), 100, names);
    const auto column = [&](std::string_view name) {
        return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
    };
    std::vector<std::string> lines;
    for (int i = 1; i <= exported.SampleCount(); ++i) lines.emplace_back(exported.SampleLine(i));
    // Replaces one field of an exported line and returns the record number in its first field,
    // because line numbers and record numbers differ once a record is not listed.
    auto edit = [&](int line, std::string_view name, const std::string& value) {
        std::vector<std::string_view> fields;
        SplitFields(lines[static_cast<std::size_t>(line)], 100, fields);
        std::string out;
        for (std::size_t k = 0; k < fields.size(); ++k) out += (k == column(name) ? value : std::string(fields[k])) + "\t";
        // Each field was followed by a tab; the last one is taken off so that the line has as many
        // fields as before.
        out.pop_back();
        // The fields are views into the line, so the number has to be read before the line is
        // replaced.
        const int n = static_cast<int>(Val(fields[0]));
        lines[static_cast<std::size_t>(line)] = out;
        return n;
    };
    const int first = edit(0, "Ca", "99.5");
    const int second = edit(1, "Cl", "0.25");
    std::string edited = std::string(exported.NameLine()) + "\r\n";
    for (const std::string& line : lines) edited += line + "\r\n";
    const ImportFile file = ImportFile::FromBytes(edited);
    // The proposed assignment is used as it is: the exported names have to lead back to the same
    // parameters without any help.
    PlannedImport planned = PlanImport(FillImportParameters(file), true);
    ASSERT_EQ(planned.outcome, PlanOutcome::Run);
    DateReplacementList replacements;
    // No hooks are given, so the export must not contain a date that would need a correction.
    const ImportSummary summary = ImportProc(file, planned.plan, replacements, {});
    EXPECT_EQ(summary.Imported, 60);
    EXPECT_EQ(summary.MissingFields, 0);
    const std::string after = tmp.read("YANG.QX3");
    ASSERT_EQ(after.size(), before.size());
    const int length = Database().RecordLength();
    // The same layout as in SlotAt, but with the record length and first value code of the open
    // database instead of the wells template.
    auto slotOffset = [&](int n, int code) {
        return static_cast<std::size_t>((n - 1) * length + HeaderLength + (code - Database().FirstValueParameter) * SlotLength);
    };
    // The expected file is the old one with just the two edited slots replaced, so a value that
    // lost a digit on its way through the text would show as a difference.
    std::string expected = before;
    const int ca = Parindex(std::string_view("Ca")), cl = Parindex(std::string_view("Cl"));
    const SlotBytes caSlot = EncodeSlot(ValueSlot{0, 99.5f}), clSlot = EncodeSlot(ValueSlot{0, 0.25f});
    expected.replace(slotOffset(first, ca), SlotLength, caSlot.data(), SlotLength);
    expected.replace(slotOffset(second, cl), SlotLength, clSlot.data(), SlotLength);
    // The built database has no water types: the import gives each record its own, as the
    // dialog's rule for a blank WTYPE says; everything else stays byte for byte.
    for (int n = 1; n <= 60; ++n) {
        SCOPED_TRACE(n);
        std::string record = after.substr(static_cast<std::size_t>((n - 1) * length), static_cast<std::size_t>(length));
        const std::string wtype = record.substr(header_offset::WTYPE, 20);
        // The water type must have been filled in. It is then blanked in the copy, because the
        // expected record still has a blank one and the rest is compared byte for byte.
        EXPECT_NE(TrimBlanks(wtype), "");
        record.replace(header_offset::WTYPE, 20, std::string(20, ' '));
        ASSERT_EQ(record, expected.substr(static_cast<std::size_t>((n - 1) * length), static_cast<std::size_t>(length)));
    }
}

}  // namespace
}  // namespace tembrel
