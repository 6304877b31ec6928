/*
 * Exercises the message, question, file dialog and progress helpers against a scripted user
 * interface that stands in for the screen. A test queues answers or file names before the call,
 * the helper takes them from the queue, and the test then reads what was recorded in the messages,
 * file requests and progress log.
 */
#include "platform/UserInterface.h"

#include <gtest/gtest.h>

#include "ScriptedUserInterface.h"

namespace tembrel {
namespace {

TEST(UserInterface, ErrorMessageHasPrefixProcedureIconAndTitle) {
    testing::ScopedScriptedUI ui;
    ShowError("sub", "SaveHeader", "Disk full");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Error in sub SaveHeader: Disk full");
    // The style also carries button bits, so the mask singles out the icon before comparing.
    EXPECT_EQ(ui->messages[0].style & mb::IconMask, mb::Critical);
    EXPECT_EQ(ui->messages[0].title, "Tembrel");
}

// A message that names a path keeps the path apart from its text, for the screen to show it in
// the file system's characters; a test reads the bytes of both one after the other.
TEST(UserInterface, AMessageKeepsThePathsItNamesApart) {
    testing::ScopedScriptedUI ui;
    const ShownText description = ShownPath("/d/WELLS.QX3") + ": " + std::string("Disk full");
    ShowError("sub", "SaveHeader", description);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Error in sub SaveHeader: /d/WELLS.QX3: Disk full");
    const std::vector<ShownText::Piece> pieces{
        {"Error in sub SaveHeader: ", false}, {"/d/WELLS.QX3", true}, {": Disk full", false}};
    EXPECT_EQ(ui->messages[0].shown.Pieces(), pieces);
    // Pieces of the same kind join and empty ones vanish, so a text built in steps equals the same
    // text given at once.
    EXPECT_EQ(ShownText("a") + ShownText("") + "b", ShownText("ab"));
}

TEST(UserInterface, UnansweredMessagesTakeTheirDefaultButton) {
    struct Case {
        int style;
        int answer;
    };
    const Case cases[] = {
        {mb::OKOnly, vbOK},
        {mb::YesNo, vbYes},
        {mb::YesNo | mb::DefaultButton2, vbNo},
        {mb::RetryCancel, vbRetry},
        {mb::YesNoCancel | mb::DefaultButton3, vbCancel},
        {mb::AbortRetryIgnore | mb::DefaultButton2, vbRetry},
    };
    // The default button counts along the set's own order: the second of Abort, Retry, Ignore is
    // Retry. With no default named, the first button answers.
    for (const auto& c : cases) EXPECT_EQ(DefaultAnswer(c.style), c.answer) << c.style;
}

TEST(UserInterface, AskYesNoUsesTheQuestionIconAndReturnsTheScriptedButton) {
    testing::ScopedScriptedUI ui;
    ui->answers.push_back(vbNo);
    EXPECT_EQ(AskYesNo("Go on?"), vbNo);
    EXPECT_EQ(ui->messages[0].style, mb::YesNo | mb::Question);
}

TEST(UserInterface, CancelledFileDialogLeavesTheNameUnchanged) {
    testing::ScopedScriptedUI ui;
    std::string name = "/data/wells.qx3";
    // No file name is queued yet, which the scripted dialog treats as a cancel.
    EXPECT_FALSE(ShowFileDialog("Open", 1, "Databases|*.qx3", fd::FileMustExist, fd::Open, name));
    EXPECT_EQ(name, "/data/wells.qx3");
    ui->files.push_back(std::string("/data/springs.qx3"));
    EXPECT_TRUE(ShowFileDialog("Open", 1, "Databases|*.qx3", fd::FileMustExist, fd::Open, name));
    EXPECT_EQ(name, "/data/springs.qx3");
    // The cancelled request was recorded too, so index 0 is the first call and holds the name it
    // started from.
    EXPECT_EQ(ui->fileRequests[0].fileName, "/data/wells.qx3");
}

TEST(UserInterface, ProgressMovesOnlyWhenItsFigureChangesAndAlwaysEnds) {
    testing::ScopedScriptedUI ui;
    {
        // The inner block ends the object's life before the log is read, since "done" must be its
        // last entry.
        Progress progress("Reading", 1000);
        for (long i = 0; i <= 1000; ++i) progress.Step(i);
    }
    EXPECT_EQ(ui->progressLog.front(), "stage:Reading");
    EXPECT_EQ(ui->progressLog.back(), "done");
    // 1001 steps over a total of 1000 pass through the whole percentages 0 to 100, hence 101
    // entries between the stage line and "done".
    EXPECT_EQ(ui->progressLog.size(), 1u + 101u + 1u);
}

}  // namespace
}  // namespace tembrel
