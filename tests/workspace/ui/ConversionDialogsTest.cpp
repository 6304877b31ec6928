// The conversion notice and the date-correction dialog, installed as the conversion's questions
// and driven through the opening of an old-format database.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "DatabaseDialogFixture.h"
#include "base/ByteCodec.h"
#include "base/DateText.h"
#include "base/LocaleSettings.h"
#include "database/DatabaseState.h"
#include "database/SampleRecord.h"
#include "database/ui/frmDateCorrection.h"
#include "platform/ui/QtText.h"
#include "workspace/ConvertDatabase.h"
#include "workspace/LoadDatabase.h"
#include "workspace/ui/QtConversionQuestions.h"
#include "workspace/ui/frmDBConversion.h"

namespace tembrel {
namespace {

using testing::As;
using testing::ModalScript;

// The wells template has ten value slots; an old header is 212 bytes.
constexpr int OldRecordLength = 212 + 10 * 5;
// Comes to 320 bytes against 262 in the old format, so converted records are found with this
// length: the third one starts at byte 640.
constexpr int RecordLength = 270 + 10 * 5;

// An old record with the site and the date text; the other texts blank, values missing.
std::string OldRecord(const std::string& site, const std::string& date, std::int16_t index) {
    // The widths must add up to the old header: 30 + 30 + 8, then 140 for the seven blank texts
    // and 2 bytes for each integer give 212. Each slot adds one byte and a four-byte single, 5
    // bytes in all.
    ByteWriter w;
    w.Fixed(site, 30);
    w.Fixed("", 30);
    w.Fixed(date, 8);
    for (int width : {10, 20, 30, 10, 10, 20, 40}) w.Fixed("", static_cast<size_t>(width));
    w.Integer(0);
    w.Integer(index);
    for (int slot = 0; slot < 10; ++slot) {
        w.Byte(0);
        w.Single(-999);
    }
    return w.take();
}

double Day(int y, unsigned m, unsigned d) {
    return DayNumber(std::chrono::year_month_day{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)});
}

// The locale and the questions are members, so both are in place before a test's body runs and are
// undone when the test object goes. With day, month, year order and dots, "1.5.1998" means 1 May
// 1998 whatever the machine's own settings are.
class ConversionDialogsTest : public testing::DatabaseDialogTest {
protected:
    // WELLS.QX3 of the old format with records of these dates, its version-3.5 template and an
    // old settings file with the date format "dd.mm.yy".
    void WriteOldWells(const std::vector<std::string>& dates) {
        data.clear();
        for (size_t i = 0; i < dates.size(); ++i)
            data += OldRecord("Site " + std::to_string(i + 1), dates[i], static_cast<std::int16_t>(i + 1));
        mask = testing::ReadFileBytes(testing::Fixture("database_file/wells.MSK"));
        // The replacement stops before the line feed, so it has to bring its own carriage return
        // for the first line to end in CR LF.
        mask.replace(0, mask.find('\n'), "VERSION 3.5\r");
        // The length 2 is given because a string made from the plain literal would end at its zero
        // byte and shift the date format that follows.
        settings = std::string(50, ' ') + std::string("\x01\x00", 2) + "dd.mm.yy";
        tmp.write("WELLS.QX3", data);
        tmp.write("WELLS.MSK", mask);
        tmp.write("WELLS.CFG", settings);
        Database().DatabasePath = tmp.file("WELLS.QX3");
    }
    // LoadDatabase blocks while a dialog is up, so the script has to exist before the call and
    // answers from its timer. Both a step left over and a dialog without a step fail the test,
    // which makes the list of steps the exact sequence of questions expected.
    LoadResult Open(std::vector<ModalScript::Step> steps) {
        ModalScript script(std::move(steps));
        LoadResult result = LoadDatabase();
        EXPECT_TRUE(script.Finished());
        EXPECT_TRUE(script.unexpected.empty());
        return result;
    }
    double ConvertedDate(int n) {
        std::string bytes = tmp.read("WELLS.QX3");
        return DecodeHeader(bytes.data() + (n - 1) * RecordLength).DATE;
    }
    ScopedLocale dotDates{LocaleSettings{'.', DateOrder::DMY, '.', {}}};

private:
    ConversionQuestionsSlot::Scope<> questions_{MakeQtConversionQuestions(nullptr)};
};

// One step serves both dialogs, as each has its buttons in cmd: on the notice 0 is Continue and 1
// is Cancel, on the date correction 0 is Replace, 1 is Replace All and 2 is Cancel.
ModalScript::Step Press(int button) {
    return [button](QWidget& w) {
        if (auto* notice = qobject_cast<frmDBConversion*>(&w)) notice->cmd[button]->click();
        else As<frmDateCorrection>(w).cmd[button]->click();
    };
}

// Keeps only the pointer to the text, so the text must outlive the script, as a string literal
// does.
ModalScript::Step Type(const char* text, int button) {
    return [text, button](QWidget& w) {
        auto& dialog = As<frmDateCorrection>(w);
        dialog.txt->setText(text);
        dialog.cmd[button]->click();
    };
}

TEST_F(ConversionDialogsTest, TheNoticeShowsBothDateFormatsAndContinueConvertsWithTheDatesEntered) {
    WriteOldWells({"98.13.45", "1.1.90", "98.13.45"});
    auto notice = [&](QWidget& w) {
        auto& dialog = As<frmDBConversion>(w);
        EXPECT_EQ(dialog.windowTitle(), "database conversion");
        EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(dialog.lblWarning->text(), "Read this carefully");
        EXPECT_TRUE(dialog.lblWarning->font().bold());
        EXPECT_EQ(dialog.lblWarning->palette().color(QPalette::WindowText), QColor(Qt::red));
        EXPECT_TRUE(dialog.txtInfo->isReadOnly());
        QString info = dialog.txtInfo->toPlainText();
        EXPECT_TRUE(info.startsWith("Warning: The database project file you are opening has been created"));
        EXPECT_TRUE(info.contains("an extra backup of the files. \n\nThe new database format only accepts"));
        EXPECT_TRUE(info.endsWith("you will again be able to open your database with any date format."));
        EXPECT_EQ(dialog.lblSystemFormat->text(), "DD.MM.YYYY");
        EXPECT_EQ(dialog.lblDatabaseName->text(), "Date format for WELLS.QX3");
        EXPECT_EQ(dialog.lblDatabaseFormat->text(), "DD.MM.YY");
        EXPECT_EQ(dialog.cmd[0]->text(), "Continue");
        EXPECT_EQ(dialog.cmd[1]->text(), "Cancel");
        SaveShot(dialog, "frmDBConversion.png");
        dialog.cmd[0]->click();
    };
    // Leaves the dialog open after the refused text, so the next step, which types the real date,
    // acts on this same dialog and not on a second one.
    auto firstAsk = [&](QWidget& w) {
        auto& dialog = As<frmDateCorrection>(w);
        EXPECT_EQ(FromQt(dialog.lblMessage->text()), DateCorrectionMessage("98.13.45"));
        EXPECT_EQ(dialog.lblDateOrTime->text(), "Date");
        EXPECT_EQ(dialog.cmd[0]->text(), "Replace");
        EXPECT_EQ(dialog.cmd[1]->text(), "Replace All");
        EXPECT_EQ(dialog.cmd[2]->text(), "Cancel");
        EXPECT_TRUE(dialog.txt->text().isEmpty());
        SaveShot(dialog, "frmDateCorrection.png");
        // A text that is no date beeps and keeps the dialog open.
        dialog.txt->setText("no date");
        dialog.cmd[0]->click();
        EXPECT_TRUE(dialog.isVisible());
    };
    // Replace All answers the third record, which has the same text, without a dialog.
    ASSERT_EQ(Open({notice, firstAsk, Type("1.5.1998", 1)}), LoadResult::Loaded);
    // The one beep comes from "no date"; the dates accepted afterwards add none.
    EXPECT_EQ(ui->beeps, 1);
    EXPECT_EQ(ConvertedDate(1), Day(1998, 5, 1));
    EXPECT_EQ(ConvertedDate(2), Day(1990, 1, 1));
    EXPECT_EQ(ConvertedDate(3), Day(1998, 5, 1));
    // Three records grow from 3 * 262 = 786 bytes to 3 * 320 = 960.
    EXPECT_EQ(tmp.read("WELLS.QX3").size(), 3u * RecordLength);
    // The files as they were before the conversion are kept beside the new ones, with the last
    // character of the extension turned into 0.
    EXPECT_EQ(tmp.read("WELLS.QX0"), data);
    EXPECT_EQ(tmp.read("WELLS.MS0"), mask);
    EXPECT_EQ(tmp.read("WELLS.MSK").rfind("VERSION 3.7\r\n", 0), 0u);
    // The answer to Replace All is stored under the faulty text, which is how a later record with
    // the same text finds it.
    EXPECT_EQ(Database().DateReplacements.FindDateReplacement("98.13.45"), "1.5.1998");
}

TEST_F(ConversionDialogsTest, ReplaceAsksAgainForTheNextEqualTextAndABlankFieldLeavesNoDate) {
    WriteOldWells({"00.00.00", "00.00.00"});
    // The steps answer the notice, then one dialog for each record. Replace holds for a single
    // record, so the second "00.00.00" needs a step of its own; with Replace All that step would
    // be left over and Open would fail.
    ASSERT_EQ(Open({Press(0), Type("", 0), Type("2.2.2002", 0)}), LoadResult::Loaded);
    EXPECT_EQ(ConvertedDate(1), MissingDate);
    EXPECT_EQ(ConvertedDate(2), Day(2002, 2, 2));
}

struct Refusal {
    const char* name;
    std::vector<ModalScript::Step> steps;
};

TEST_F(ConversionDialogsTest, CancelOrClosingEitherDialogEndsTheProgramAndChangesNoFile) {
    // The date cases pass the notice first and stop at the second record, after a first one whose
    // date is valid. That shows that a conversion given up halfway has not replaced the database
    // with the part already done.
    const std::vector<Refusal> cases = {
        {"notice cancelled", {Press(1)}},
        {"notice closed", {[](QWidget& w) { w.close(); }}},
        {"date cancelled", {Press(0), Press(2)}},
        {"date closed", {Press(0), [](QWidget& w) { w.close(); }}},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        ResetDatabaseState();
        // The cases share one folder, so the copy left by the case before is removed; the list of
        // files at the end then shows that this opening made its own.
        std::filesystem::remove(tmp.file("WELLS.CFG.BAK"));
        WriteOldWells({"1.1.90", "bad date"});
        EXPECT_EQ(Open(c.steps), LoadResult::EndProgram);
        EXPECT_EQ(tmp.read("WELLS.QX3"), data);
        EXPECT_EQ(tmp.read("WELLS.MSK"), mask);
        EXPECT_EQ(tmp.read("WELLS.CFG"), settings);
        // The opening's copy of the settings is all that was added.
        EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"WELLS.CFG", "WELLS.CFG.BAK", "WELLS.MSK", "WELLS.QX3"}));
    }
}

TEST_F(ConversionDialogsTest, TheImportAsksForATimeUnderTheDialogsOwnMessageCentredOnTheScreen) {
    // Declared outside the block so that it outlives the script, whose timer stops at the block's
    // end.
    DateCorrectionAnswer answer;
    {
        ModalScript script({[](QWidget& w) {
            auto& dialog = As<frmDateCorrection>(w);
            EXPECT_EQ(dialog.lblMessage->text(),
                      "Not a valid date, please enter a valid date below or cancel the import");
            EXPECT_EQ(dialog.lblDateOrTime->text(), "Time");
            QRect screen = dialog.screen()->availableGeometry();
            // Two pixels are allowed for the rounding of odd sizes when the centres are taken as
            // whole numbers.
            EXPECT_LE(std::abs(dialog.frameGeometry().center().x() - screen.center().x()), 2);
            EXPECT_LE(std::abs(dialog.frameGeometry().center().y() - screen.center().y()), 2);
            dialog.txt->setText("12:30");
            dialog.cmd[0]->click();
        }});
        answer = RunDateCorrectionDialog(nullptr, "", "Time");
        EXPECT_TRUE(script.Finished());
    }
    EXPECT_EQ(answer.Exitmode, date_correction::Replace);
    EXPECT_EQ(answer.validString, "12:30");
}

}  // namespace
}  // namespace tembrel
