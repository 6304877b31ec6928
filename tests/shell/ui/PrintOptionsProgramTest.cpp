// The print options in the running program on the demo database with Demo.GRF open, as a new
// user meets them: File > Print of a graph window opens them over the main window; graphs of
// several types go onto the page at once on a suggested grid; a typed place moves the selected
// plots; landscape swaps the grid; the title block's fields are filled, saved to a settings file
// and read back; closing every graph window ends the sheet.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>
#include <optional>

#include "GraphScreenProgramTest.h"
#include "KeyInput.h"
#include "Screenshot.h"
#include "base/NumberFormat.h"
#include "graph/PrintOptionsLink.h"
#include "platform/ui/FlexGrid.h"
#include "printing/SheetSession.h"
#include "printing/ui/PageLayoutLink.h"
#include "printing/ui/PageSetupPanel.h"
#include "printing/ui/PrintWindows.h"
#include "printing/ui/frmPrinterOptions.h"
#include "shell/MenuDispatch.h"

namespace tembrel {
namespace {

class PrintOptionsInTheProgram : public testing::GraphScreenProgramTest {
protected:
    std::string DatabaseToOpen() override { return DemoWithGraphsIn("a"); }
    void SetUp() override {
        GraphScreenProgramTest::SetUp();
        links.emplace(MakePageLayoutLink(*window->mdiArea()));
        print.emplace(MakePrintWindowsLink(*window->mdiArea()));
        ui->files.push_back(tmp.file("a/Demo.GRF"));
        ASSERT_TRUE(RunMenuCommand(MenuArray::Graphics, 1));
        QApplication::processEvents();
        ASSERT_GE(NoOfScreens(), 4);
    }
    void TearDown() override {
        frmPrinterOptions::Unload();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        print.reset();
        links.reset();
        GraphScreenProgramTest::TearDown();
    }
    template <class W>
    W* find(const char* name) {
        W* w = frmPrinterOptions::Loaded()->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void Confirm(QLineEdit* box, const QString& text) {
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(box, &in);
        box->selectAll();
        testing::TypeText(box, text);
        testing::PressKey(box, Qt::Key_Return);
    }

    std::optional<PrintOptionsSlot::Scope<>> links;
    std::optional<PrintWindowsSlot::Scope<>> print;
};

TEST_F(PrintOptionsInTheProgram, ANewUserLaysGraphsOutFillsTheTitleBlockAndClosingTheGraphsEndsIt) {
    Window(1)->Item("File", 6)->trigger();
    frmPrinterOptions* options = frmPrinterOptions::Loaded();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->isVisible());
    EXPECT_EQ(options->parentWidget(), window.get()) << "a tool window of the main window";
    EXPECT_TRUE(options->windowFlags().testFlag(Qt::Tool));
    SheetSession& sheet = options->session();

    // Every graph at once: a grid suggested for their number and the boxes showing the last plot.
    QListWidget* available = find<QListWidget>("AllGraphList");
    const int graphs = available->count();
    ASSERT_EQ(graphs, NoOfScreens());
    available->selectAll();
    find<QPushButton>("Add_Graph")->click();
    ASSERT_EQ(static_cast<int>(sheet.sheet().Plots.size()), graphs);
    EXPECT_EQ(sheet.autoLayout().GridBoxTexts()[0], "3");
    EXPECT_EQ(sheet.autoLayout().GridBoxTexts()[1], "4");
    const SheetPlot& last = sheet.sheet().Plots.back();
    EXPECT_EQ(find<QLineEdit>("X_Len")->text().toStdString(), FormatSingle(last.XLength, ""));
    EXPECT_EQ(find<QLineEdit>("X0")->text().toStdString(), FormatSingle(last.X0, ""));

    // Two plots selected and a typed origin: both move, the others stay.
    QListWidget* placed = find<QListWidget>("SelGraphList");
    placed->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    placed->setCurrentRow(1, QItemSelectionModel::Select);
    const float third = sheet.sheet().Plots[2].X0;
    Confirm(find<QLineEdit>("X0"), "0.5");
    EXPECT_FLOAT_EQ(sheet.sheet().Plots[0].X0, 0.5f);
    EXPECT_FLOAT_EQ(sheet.sheet().Plots[1].X0, 0.5f);
    EXPECT_FLOAT_EQ(sheet.sheet().Plots[2].X0, third);

    // Landscape: the next suggestion swaps columns and rows.
    find<PageSetupPanel>("PageSetupPanel_0")->orientationBox()->setCurrentIndex(1);
    placed->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    find<QPushButton>("Rem_Graph")->click();
    EXPECT_EQ(sheet.autoLayout().GridBoxTexts()[0], "4");
    EXPECT_EQ(sheet.autoLayout().GridBoxTexts()[1], "3");
    testing::SaveScreenshot(*options, tmp, "print-options-in-the-program.png");

    // The title block: its fields filled in the grid, saved, changed and read back.
    find<QTabWidget>("tabPreview")->setCurrentIndex(1);
    QComboBox* templates = find<QComboBox>("cboTemplates");
    templates->setCurrentIndex(1);
    emit templates->activated(1);
    FlexGrid* grid = find<FlexGrid>("grdTextboxes");
    grid->SetRow(2);
    grid->SetCol(1);
    QLineEdit* editor = find<QLineEdit>("txtTextValue");
    testing::TypeText(grid, "S");  // a key on the grid opens the editor with it
    testing::TypeText(editor, "pring survey");
    testing::PressKey(editor, Qt::Key_Return);
    Template* block = sheet.templates().chosenTemplate();
    ASSERT_EQ(block->TextBoxes.Item(2)->mValue, "Spring survey");
    testing::SaveScreenshot(*options, tmp, "print-options-title-block.png");
    ui->files.push_back(tmp.file("a/sheet1"));
    find<QPushButton>("cmdSaveConfig")->click();
    ASSERT_TRUE(std::filesystem::exists(tmp.file("a/sheet1.TPL")));
    block->TextBoxes.Item(2)->mValue = "changed";
    templates->setCurrentIndex(0);
    emit templates->activated(0);
    ui->files.push_back(tmp.file("a/sheet1.TPL"));
    find<QPushButton>("cmdOpenConfig")->click();
    EXPECT_EQ(sheet.templates().chosenTemplate(), block) << "the file names the title block";
    EXPECT_EQ(block->TextBoxes.Item(2)->mValue, "Spring survey");
    EXPECT_EQ(grid->TextMatrix(2, 1), "Spring survey");
    EXPECT_TRUE(Messages().empty()) << Messages().front();

    // Every graph window closed: the sheet ends and its window goes.
    Window(1)->Item("Graph", 3)->trigger();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ActiveSheet(), nullptr);
    EXPECT_EQ(frmPrinterOptions::Loaded(), nullptr);
}

}  // namespace
}  // namespace tembrel
