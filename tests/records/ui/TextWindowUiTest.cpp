#include "records/ui/frmTextScrType.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>

#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "base/ScratchFile.h"
#include "platform/ui/ProgramPrinter.h"
#include "records/TextWindows.h"
#include "records/ui/TextScreens.h"
#include "shell/ShellState.h"
#include "shell/Toolbar.h"
#include "shell/ui/MainMenuBar.h"
#include "shell/ui/MainToolbar.h"
#include "shell/ui/frmMainMDI.h"
#include "workspace/MainWindowLink.h"

namespace tembrel {
namespace {

int PdfPages(const std::string& bytes) {
    static const QRegularExpression page("/Type\\s*/Page[^s]");
    return static_cast<int>(QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())).count(page));
}

// Text windows made by NewTextScreen in the main window, as the program makes them.
class TextWindowUi : public ::testing::Test {
protected:
    void SetUp() override {
        ResetShellState();
        setenv("XDG_DATA_HOME", tmp.path().c_str(), 1);
        std::filesystem::create_directories(tmp.path() / "Tembrel");
        main = std::make_unique<frmMainMDI>();
        main->show();
        EmptyTextWindows();
    }
    void TearDown() override {
        EmptyTextWindows();
        main.reset();
        unsetenv("XDG_DATA_HOME");
        ResetShellState();
    }

    frmTextScrType* Window(int n) const {
        for (QMdiSubWindow* sub : main->mdiArea()->subWindowList())
            if (auto* w = qobject_cast<frmTextScrType*>(sub->widget()); w && &w->Document() == TextWindow(n)) return w;
        return nullptr;
    }

    testing::TempFolder tmp;
    testing::ScopedScriptedUI ui;
    TextScreenSlot::Scope<> screens{MakeTextScreens()};
    TextPrinterSlot::Scope<> printer{std::make_unique<QtTextPrinter>()};
    std::unique_ptr<frmMainMDI> main;
};

TEST_F(TextWindowUi, ANewTextScreenIsTheActiveChildWithItsMenusAndTheTextToolbar) {
    const int n = NewTextScreen();
    ASSERT_EQ(n, 1);
    frmTextScrType* window = Window(n);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), "frmTextScrType");
    EXPECT_EQ(main->mdiArea()->activeSubWindow()->widget(), window);
    EXPECT_EQ(ActiveTextWindow(), TextWindow(n));
    EXPECT_EQ(main->CurrentToolbar(), static_cast<int>(ToolbarSet::TextWindow));
    QStringList bar;
    for (QMenu* menu : main->menus()->ShownMenus()) bar << menu->title();
    EXPECT_EQ(bar, (QStringList{"&File", "&Edit", "&Window", "&Help"}));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(window->cmd[static_cast<size_t>(i)]->isHidden());
    TextWindow(n)->SetDocType(doc_type::OneSample);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(window->cmd[static_cast<size_t>(i)]->isHidden());
    TextWindow(n)->SetCaption("General Information: 7");
    EXPECT_EQ(window->windowTitle(), "General Information: 7");
}

TEST_F(TextWindowUi, ANewTextScreenOpensOnTopOfTheActiveWindowWithItsButtonsUsable) {
    const int first = NewTextScreen();
    const int second = NewTextScreen();
    QMdiSubWindow* sub = main->mdiArea()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->widget(), Window(second));
    EXPECT_EQ(main->mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), sub);
    EXPECT_NE(Window(first)->parentWidget(), sub);
    for (const char* key : {"find", "save", "print"}) {
        QAction* button = main->toolbar()->Button(key);
        ASSERT_NE(button, nullptr) << key;
        EXPECT_TRUE(button->isEnabled()) << key;
    }
}

TEST_F(TextWindowUi, TheToolbarFindsSavesAndTheDatabaseClosingClosesEveryTextWindow) {
    const int n = NewTextScreen();
    TextDocument& doc = *TextWindow(n);
    doc.ReplaceText("Calcium 12\nchloride 40");
    ui->inputs = {"CHLORIDE"};
    main->tlbMain_ButtonClick("find");
    frmTextScrType* window = Window(n);
    EXPECT_EQ(window->TB_Screen->textCursor().selectedText(), "chloride");
    EXPECT_EQ(ui->beeps, 0);
    ui->files = {tmp.file("saved.txt")};
    main->tlbMain_ButtonClick("save");
    EXPECT_EQ(ui->fileRequests.back().title, "Save file...");
    EXPECT_EQ(tmp.read("saved.txt"), "Calcium 12\r\nchloride 40");
    window->TB_Screen->appendPlainText("more");
    window->cmd[5]->click();  // "&Save" writes the file the user named
    EXPECT_EQ(tmp.read("saved.txt"), "Calcium 12\r\nchloride 40\r\nmore");
    NewTextScreen();
    EXPECT_EQ(TextWindowCount(), 2);
    MainWindow().CloseDocumentWindows();
    QApplication::processEvents();
    EXPECT_EQ(TextWindowCount(), 0);
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
}

TEST_F(TextWindowUi, AFormFeedLinePrintsAsTwoPdfPages) {
    const int n = NewTextScreen();
    TextWindow(n)->ReplaceText("first page\n\f\nsecond page");
    QPrinter& printer = ProgramPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(tmp.file("out.pdf")));
    ui->printers = {true};
    Window(n)->cmd[6]->click();
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(PdfPages(tmp.read("out.pdf")), 2);
    EXPECT_EQ(testing::ReadFileBytes(ReportScratchPath()), "first page\r\n\f\r\nsecond page");
    ui->printers = {false};
    std::filesystem::remove(tmp.file("out.pdf"));
    Window(n)->cmd[6]->click();
    EXPECT_FALSE(std::filesystem::exists(tmp.file("out.pdf"))) << "a cancelled dialog prints nothing";
    printer.setOutputFileName({});
    printer.setOutputFormat(QPrinter::NativeFormat);
}

// A long text goes in part by part between events: the window answers meanwhile, cannot be edited
// until the last part is in, and every command sees the whole text all along.
TEST_F(TextWindowUi, ALongTextLoadsInPartsWhileTheWindowAnswers) {
    std::string text;
    for (int i = 0; i < 40000; ++i) text += "line " + std::to_string(i) + " of a long listing\n";
    tmp.write("long.txt", text);
    const int n = NewTextScreen();
    TextDocument& doc = *TextWindow(n);
    ASSERT_TRUE(doc.OpenUserFile(tmp.file("long.txt")));
    frmTextScrType* window = Window(n);
    EXPECT_LT(window->TB_Screen->toPlainText().size(), static_cast<qsizetype>(text.size()));
    EXPECT_TRUE(window->TB_Screen->isReadOnly());
    EXPECT_EQ(doc.Text(), text);
    for (int i = 0; i < 200 && window->TB_Screen->isReadOnly(); ++i) QApplication::processEvents();
    EXPECT_FALSE(window->TB_Screen->isReadOnly());
    EXPECT_EQ(window->TB_Screen->toPlainText().toStdString(), text);
    EXPECT_FALSE(window->TB_Screen->document()->isUndoAvailable());
}

}  // namespace
}  // namespace tembrel
