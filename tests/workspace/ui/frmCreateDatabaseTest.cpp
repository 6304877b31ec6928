/*
 * Drives the dialog that sets up a new database, with the wells database open as the starting
 * point. Most tests go through Run, which scripts the clicks, lets RunCreateDatabaseDialog block
 * until the dialog closes and hands back its result. The checks then compare file bytes, the
 * shared Database() state and the toolbar with what was there before. A copy ends with the new
 * database open in place of the wells one, while a cancel, a refusal or a handover to the template
 * editor must leave the wells database open and its files unchanged.
 */
#include "workspace/ui/frmCreateDatabase.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "DatabaseDialogFixture.h"
#include "base/ByteCodec.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "platform/ui/QtText.h"
#include "shell/ShellState.h"

namespace tembrel {
namespace {

using testing::As;
using testing::ModalScript;

// True only when there is at least one button and none is disabled. An empty toolbar counts as not
// enabled, so a check for an enabled toolbar cannot pass merely because no buttons were set up.
bool ToolbarEnabled() {
    for (const ToolbarButton& b : Shell().Toolbar.Buttons)
        if (!b.Enabled) return false;
    return !Shell().Toolbar.Buttons.empty();
}

class frmCreateDatabaseTest : public testing::DatabaseDialogTest {
protected:
    void SetUp() override {
        DatabaseDialogTest::SetUp();
        OpenWells();
        // The dialog takes its target from this field, so it must be set before the dialog runs.
        // The names of the new template and settings follow from it: NEW.QX3 gives NEW.MSK and
        // NEW.CFG.
        Database().NewDatabasePath = tmp.file("NEW.QX3");
    }
    // The wells database is still the open one and its files are as they were.
    void ExpectWellsUntouched() {
        EXPECT_EQ(Database().DatabasePath, tmp.file("WELLS.QX3"));
        EXPECT_TRUE(Database().DatabaseFile.IsOpen());
        // The wells database holds two records and a newly created one holds none, so the count
        // also shows which database is really open.
        EXPECT_EQ(RecordCount(), 2);
        EXPECT_EQ(tmp.read("WELLS.QX3"), data);
        EXPECT_EQ(tmp.read("WELLS.MSK"), mask);
        EXPECT_EQ(tmp.read("WELLS.CFG"), settings);
    }
    // The script has to exist before the dialog is started, because the call returns only once a
    // step has closed the dialog. An empty result means that the user cancelled or that
    // beforeCreate answered false. Steps left over, or anything the script did not expect, fail
    // the test.
    std::optional<CreateResult> Run(std::vector<ModalScript::Step> steps, std::function<bool()> beforeCreate = {}) {
        ModalScript script(std::move(steps));
        std::optional<CreateResult> result = RunCreateDatabaseDialog(nullptr, std::move(beforeCreate));
        EXPECT_TRUE(script.Finished());
        EXPECT_TRUE(script.unexpected.empty());
        return result;
    }
};

TEST_F(frmCreateDatabaseTest, TheDialogOffersTheOpenTemplateAndItsOptionsSwitchTheControls) {
    // Built directly and shown without a modal loop, so the test can look at the controls between
    // one click and the next.
    frmCreateDatabase dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Database Template");
    EXPECT_EQ(dialog.OB_Template[0]->text(), "Copy an existing database template");
    EXPECT_EQ(dialog.OB_Template[1]->text(), "Create new database template");
    EXPECT_EQ(dialog.CB_File->text(), "...");
    EXPECT_EQ(dialog.BT_OK[0]->text(), "&OK");
    EXPECT_EQ(dialog.BT_OK[1]->text(), "&Cancel");
    EXPECT_TRUE(dialog.OB_Template[0]->isChecked());
    EXPECT_EQ(FromQt(dialog.TB_Template->text()), tmp.file("WELLS.MSK"));
    EXPECT_TRUE(dialog.TB_Template->isReadOnly());
    EXPECT_TRUE(dialog.CB_File->isEnabled());
    EXPECT_TRUE(dialog.BT_OK[0]->isEnabled());
    // The toolbar waits while the dialog is up.
    EXPECT_FALSE(ToolbarEnabled());
    SaveShot(dialog, "frmCreateDatabase.png");

    dialog.OB_Template[1]->click();
    EXPECT_FALSE(dialog.CB_File->isEnabled());
    EXPECT_TRUE(dialog.BT_OK[0]->isEnabled());
    dialog.OB_Template[0]->click();
    EXPECT_TRUE(dialog.CB_File->isEnabled());

    dialog.BT_OK[1]->click();
    EXPECT_FALSE(dialog.isVisible());
    // No result is how a cancelled dialog differs from one that was refused, which returns a value
    // of its own.
    EXPECT_EQ(dialog.Result(), std::nullopt);
    EXPECT_TRUE(ToolbarEnabled());
}

TEST_F(frmCreateDatabaseTest, OkCopiesTheOpenTemplateAndSettingsAndOpensTheNewEmptyDatabase) {
    auto result = Run({[](QWidget& w) { As<frmCreateDatabase>(w).BT_OK[0]->click(); }});
    EXPECT_EQ(result, CreateResult::Created);
    EXPECT_EQ(tmp.read("NEW.QX3"), "");
    EXPECT_EQ(tmp.read("NEW.MSK"), mask);
    EXPECT_EQ(tmp.read("NEW.CFG"), settings);
    EXPECT_EQ(Database().DatabasePath, tmp.file("NEW.QX3"));
    EXPECT_EQ(RecordCount(), 0);
    EXPECT_EQ(tmp.read("WELLS.QX3"), data);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_TRUE(ToolbarEnabled());
}

TEST_F(frmCreateDatabaseTest, ATemplateChosenWithTheButtonIsCopiedWithTheSettingsBesideIt) {
    std::filesystem::create_directory(tmp.file("rivers"));
    std::string riverMask = mask;
    // Both quoted names are nine characters long, so the template keeps its length and differs
    // only in this name. That difference is enough for the later comparison to tell the chosen
    // template from the open one.
    riverMask.replace(riverMask.find("\"Calcite\""), 9, "\"Dolomit\"");
    tmp.write("rivers/RIVERS.MSK", riverMask);
    tmp.write("rivers/RIVERS.CFG", settings + "");
    // Holds the answer to the file question that CB_File asks. The question itself is recorded in
    // fileRequests, where the test later finds that it started from the template of the open
    // database.
    ui->files = {tmp.file("rivers/RIVERS.MSK")};
    auto result = Run({[&](QWidget& w) {
        auto& dialog = As<frmCreateDatabase>(w);
        dialog.CB_File->click();
        EXPECT_EQ(FromQt(dialog.TB_Template->text()), tmp.file("rivers/RIVERS.MSK"));
        dialog.BT_OK[0]->click();
    }});
    EXPECT_EQ(result, CreateResult::Created);
    ASSERT_EQ(ui->fileRequests.size(), 1u);
    EXPECT_EQ(ui->fileRequests[0].title, "Database template...");
    EXPECT_EQ(ui->fileRequests[0].fileName, tmp.file("WELLS.MSK"));
    EXPECT_EQ(tmp.read("NEW.MSK"), riverMask);
    EXPECT_EQ(tmp.read("NEW.CFG"), settings);
    EXPECT_EQ(Database().MaskPath, tmp.file("NEW.MSK"));
}

TEST_F(frmCreateDatabaseTest, ANewDatabaseOverAnOldNameStartsFromDefaultsAndKeepsTheOldSettingsAsBackup) {
    std::filesystem::create_directory(tmp.file("t"));
    // No settings file is put beside this template, so there is nothing to copy and the new
    // database has to fall back on defaults.
    tmp.write("t/ONLY.MSK", mask);
    std::string old = settings;
    // The value differs from the default of 33.3, so the final check would notice if the old
    // NEW.CFG had been kept in use instead of being moved to the backup.
    PutSingle(old, 66, 45.5f);  // a geothermal gradient of its own
    tmp.write("NEW.CFG", old);  // left by a database of that name
    ui->files = {tmp.file("t/ONLY.MSK")};
    auto result = Run({[&](QWidget& w) {
        auto& dialog = As<frmCreateDatabase>(w);
        dialog.CB_File->click();
        dialog.BT_OK[0]->click();
    }});
    EXPECT_EQ(result, CreateResult::Created);
    EXPECT_TRUE(tmp.read("NEW.CFG.BAK") == old);
    EXPECT_FLOAT_EQ(GetSingle(tmp.read("NEW.CFG"), 66), 33.3f);  // the default gradient
}

// One way through the dialog, with the number of times the caller's step should be called and the
// result that should come back.
struct HookCase {
    const char* name;
    bool newTemplate;
    int button;  // of BT_OK
    bool hookAnswer;
    int hookCalls;
    std::optional<CreateResult> result;
};

TEST_F(frmCreateDatabaseTest, TheCallersStepRunsOnOkWithTheCopyOptionBeforeAnythingIsWrittenAndCanStopIt) {
    std::filesystem::create_directories(DataFolder());
    // The new template case needs this file to be present, or it would end as Refused. An empty
    // file is enough.
    tmp.write("data/Tembrel/ParList.dat", "");
    // The copy case must stay last. It creates NEW.QX3 and makes it the open database, while the
    // hook and ExpectWellsUntouched rely on the wells database still being open.
    const HookCase cases[] = {
        {"Cancel", false, 1, true, 0, std::nullopt},
        {"new template", true, 0, true, 0, CreateResult::OpenTemplateEditor},
        {"stopped by the caller", false, 0, false, 1, std::nullopt},
        {"copy", false, 0, true, 1, CreateResult::Created},
    };
    for (const HookCase& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        // Runs inside the dialog's OK handling, so its checks see the state just before creation:
        // no new file yet and the wells database still open. Its answer decides whether the copy
        // goes ahead.
        auto hook = [&] {
            ++calls;
            EXPECT_FALSE(std::filesystem::exists(tmp.file("NEW.QX3")));
            EXPECT_EQ(Database().DatabasePath, tmp.file("WELLS.QX3"));
            EXPECT_TRUE(Database().DatabaseFile.IsOpen());
            return c.hookAnswer;
        };
        auto step = [&c](QWidget& w) {
            auto& dialog = As<frmCreateDatabase>(w);
            if (c.newTemplate) dialog.OB_Template[1]->click();
            dialog.BT_OK[c.button]->click();
        };
        EXPECT_EQ(Run({step}, hook), c.result);
        EXPECT_EQ(calls, c.hookCalls);
        if (c.result != CreateResult::Created) ExpectWellsUntouched();
    }
    EXPECT_EQ(Database().DatabasePath, tmp.file("NEW.QX3"));
}

// One way of leaving the dialog without creating anything, together with the target it was opened
// for.
struct CancelCase {
    const char* name;
    const char* target;  // the name chosen by File > New
    ModalScript::Step step;
};

TEST_F(frmCreateDatabaseTest, CancellingOrClosingChangesNothingEvenWhenTheOpenDatabaseWasChosen) {
    const std::vector<CancelCase> cases = {
        {"Cancel", "NEW.QX3", [](QWidget& w) { As<frmCreateDatabase>(w).BT_OK[1]->click(); }},
        {"window closed", "NEW.QX3", [](QWidget& w) { w.close(); }},
        {"Cancel after choosing a template", "NEW.QX3",
         [](QWidget& w) {
             auto& dialog = As<frmCreateDatabase>(w);
             dialog.CB_File->click();
             dialog.OB_Template[1]->click();
             dialog.BT_OK[1]->click();
         }},
        {"Cancel with the open database as the target", "WELLS.QX3",
         [](QWidget& w) { As<frmCreateDatabase>(w).BT_OK[1]->click(); }},
    };
    for (const CancelCase& c : cases) {
        SCOPED_TRACE(c.name);
        // In the last case the target is the open database itself, so creating or emptying the
        // target too early would destroy the wells data, which ExpectWellsUntouched compares byte
        // for byte.
        Database().NewDatabasePath = tmp.file(c.target);
        // Set afresh for each case, though only the one that clicks CB_File asks for a file.
        ui->files = {tmp.file("WELLS.MSK")};
        EXPECT_EQ(Run({c.step}), std::nullopt);
        ExpectWellsUntouched();
        // The full list is compared, so a stray NEW file or a backup left in the folder fails the
        // case as well.
        EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"WELLS.CFG", "WELLS.MSK", "WELLS.QX3"}));
        EXPECT_TRUE(ui->messages.empty());
        EXPECT_TRUE(ToolbarEnabled());
    }
}

TEST_F(frmCreateDatabaseTest, TheNewTemplateOptionNeedsTheParameterListAndHandsOverToTheEditor) {
    auto chooseNew = [](QWidget& w) {
        auto& dialog = As<frmCreateDatabase>(w);
        dialog.OB_Template[1]->click();
        dialog.BT_OK[0]->click();
    };
    // Makes sure the list is absent for the first run. The same clicks are then repeated with the
    // file in place, so its presence alone turns Refused into OpenTemplateEditor.
    std::filesystem::remove(DataFolder() + "/ParList.dat");
    EXPECT_EQ(Run({chooseNew}), CreateResult::Refused);
    ASSERT_EQ(ui->messages.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // message begins and leaves the rest of its text open.
    EXPECT_EQ(ui->messages[0].text.rfind("File ParList.dat containing available parameters is not available\n"
                                         "Copy the parList.dat file to the application directory and start again",
                                         0),
              0u);

    std::filesystem::create_directories(DataFolder());
    tmp.write("data/Tembrel/ParList.dat", "");
    EXPECT_EQ(Run({chooseNew}), CreateResult::OpenTemplateEditor);
    // The template path is derived from NewDatabasePath, NEW.QX3 becoming NEW.MSK, and is only
    // stored for the editor. The folder listing below confirms that no such file has been written.
    EXPECT_EQ(Database().NewTemplatePath, tmp.file("NEW.MSK"));
    // The editor creates the database when its template is saved; until then nothing changes.
    ExpectWellsUntouched();
    EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"WELLS.CFG", "WELLS.MSK", "WELLS.QX3"}));
}

}  // namespace
}  // namespace tembrel
