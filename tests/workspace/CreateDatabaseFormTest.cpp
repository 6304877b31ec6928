/*
 * Checks, without a window, the choice between copying a template and making a new one for a new
 * database. Each test sets the mask path in the shared database state, takes a form from Start and
 * reads its buttons and its Choice. File dialogs are answered from a queue the test fills
 * beforehand, one entry per ChooseTemplate call, where nullopt is a cancelled dialog.
 */
#include "workspace/CreateDatabaseForm.h"

#include <gtest/gtest.h>

#include "ScriptedUserInterface.h"
#include "database/DatabaseState.h"

namespace tembrel {
namespace {

class CreateDatabaseFormTest : public ::testing::Test {
protected:
    void SetUp() override { ResetDatabaseState(); }
    void TearDown() override { ResetDatabaseState(); }
    testing::ScopedScriptedUI ui;
};

TEST_F(CreateDatabaseFormTest, TheOpenDatabasesTemplateIsOfferedAndTheUntitledOneOffersNone) {
    Database().MaskPath = "/data/WELLS.MSK";
    CreateDatabaseForm form = CreateDatabaseForm::Start();
    EXPECT_EQ(form.Option, CreateDatabaseForm::CopyTemplate);
    EXPECT_TRUE(form.OkEnabled());
    EXPECT_TRUE(form.FileButtonEnabled());
    EXPECT_EQ(form.Choice().TemplatePath, "/data/WELLS.MSK");
    EXPECT_FALSE(form.Choice().NewTemplate);

    // The form is started again because the first one still holds the old path. Without a path,
    // CopyTemplate leaves OK disabled, while NewTemplate needs none.
    Database().MaskPath.clear();
    form = CreateDatabaseForm::Start();
    EXPECT_FALSE(form.OkEnabled());
    form.Option = CreateDatabaseForm::NewTemplate;
    EXPECT_TRUE(form.OkEnabled());
    EXPECT_FALSE(form.FileButtonEnabled());
    EXPECT_TRUE(form.Choice().NewTemplate);

    // Or a template chosen to copy; a cancelled choice leaves OK waiting.
    form = CreateDatabaseForm::Start();
    ui->files = {std::nullopt, "/other/RIVERS.MSK"};
    form.ChooseTemplate();
    EXPECT_FALSE(form.OkEnabled());
    form.ChooseTemplate();
    EXPECT_TRUE(form.OkEnabled());
}

TEST_F(CreateDatabaseFormTest, AChosenTemplateReplacesTheShownOneAndACancelledChoiceKeepsIt) {
    Database().MaskPath = "/data/WELLS.MSK";
    CreateDatabaseForm form = CreateDatabaseForm::Start();
    ui->files = {"/other/RIVERS.MSK", std::nullopt};
    form.ChooseTemplate();
    EXPECT_EQ(form.TemplatePath, "/other/RIVERS.MSK");
    form.ChooseTemplate();
    EXPECT_EQ(form.TemplatePath, "/other/RIVERS.MSK");
    ASSERT_EQ(ui->fileRequests.size(), 2u);
    // The dialog starts at the open database's template each time.
    EXPECT_EQ(ui->fileRequests[1].fileName, "/data/WELLS.MSK");
    EXPECT_EQ(ui->fileRequests[1].filter, "All Files (*.*)|*.*|DB Template (*.MSK)|*.MSK|");
    // The index counts from 1, so 2 picks the second pair of the filter, *.MSK.
    EXPECT_EQ(ui->fileRequests[1].filterIndex, 2);
}

}  // namespace
}  // namespace tembrel
