#include "workspace/ConvertDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>

#include "DatabaseTestSupport.h"
#include "OldFormatWells.h"
#include "base/ByteCodec.h"
#include "base/FileFaults.h"
#include "base/LocaleSettings.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/TemplateFile.h"

namespace tembrel {
namespace {

using testing::DatabaseFixture;
using testing::Dated;
using testing::OldRecord;
namespace wells = testing::wells;

constexpr int OldRecordLength = wells::RecordLength - 58;

std::string Padded(const std::string& text, size_t n) { return text + std::string(n - text.size(), ' '); }

// The date-correction and conversion dialogs, answering from a queue and recording what they
// were asked.
class ScriptedQuestions : public ConversionQuestions {
public:
    bool ContinueConversion(const ConversionNotice& notice) override {
        notices.push_back(notice);
        return continueAnswer;
    }
    DateCorrectionAnswer CorrectDate(const std::string& message, const std::string& label) override {
        asked.push_back(message + "|" + label);
        if (answers.empty()) return {};
        DateCorrectionAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    bool continueAnswer = true;
    std::deque<DateCorrectionAnswer> answers;
    std::vector<std::string> asked;
    std::vector<ConversionNotice> notices;
};

class ConvertDatabaseTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        Database().DateReplacements = {};
    }
    void TearDown() override {
        SetFileFaultHook({});
        DatabaseFixture::TearDown();
    }

    // WELLS.QX3 of the old format with these records, its version-3.5 template and an old
    // settings file, read as the opening reads them before it converts.
    void OpenOldWells(const std::vector<OldRecord>& records, const std::string& beforeVersion = "") {
        const std::string data = testing::OldDatabaseBytes(records);
        const std::string mask = testing::OldWellsTemplate(beforeVersion);
        oldSettings = Padded("C:\\PHREEQC\\PHREEQC.DAT", 50) + std::string("\x01\x00", 2) + "dd.mm.yy" + "old rest";
        tmp.write("WELLS.QX3", data);
        tmp.write("WELLS.MSK", mask);
        tmp.write("WELLS.CFG", oldSettings);
        oldData = data;
        oldMask = mask;
        DatabaseState& db = Database();
        db.DatabasePath = DatabasePath();
        db.MaskPath = MaskPath();
        ASSERT_EQ(ReadMaskFile(), MaskReadResult::Read);
        ASSERT_TRUE(IsOldFormatVersion(GetMaskVersion()));
        ASSERT_TRUE(OpenDatabaseFile(db.DatabasePath));
    }

    void ExpectOriginalsUntouched() {
        EXPECT_EQ(tmp.read("WELLS.QX3"), oldData);
        EXPECT_EQ(tmp.read("WELLS.MSK"), oldMask);
        EXPECT_EQ(tmp.read("WELLS.CFG"), oldSettings);
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(tmp.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"WELLS.CFG", "WELLS.MSK", "WELLS.QX3"}));
    }

    SampleHeader ConvertedHeader(int n) {
        std::string bytes = tmp.read("WELLS.QX3");
        return DecodeHeader(bytes.data() + (n - 1) * wells::RecordLength);
    }

    ConversionQuestionsSlot::Scope<ScriptedQuestions> questions{std::make_unique<ScriptedQuestions>()};
    std::string oldData, oldMask, oldSettings;
    ScopedLocale dotDates{LocaleSettings{'.', DateOrder::DMY, '.', {}}};
};

double Day(int y, unsigned m, unsigned d) {
    return DayNumber(std::chrono::year_month_day{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)});
}

TEST_F(ConvertDatabaseTest, RecordsBecomeCurrentWithDatesAndTextsInPlaceAndTheOriginalsSurviveAsBackups) {
    OldRecord first{"Spring A", "Upper valley", "31.12.98",     "Limestone", "Karst", "Report 12", "P-1",
                    "S-0001",   "Ca-HCO3",      "first sample", 1,           1,       12.5f};
    OldRecord second = Dated("Well B", "        ");
    second.geology = "GeologyTen";
    second.sampleId = "ABCDEFGHIJ";
    second.status = -999;
    second.index = 2;
    OpenOldWells({first, second});

    ASSERT_EQ(ConvertDatabase(), ConversionResult::Converted);

    std::string data = tmp.read("WELLS.QX3");
    ASSERT_EQ(data.size(), 2u * wells::RecordLength);
    // Field by field at the current header's offsets.
    std::string_view r1(data.data(), wells::RecordLength);
    EXPECT_EQ(r1.substr(0, 30), Padded("Spring A", 30));
    EXPECT_EQ(r1.substr(30, 30), Padded("Upper valley", 30));
    EXPECT_EQ(GetDouble(r1, 60), Day(1998, 12, 31));
    EXPECT_EQ(GetDouble(r1, 68), -99999.0);
    EXPECT_EQ(r1.substr(76, 20), Padded("Limestone", 20));
    EXPECT_EQ(r1.substr(96, 20), Padded("Karst", 20));
    EXPECT_EQ(r1.substr(116, 40), Padded("Report 12", 40));
    EXPECT_EQ(r1.substr(156, 20), Padded("P-1", 20));
    EXPECT_EQ(r1.substr(176, 20), Padded("S-0001", 20));
    EXPECT_EQ(r1.substr(196, 20), Padded("Ca-HCO3", 20));
    EXPECT_EQ(r1.substr(216, 50), Padded("first sample", 50));
    EXPECT_EQ(GetInteger(r1, 266), 1);
    EXPECT_EQ(GetInteger(r1, 268), 1);
    // The value slots follow unchanged, qualifiers included.
    EXPECT_EQ(r1.substr(270), std::string_view(oldData).substr(212, 50));
    SampleHeader h2 = ConvertedHeader(2);
    EXPECT_EQ(h2.DATE, -99999.0);
    EXPECT_EQ(h2.GEOLOGY.str(), Padded("GeologyTen", 20));
    EXPECT_EQ(h2.SAMPLEID.str(), Padded("ABCDEFGHIJ", 20));
    EXPECT_EQ(h2.Status, -999);

    std::string mask = tmp.read("WELLS.MSK");
    EXPECT_EQ(mask.substr(0, mask.find('\n') + 1), "VERSION " + ProgramVersionText() + "\r\n");
    EXPECT_EQ(mask.substr(mask.find('\n')), oldMask.substr(oldMask.find('\n')));
    EXPECT_EQ(tmp.read("WELLS.QX0"), oldData);
    EXPECT_EQ(tmp.read("WELLS.MS0"), oldMask);
    // The older version's settings are kept beside the other backups; the opening makes new ones.
    EXPECT_EQ(tmp.read("WELLS.CF0"), oldSettings);
    EXPECT_FALSE(tmp.exists("WELLS.CFG"));
    EXPECT_EQ(ui->texts(),
              (std::vector<std::string>{
                  "Your database has been successfully converted",
                  "The settings of " + DatabasePath() +
                      " have been made anew from defaults: the settings file was written by an older version. It is "
                      "kept as " +
                      tmp.file("WELLS.CF0") + "."}));
    EXPECT_TRUE(questions->asked.empty());
    EXPECT_EQ(Database().DatabaseFile.Length(), data.size());
}

// The version line is the first line that holds something; blank lines before it stay, and the
// converted template reads back as a current one before success is reported.
TEST_F(ConvertDatabaseTest, TheVersionLineIsReplacedWhereverItStands) {
    OpenOldWells({Dated("A", "1.1.90")}, "\r\n  \r\n");
    ASSERT_EQ(ConvertDatabase(), ConversionResult::Converted);
    const std::string mask = tmp.read("WELLS.MSK");
    const std::size_t version = oldMask.find("VERSION");
    EXPECT_EQ(mask, oldMask.substr(0, version) + "VERSION " + ProgramVersionText() + "\r\n" +
                        oldMask.substr(oldMask.find('\n', version) + 1));
    ResetDatabaseState();
    Database().MaskPath = MaskPath();
    EXPECT_EQ(ReadMaskFile(), MaskReadResult::Read);
    EXPECT_FALSE(IsOldFormatVersion(GetMaskVersion()));
    const std::vector<std::string> texts = ui->texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Your database has been successfully converted"), texts.end());
}

// Records that do not describe themselves as the program wrote them belong to another layout:
// nothing is converted or written.
TEST_F(ConvertDatabaseTest, RecordsThatDoNotCheckOutAreNotConverted) {
    OldRecord unknownStatus = Dated("B", "1.1.90");
    unknownStatus.status = 77;
    OldRecord otherNumber = Dated("B", "1.1.90");
    otherNumber.index = 5;
    const struct {
        OldRecord second;
        const char* told;
    } cases[] = {{unknownStatus, "record 2 has the status 77, which the program never writes"},
                 {otherNumber, "record 2 gives 5 as its number"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        ResetDatabaseState();
        ui->messages.clear();
        OpenOldWells({Dated("A", "1.1.90"), c.second});
        EXPECT_EQ(ConvertDatabase(), ConversionResult::Failed);
        ExpectOriginalsUntouched();
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_NE(ui->messages[0].text.find(c.told), std::string::npos) << ui->messages[0].text;
        EXPECT_TRUE(questions->asked.empty());
    }
}

TEST_F(ConvertDatabaseTest, DateTextsAreNormalisedToTheSystemSeparatorBeforeTheyAreRead) {
    ScopedLocale slashes(LocaleSettings{'.', DateOrder::DMY, '/', {}});
    OpenOldWells({Dated("A", "31.12.98"), Dated("B", "1-2-03"), Dated("C", " 5 6 71 ")});
    ASSERT_EQ(ConvertDatabase(), ConversionResult::Converted);
    EXPECT_EQ(ConvertedHeader(1).DATE, Day(1998, 12, 31));
    EXPECT_EQ(ConvertedHeader(2).DATE, Day(2003, 2, 1));
    EXPECT_EQ(ConvertedHeader(3).DATE, Day(1971, 6, 5));
}

TEST_F(ConvertDatabaseTest, ReplaceAllAnswersEveryEqualDateTextWhileReplaceAsksAgain) {
    OpenOldWells({Dated("A", "98.13.45"), Dated("B", "98.13.45"), Dated("C", "00.00.00"), Dated("D", "00.00.00")});
    using namespace date_correction;
    questions->answers = {{ReplaceAll, "1.5.1998"}, {Replace, "no date"}, {Replace, ""}, {Replace, "2.2.2002"}};
    ASSERT_EQ(ConvertDatabase(), ConversionResult::Converted);
    // Record 1 asked once for 98.13.45 (and B took the remembered text); record 3 asked twice
    // (the text that is no date beeps), record 4 asked again because Replace remembers nothing.
    ASSERT_EQ(questions->asked.size(), 4u);
    EXPECT_EQ(questions->asked[0],
              "98.13.45 is not a valid date according to the current system settings. Please "
              "enter a valid or blank date literal in the field below and press OK. Press Cancel "
              "to stop the import procedure|Date");
    EXPECT_EQ(ui->beeps, 1);
    EXPECT_EQ(ConvertedHeader(1).DATE, Day(1998, 5, 1));
    EXPECT_EQ(ConvertedHeader(2).DATE, Day(1998, 5, 1));
    EXPECT_EQ(ConvertedHeader(3).DATE, -99999.0);
    EXPECT_EQ(ConvertedHeader(4).DATE, Day(2002, 2, 2));
    // The remembered pair holds for a later conversion in the same run.
    EXPECT_EQ(Database().DateReplacements.FindDateReplacement("98.13.45"), "1.5.1998");
}

TEST_F(ConvertDatabaseTest, AnEarlierBackupIsNeverReplaced) {
    OpenOldWells({Dated("A", "1.1.90")});
    tmp.write("WELLS.QX0", "earlier backup");
    ASSERT_EQ(ConvertDatabase(), ConversionResult::Converted);
    EXPECT_EQ(tmp.read("WELLS.QX0"), "earlier backup");
    EXPECT_EQ(tmp.read("WELLS (2).QX0"), oldData);
    EXPECT_EQ(tmp.read("WELLS (2).MS0"), oldMask);
    EXPECT_EQ(tmp.read("WELLS (2).CF0"), oldSettings);
}

struct Interruption {
    const char* name;
    std::function<void(ScriptedQuestions&)> arrange;
    ConversionResult result;
    const char* told;  // the start of the last message
};

TEST_F(ConvertDatabaseTest, AnInterruptedConversionLeavesEveryOriginalByteIdentical) {
    auto failAt = [](FileStep step, const std::string& suffix) {
        return [step, suffix](ScriptedQuestions&) {
            SetFileFaultHook([step, suffix](FileStep s, const std::string& path) -> std::optional<std::string> {
                if (s == step && path.size() >= suffix.size() && path.substr(path.size() - suffix.size()) == suffix)
                    return "injected failure";
                return std::nullopt;
            });
        };
    };
    const std::vector<Interruption> cases = {
        {"cancel at the date question",
         [](ScriptedQuestions& q) {
             q.answers = {{date_correction::Cancel, ""}};
         },
         ConversionResult::Cancelled, "The conversion procedure has been cancelled by user request"},
        {"backup copy cannot be written", failAt(FileStep::Write, "WELLS.QX0"), ConversionResult::Failed,
         "Error in function ConvertDatabase: "},
        {"template backup cannot be made", failAt(FileStep::Rename, "WELLS.MS0"), ConversionResult::Failed,
         "Error in function ConvertDatabase: "},
        {"new database cannot be written", failAt(FileStep::Write, "WELLS.QX3"), ConversionResult::Failed,
         "Error in function ConvertDatabase: "},
        {"new database cannot be flushed", failAt(FileStep::Sync, "WELLS.QX3"), ConversionResult::Failed,
         "Error in function ConvertDatabase: "},
        {"database cannot be renamed", failAt(FileStep::Rename, "WELLS.QX3"), ConversionResult::Failed,
         "Error in function ConvertDatabase: "},
        {"template cannot be renamed after the database was", failAt(FileStep::Rename, "WELLS.MSK"),
         ConversionResult::Failed, "Error in function ConvertDatabase: "},
    };
    for (const Interruption& c : cases) {
        SCOPED_TRACE(c.name);
        ResetDatabaseState();
        ui->messages.clear();
        OpenOldWells({Dated("A", "1.1.90"), Dated("B", "bad date")});
        questions->answers = {{date_correction::Replace, ""}};
        c.arrange(*questions);
        EXPECT_EQ(ConvertDatabase(), c.result);
        SetFileFaultHook({});
        ExpectOriginalsUntouched();
        ASSERT_FALSE(ui->messages.empty());
        EXPECT_EQ(ui->messages.back().text.rfind(c.told, 0), 0u) << ui->messages.back().text;
        if (c.result == ConversionResult::Failed) {
            EXPECT_NE(ui->messages.back().text.find("injected failure"), std::string::npos);
        }
        // The database file is open again, on the original.
        EXPECT_EQ(Database().DatabaseFile.Length(), oldData.size());
    }
}

TEST_F(ConvertDatabaseTest, AFileThatIsNoWholeNumberOfOldRecordsIsNotConverted) {
    OpenOldWells({Dated("A", "1.1.90")});
    oldData += "cut";
    tmp.write("WELLS.QX3", oldData);
    EXPECT_EQ(ConvertDatabase(), ConversionResult::Failed);
    ExpectOriginalsUntouched();
    EXPECT_NE(ui->texts().back().find("not a whole number of old-format records of " + std::to_string(OldRecordLength)),
              std::string::npos);
}

TEST_F(ConvertDatabaseTest, TheNoticeNamesBothDateFormatsAndADifferentOrderIsQuestioned) {
    OpenOldWells({});
    EXPECT_TRUE(AskToConvert());
    ASSERT_EQ(questions->notices.size(), 1u);
    EXPECT_EQ(questions->notices[0].DatabaseName, "WELLS.QX3");
    EXPECT_EQ(questions->notices[0].DatabaseDateFormat, "DD.MM.YY");
    EXPECT_EQ(questions->notices[0].SystemDateFormat, "DD.MM.YYYY");
    EXPECT_TRUE(ui->messages.empty());  // same first letter: no question

    ScopedLocale american(LocaleSettings{'.', DateOrder::MDY, '/', {}});
    ui->answers = {vbNo};
    EXPECT_FALSE(AskToConvert());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].style, mb::YesNo + mb::Exclamation + mb::DefaultButton2);
    EXPECT_EQ(ui->messages[0].text.rfind("The database date format seems to be different", 0), 0u);
    ui->answers = {vbYes};
    EXPECT_TRUE(AskToConvert());
    questions->continueAnswer = false;
    EXPECT_FALSE(AskToConvert());
}

}  // namespace
}  // namespace tembrel
