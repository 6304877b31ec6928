// The question a damaged template asks is the program's standard message box with Retry and
// Cancel; this drives it as the user meets it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>

#include "DatabaseDialogFixture.h"
#include "database/DatabaseState.h"
#include "database/TemplateFile.h"
#include "platform/ui/QtUserInterface.h"

namespace tembrel {
namespace {

using testing::As;
using testing::ModalScript;

// Each test starts with a mask file of two short lines, which ReadMaskFile must reject. The Qt
// interface held in the slot makes the question appear as a real message box.
class TemplateRetryBoxTest : public testing::DatabaseDialogTest {
protected:
    void SetUp() override {
        DatabaseDialogTest::SetUp();
        tmp.write("WELLS.MSK", "VERSION 3.7\r\nHEADER\r\n");
        Database().DatabasePath = tmp.file("WELLS.QX3");
        Database().MaskPath = tmp.file("WELLS.MSK");
    }

private:
    UserInterfaceSlot::Scope<> qtUserInterface_{std::make_unique<QtUserInterface>()};
};

// Builds one script step that checks the box and then clicks the given button. The checks are
// EXPECTs, so a mismatch still reaches the click and the modal box closes. The button is captured
// by value because the step runs after this function has returned.
ModalScript::Step Answer(QMessageBox::StandardButton button) {
    return [button](QWidget& w) {
        auto& box = As<QMessageBox>(w);
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        EXPECT_EQ(box.windowTitle(), "Tembrel");
        EXPECT_EQ(box.standardButtons(), QMessageBox::Retry | QMessageBox::Cancel);
        EXPECT_TRUE(box.text().startsWith("Error Reading mask file: "));
        box.button(button)->click();
    };
}

TEST_F(TemplateRetryBoxTest, CancelGivesUpAndRetryCopiesTheChosenTemplateOverTheDamagedOne) {
    {
        ModalScript script({[&](QWidget& w) {
            SaveShot(w, "TemplateRetryBox.png");
            Answer(QMessageBox::Cancel)(w);
        }});
        EXPECT_EQ(ReadMaskFile(), MaskReadResult::Cancelled);
        EXPECT_TRUE(script.Finished());
    }
    // Cancel must have left the mask file damaged, or this second read would ask nothing and the
    // new script would stay unfinished.
    const std::string good = testing::ReadFileBytes(testing::Fixture("database_file/wells.MSK"));
    tmp.write("GOOD.MSK", good);
    ModalScript script({Answer(QMessageBox::Retry), [&](QWidget& w) {
                            auto& files = As<QFileDialog>(w);
                            EXPECT_EQ(files.windowTitle(), "Open Mask file...");
                            files.selectFile(QString::fromStdString(tmp.file("GOOD.MSK")));
                            // QFileDialog declares accept() protected while QDialog has it public,
                            // so the call goes through the base and still reaches the override.
                            static_cast<QDialog&>(files).accept();
                        }});
    EXPECT_EQ(ReadMaskFile(), MaskReadResult::Read);
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(script.unexpected.empty());
    EXPECT_EQ(tmp.read("WELLS.MSK"), good);
    EXPECT_EQ(Database().ParameterCount, 19);
}

}  // namespace
}  // namespace tembrel
