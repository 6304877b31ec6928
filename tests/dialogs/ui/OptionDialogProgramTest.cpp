// The Piper/Durov options window in the running program on the demo database: opened from the
// gallery and from a graph window's Edit > Axes, one at a time, with the gallery off while it is
// there; closed with its graph window or with the database; its Help button.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QApplication>
#include <QPushButton>
#include <QTextBrowser>
#include <algorithm>
#include <vector>

#include "GraphScreenProgramTest.h"
#include "database/DatabaseState.h"
#include "database/ProgramMode.h"
#include "dialogs/ui/frmPiperParams.h"
#include "graph/GraphTables.h"
#include "graph/OptionDialogs.h"
#include "shell/MenuDispatch.h"
#include "shell/OptionWindows.h"
#include "shell/ShellState.h"
#include "shell/ui/MainMenuBar.h"
#include "window/ui/HelpWindow.h"

namespace tembrel {
namespace {

constexpr int GalleryDurov = 1, GalleryPiper = 7, FileOpen = 2, FileClose = 3;
const char* const AlreadyOpen = "A Graphics Options window is already open. Please close it before opening another one";

class OptionDialogInTheProgram : public testing::GraphScreenProgramTest {
protected:
    void SetUp() override {
        GraphScreenProgramTest::SetUp();
        RegisterPiperDialog();
        window->show();
        ProcessEvents();
    }
    void TearDown() override {
        HelpWindow::Instance().close();
        GraphScreenProgramTest::TearDown();
    }
    // The options windows that exist once the deferred deletions have run.
    static std::vector<frmPiperParams*> Dialogs() {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::vector<frmPiperParams*> found;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = dynamic_cast<frmPiperParams*>(w)) found.push_back(d);
        return found;
    }
    void Gallery(int index) {
        window->menus()->Item(MenuArray::Gallery, index)->trigger();
        ProcessEvents();
    }
    bool GalleryEnabled() const { return ItemEnabled(MenuArray::Gallery, GalleryPiper); }
    static void Axes(int id) {
        Window(id)->RefreshMenus();
        ASSERT_TRUE(Window(id)->Item("Edit", 2)->isEnabled());
        Window(id)->Item("Edit", 2)->trigger();
        ProcessEvents();
    }

    OptionDialogsScope dialogs;
};

TEST_F(OptionDialogInTheProgram, OneDialogAtATimeFromTheGalleryAndEditAxes) {
    ASSERT_TRUE(GalleryEnabled());
    Gallery(GalleryDurov);
    ASSERT_EQ(Dialogs().size(), 1u);
    frmPiperParams* dialog = Dialogs()[0];
    EXPECT_EQ(dialog->windowTitle(), "Durov plot...");
    EXPECT_TRUE(dialog->Frame().IsNewGraph);
    EXPECT_FALSE(GalleryEnabled());
    EXPECT_FALSE(ItemEnabled(MenuArray::Gallery, GalleryDurov));

    dialog->cmd_ExitPiperDurov[0]->click();  // Apply: the graph and its window, the dialog stays
    ProcessEvents();
    ASSERT_EQ(graphTables().SlotsInUse(), 1);
    const int id = dialog->Frame().GraphStateID;
    ASSERT_NE(Window(id), nullptr);
    EXPECT_EQ(graphTables().GraphStates[static_cast<std::size_t>(id)].DiagramType, "DUROV");
    EXPECT_EQ(Dialogs().size(), 1u);
    EXPECT_FALSE(GalleryEnabled());
    Window(id)->RefreshMenus();
    EXPECT_FALSE(Window(id)->Item("New", GalleryPiper)->isEnabled()) << "the graph window's gallery too";

    // Edit > Axes while the dialog is open says so and opens nothing.
    Axes(id);
    EXPECT_EQ(Messages(), std::vector<std::string>{AlreadyOpen});
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0], dialog);

    dialog->cmd_ExitPiperDurov[1]->click();  // OK
    ProcessEvents();
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_TRUE(GalleryEnabled());
    Window(id)->RefreshMenus();
    EXPECT_TRUE(Window(id)->Item("New", GalleryPiper)->isEnabled());

    // Now Edit > Axes opens the graph's own dialog in edit mode.
    Axes(id);
    ASSERT_EQ(Dialogs().size(), 1u);
    dialog = Dialogs()[0];
    EXPECT_EQ(dialog->windowTitle(), "Durov plot...");
    EXPECT_FALSE(dialog->Frame().IsNewGraph);
    EXPECT_EQ(dialog->Frame().GraphStateID, id);
    EXPECT_FALSE(GalleryEnabled());
    EXPECT_EQ(Messages().size(), 1u);

    // Help shows the Durov page.
    SetHelpFolder(TEMBREL_SOURCE_DIR "/help");
    dialog->cmd_ExitPiperDurov[3]->click();
    EXPECT_EQ(HelpWindow::Instance().Browser().source().fragment(), "ctx-60");

    // Closing the graph window closes its dialog, without a graph left behind.
    Window(id)->Item("Graph", 2)->trigger();
    ProcessEvents();
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_EQ(graphTables().SlotsInUse(), 0);
    EXPECT_TRUE(GalleryEnabled());
    EXPECT_EQ(GraphMode(), "");
}

TEST_F(OptionDialogInTheProgram, ClosingTheDatabaseClosesADialogThatHasNoGraphYet) {
    Gallery(GalleryPiper);
    ASSERT_EQ(Dialogs().size(), 1u);
    frmPiperParams* dialog = Dialogs()[0];
    EXPECT_EQ(dialog->windowTitle(), "Piper plot...");
    SetHelpFolder(TEMBREL_SOURCE_DIR "/help");
    dialog->cmd_ExitPiperDurov[3]->click();
    EXPECT_EQ(HelpWindow::Instance().Browser().source().fragment(), "ctx-65");

    ASSERT_TRUE(File(FileClose));
    ProcessEvents();
    EXPECT_FALSE(Shell().DatabaseOpen);
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_EQ(graphTables().SlotsInUse(), 0);
    EXPECT_EQ(GraphMode(), "");
}

// A dialog closed and another opened before the event loop runs (the gallery reopening its
// dialog): the closed one's late deletion leaves the gallery off while the new one is there.
TEST_F(OptionDialogInTheProgram, TheGalleryStaysOffWhileAReopenedDialogIsThere) {
    Gallery(GalleryPiper);
    ASSERT_EQ(Dialogs().size(), 1u);
    GalleryMenuProc(GalleryDurov);
    ProcessEvents();
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0]->windowTitle(), "Durov plot...");
    EXPECT_FALSE(GalleryEnabled());
    Dialogs()[0]->cmd_ExitPiperDurov[2]->click();  // Cancel
    ProcessEvents();
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_TRUE(GalleryEnabled());
    EXPECT_EQ(graphTables().SlotsInUse(), 0);
}

// OK hands the focus to the dialog's own graph window, also when another graph window is active.
TEST_F(OptionDialogInTheProgram, OkBringsTheEditedGraphWindowForward) {
    std::vector<int> ids;
    for (int item : {GalleryDurov, GalleryPiper}) {
        Gallery(item);
        ASSERT_EQ(Dialogs().size(), 1u);
        Dialogs()[0]->cmd_ExitPiperDurov[1]->click();
        ProcessEvents();
        ASSERT_EQ(graphTables().SlotsInUse(), static_cast<int>(ids.size()) + 1);
        ids.push_back(graphTables().SlotsInUse());
    }
    QMdiArea* area = Window(ids[0])->SubWindow()->mdiArea();
    EXPECT_EQ(area->activeSubWindow(), Window(ids[1])->SubWindow());
    Axes(ids[0]);
    ASSERT_EQ(Dialogs().size(), 1u);
    area->setActiveSubWindow(Window(ids[1])->SubWindow());
    Dialogs()[0]->cmd_ExitPiperDurov[1]->click();
    ProcessEvents();
    EXPECT_EQ(area->activeSubWindow(), Window(ids[0])->SubWindow());
}


// Set Default stores the applied Piper choice in the database's settings: closed and opened again,
// a new Piper starts from it; the Durov defaults stay as they were.
TEST_F(OptionDialogInTheProgram, SetDefaultOutlivesClosingTheDatabase) {
    const std::string path = Database().DatabasePath;
    Gallery(GalleryDurov);
    const QString durovFactor = Dialogs()[0]->Cat_Fact[1]->text();
    const QString durovAnion = Dialogs()[0]->Anion[2]->text();
    Dialogs()[0]->cmd_ExitPiperDurov[2]->click();
    ProcessEvents();

    Gallery(GalleryPiper);
    frmPiperParams* dialog = Dialogs()[0];
    dialog->Cat_Fact[1]->setText("2.5");
    dialog->Anion[2]->setText("Cl");
    dialog->cmd_ExitPiperDurov[0]->click();  // Apply
    dialog->cmd_ExitPiperDurov[4]->click();  // Set Default
    dialog->cmd_ExitPiperDurov[1]->click();  // OK
    ProcessEvents();
    ASSERT_TRUE(File(FileClose));
    ProcessEvents();
    ui->files = {path};
    ASSERT_TRUE(File(FileOpen));
    ProcessEvents();
    ASSERT_TRUE(Shell().DatabaseOpen);

    Gallery(GalleryPiper);
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0]->Cat_Fact[1]->text(), "2.5");
    EXPECT_EQ(Dialogs()[0]->Anion[2]->text(), "Cl");
    Dialogs()[0]->cmd_ExitPiperDurov[2]->click();
    ProcessEvents();
    Gallery(GalleryDurov);
    EXPECT_EQ(Dialogs()[0]->Cat_Fact[1]->text(), durovFactor);
    EXPECT_EQ(Dialogs()[0]->Anion[2]->text(), durovAnion);
}

}  // namespace
}  // namespace tembrel
