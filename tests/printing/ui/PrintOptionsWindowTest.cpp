// The print options window offscreen, over a sheet of graphs the test makes by hand: the
// placement boxes and when they count, the legend and title frames, the fill-in grid, what the
// template choice enables, the designer in place of the lower tabs, the two page-setup copies
// and the Auto Position dialog. Each action that changes the page composes it once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

#include "../SheetFixture.h"
#include "KeyInput.h"
#include "Screenshot.h"
#include "platform/ui/FlexGrid.h"
#include "printing/PageTemplateSettings.h"
#include "printing/ui/PageSetupPanel.h"
#include "printing/ui/TemplateDesigner.h"
#include "printing/ui/frmAutoPosition.h"
#include "printing/ui/frmPrinterOptions.h"

namespace tembrel {
namespace {

using testing::SheetFixture;

// Drives the print options window through its child widgets, found by object name, and checks
// three things against each action: the state held by the sheet session, the number of times the
// page was composed, and the beeps and messages the test user interface recorded. Keys, clicks,
// direct events and signals emitted by hand go in at the widgets; results are read back from the
// session and from the widgets themselves. The helpers work through the stored window pointer, so
// Open, directly or by way of PlaceGraphs, has to come before them.
class PrintOptionsWindowTest : public SheetFixture {
protected:
    frmPrinterOptions& Open() {
        // The pointer is set anew at each call, so a test that closes the window and opens it
        // again goes on with whichever window this call returns.
        window = &frmPrinterOptions::Open(SheetStart{folder.file("TEMPLATES.TXT"), 9, 1, false});
        return *window;
    }
    void TearDown() override {
        frmPrinterOptions::Unload();
        // An object handed to deleteLater waits for an event loop, and none runs between tests.
        // Delivering the deferred deletes here destroys it while the base fixture's data is still
        // there.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SheetFixture::TearDown();
    }

    template <class W>
    W* find(const char* name) {
        // The lookup needs both the type and the object name to match. EXPECT is used because
        // ASSERT can't stand in a function that returns a value; a missing widget is reported by
        // name and null is still returned, so the caller's next use of it fails.
        W* w = window->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit* box(const char* name) { return find<QLineEdit>(name); }
    void click(const char* name) { find<QPushButton>(name)->click(); }
    static void focusIn(QWidget* w) {
        // Sent straight to the widget, the event runs its handlers before sendEvent returns and
        // doesn't depend on the window being active. The widget does not gain the real keyboard
        // focus by it.
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(w, &in);
    }
    static void focusOut(QWidget* w) {
        QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(w, &out);
    }
    // Focus in, select all, type the text: the box holds it, not yet applied.
    static void typeInto(QLineEdit* b, const QString& text) {
        focusIn(b);
        b->selectAll();
        testing::TypeText(b, text);
    }
    static void leave(QLineEdit* b) {
        focusOut(b);
        emit b->editingFinished();
    }
    // Places the graphs of the types, all selected in the Selected Plots list.
    void PlaceGraphs(std::initializer_list<const char*> types) {
        // The graphs are added before the window opens. The session then lists them as available
        // and ShowSheet puts that list on screen, so that Add_Graph has something to place. Rows
        // of the placed list follow the order of the types given.
        for (const char* type : types) AddGraph(type);
        Open();
        session().plots().FillAvailablePlots();
        window->ShowSheet();
        click("Add_Graph");
        QListWidget* placed = find<QListWidget>("SelGraphList");
        placed->selectAll();
    }
    SheetSession& session() { return window->session(); }
    const std::vector<SheetPlot>& plots() { return session().sheet().Plots; }

    frmPrinterOptions* window = nullptr;
};

TEST_F(PrintOptionsWindowTest, APlacementCountsOnlyWhenEnterOrTabConfirmsIt) {
    PlaceGraphs({"SCATTER", "TERNARY"});
    // A copy, because plots() returns a reference to the live sheet and would show the new values
    // after each edit.
    const std::vector<SheetPlot> before = plots();

    // Typed and left by the mouse: the box shows its old text and nothing moves.
    QLineEdit* x0 = box("X0");
    const QString oldX0 = x0->text();
    typeInto(x0, "3.5");
    focusOut(x0);
    EXPECT_EQ(x0->text(), oldX0);
    EXPECT_FLOAT_EQ(plots()[0].X0, before[0].X0);

    // Enter: every selected plot takes the X length, once composed; the triangle follows it.
    QLineEdit* xLength = box("X_Len");
    // Counted before the typing, so the single composition expected below covers the keystrokes as
    // well as Enter: typing alone must compose nothing.
    const int composed = Composed();
    typeInto(xLength, "8");
    testing::PressKey(xLength, Qt::Key_Return);
    EXPECT_EQ(Composed(), composed + 1);
    for (const SheetPlot& p : plots()) EXPECT_FLOAT_EQ(p.XLength, 8);
    // The height of an equilateral triangle is about 0.866 of its side, so a side of 8 gives
    // 6.928.
    EXPECT_FLOAT_EQ(plots()[1].YLength, 8 * 0.866f);
    EXPECT_FLOAT_EQ(plots()[0].YLength, before[0].YLength) << "a scatter plot keeps its Y length";
    focusOut(xLength);
    EXPECT_EQ(xLength->text(), "8") << "what was applied stays when the box is left";

    // Tab confirms too; Enter on an unchanged text composes nothing.
    typeInto(x0, "1.5");
    testing::PressKey(x0, Qt::Key_Tab);
    for (const SheetPlot& p : plots()) EXPECT_FLOAT_EQ(p.X0, 1.5f);
    focusIn(x0);
    // Taken after the focus event, so that only Enter is measured. The box already holds the 1.5
    // that Tab applied.
    const int afterTab = Composed();
    testing::PressKey(x0, Qt::Key_Return);
    EXPECT_EQ(Composed(), afterTab);

    // A refused Y origin beeps and the box shows the origin it had.
    QLineEdit* y0 = box("Y0");
    const QString oldY0 = y0->text();
    typeInto(y0, "1");
    testing::PressKey(y0, Qt::Key_Return);
    EXPECT_EQ(y0->text(), oldY0);
    EXPECT_GE(ui->beeps, 1);
}

TEST_F(PrintOptionsWindowTest, TheAxisFrameFollowsTheSelectionAndWarnsWhenClickedDisabled) {
    PlaceGraphs({"SCATTER", "PIPER"});
    QListWidget* placed = find<QListWidget>("SelGraphList");
    QGroupBox* axis = find<QGroupBox>("frmAxis");
    // PlaceGraphs left both rows selected. ClearAndSelect leaves just row 1, the Piper diagram.
    placed->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
    EXPECT_TRUE(axis->isEnabled());
    EXPECT_FALSE(box("Y_Len")->isEnabled()) << "a Piper diagram's Y length follows its X length";
    placed->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    EXPECT_TRUE(box("Y_Len")->isEnabled());
    // Clearing the selection leaves row 0 the current one, so the frame has to go by what is
    // selected and not by the current row.
    placed->clearSelection();
    EXPECT_FALSE(axis->isEnabled());

    window->resize(500, 700);
    window->show();
    const QPoint at(5, 5);
    QMouseEvent down(QEvent::MouseButtonPress, at, axis->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    // A disabled widget doesn't handle mouse presses by default, so the message proves that
    // something other than the frame's ordinary handling notices the click.
    QApplication::sendEvent(axis, &down);
    EXPECT_EQ(ui->texts(), std::vector<std::string>({"Please select a plot in the Selected Plots list"}));
}

TEST_F(PrintOptionsWindowTest, LegendFrameEditsTheCurrentLegendAndRedrawsAsTold) {
    AddGraph("PIE");
    AddGraph("SCATTER");
    Open();
    session().plots().FillAvailablePlots();
    window->ShowSheet();
    find<QTabWidget>("tab_PlotLegend")->setCurrentIndex(1);
    EXPECT_EQ(find<QStackedWidget>("lowerPart")->currentWidget(), find<QGroupBox>("frmLegend"));
    // Both legends are added by one click, and that has to cost one composition, not one for each.
    find<QListWidget>("lstAvailableLegends")->selectAll();
    int composed = Composed();
    click("cmdAddLegend");
    EXPECT_EQ(Composed(), composed + 1);
    ASSERT_EQ(session().sheet().Legends.size(), 2u);
    // Looks the legend up at each call, so no reference is held that a change to the vector could
    // leave dangling.
    auto scatter = [this]() -> const SheetLegend& { return session().sheet().Legends[1]; };
    // The last legend added becomes the current one; the edits that follow rely on this to reach
    // the scatter plot's legend.
    EXPECT_EQ(find<QListWidget>("lstSelLegends")->currentRow(), 1);

    // Unticking Frame clears the shadow with it, in one redraw.
    composed = Composed();
    find<QCheckBox>("cbLegendFrame")->click();
    EXPECT_EQ(Composed(), composed + 1);
    EXPECT_EQ(scatter().Frame, 0);
    EXPECT_EQ(scatter().Shadow, 0);
    EXPECT_FALSE(find<QCheckBox>("cbLegendShadow")->isEnabled());

    // The place follows every keystroke that reads as a number; leaving redraws once and shows
    // the number again when the text was none.
    QLineEdit* x = box("txtLegendX");
    x->selectAll();
    testing::TypeText(x, "4");
    EXPECT_FLOAT_EQ(scatter().X, 4);
    // The box now reads "4x", which is no number, so X stays at 4 and the text goes back to "4"
    // when the box is left.
    testing::TypeText(x, "x");
    EXPECT_FLOAT_EQ(scatter().X, 4);
    composed = Composed();
    emit x->editingFinished();
    EXPECT_EQ(x->text(), "4");
    EXPECT_EQ(Composed(), composed + 1);

    QLineEdit* title = box("txtLegendTitle_0");
    title->selectAll();
    // No editingFinished follows: the title must reach the legend from the keystrokes alone.
    testing::TypeText(title, "Wells");
    EXPECT_EQ(scatter().Title1, "Wells");

    // A pie chart's legend has no group symbols or lines to show.
    find<QListWidget>("lstSelLegends")->setCurrentRow(0);
    EXPECT_FALSE(find<QCheckBox>("cbLegendSymbols")->isEnabled());
    EXPECT_FALSE(find<QCheckBox>("cbLegendSymbols")->isChecked());
    EXPECT_EQ(session().sheet().Legends[0].ShowSymbols, 0);
}

TEST_F(PrintOptionsWindowTest, TitleFrameKeepsEachTitlesTextAndAlignment) {
    Open();
    QComboBox* titles = find<QComboBox>("cboTitles");
    QLineEdit* text = box("txtTitle");
    text->setText("Spring survey");
    // setText doesn't emit editingFinished, so the signal that applies the caption is sent by
    // hand.
    emit text->editingFinished();
    // The combo box decides which of the three titles the text box and the alignment buttons edit.
    // Index 2 has no caption yet, and the first title's text must not carry over to it.
    titles->setCurrentIndex(2);
    EXPECT_EQ(text->text(), "");
    find<QRadioButton>("optAlign_2")->click();
    const std::array<SheetTitle, 3>& t = session().sheet().Titles;
    EXPECT_EQ(t[0].Caption, "Spring survey");
    EXPECT_EQ(t[2].Alignment, 2);
    titles->setCurrentIndex(0);
    EXPECT_EQ(text->text(), "Spring survey");
}

TEST_F(PrintOptionsWindowTest, TheTemplateChoiceSwapsTitlesForTheFillInGridAndLocksThePageSetup) {
    Open();
    QComboBox* templates = find<QComboBox>("cboTemplates");
    ASSERT_EQ(templates->count(), 2);
    QGroupBox* titles = find<QGroupBox>("frmTemplateNone");
    FlexGrid* grid = find<FlexGrid>("grdTextboxes");
    PageSetupPanel* setup = find<PageSetupPanel>("PageSetupPanel_0");
    QTabWidget* lower = find<QTabWidget>("tabPreview");
    // isVisibleTo takes hidden parents into account, and a tab page that isn't current is hidden.
    // Without this step neither the titles nor the grid would count as visible, whatever the
    // template.
    lower->setCurrentIndex(1);
    EXPECT_TRUE(titles->isVisibleTo(window));
    EXPECT_FALSE(grid->isVisibleTo(window));
    EXPECT_FALSE(find<QPushButton>("cmdDesign")->isEnabled());

    const int composed = Composed();
    templates->setCurrentIndex(1);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // sends it itself.
    emit templates->activated(1);
    EXPECT_EQ(Composed(), composed + 1);
    EXPECT_FALSE(titles->isVisibleTo(window));
    EXPECT_TRUE(grid->isVisibleTo(window));
    EXPECT_TRUE(find<QPushButton>("cmdDesign")->isEnabled());
    EXPECT_FALSE(setup->sizeBox()->isEnabled());
    // One heading row and six fields; the header and footer fields come last, in rows 5 and 6.
    EXPECT_EQ(grid->Rows(), 7);
    EXPECT_EQ(grid->TextMatrix(0, 0), "Field");
    EXPECT_EQ(grid->TextMatrix(5, 0), "Header: APPENDIX");
    EXPECT_EQ(grid->TextMatrix(6, 0), "Footer: PAGE");
    EXPECT_EQ(setup->marginBox(MarginSide::Top)->text(), "2") << "the title block's own margin";

    emit lower->tabBarClicked(2);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text,
              "Page Setup options are not available when you are using a Page Template.\n"
              "To adjust the Template Page Setup, select the Design option from the Templates tab.");

    templates->setCurrentIndex(0);
    emit templates->activated(0);
    EXPECT_TRUE(titles->isVisibleTo(window));
    EXPECT_TRUE(setup->sizeBox()->isEnabled());
    // The count stays at 1 below: with no template chosen, the same click brings no further
    // message.
    emit lower->tabBarClicked(2);
    EXPECT_EQ(ui->messages.size(), 1u);
}

TEST_F(PrintOptionsWindowTest, FillInValuesAreTypedInTheGridAndDeleteEmptiesCellAndValue) {
    Open();
    find<QTabWidget>("tabPreview")->setCurrentIndex(1);
    emit find<QComboBox>("cboTemplates")->activated(1);
    FlexGrid* grid = find<FlexGrid>("grdTextboxes");
    QLineEdit* editor = box("txtTextValue");
    // Fetched after the template is chosen, since until then the session has no such block to
    // give.
    Template* block = session().templates().chosenTemplate();

    grid->SetRow(2);
    grid->SetCol(1);
    // A character typed on the grid itself opens the editor over the current cell.
    testing::TypeText(grid, "W");
    ASSERT_TRUE(editor->isVisible());
    // The tab and the line break must each become one space, in the stored value and in the cell
    // alike.
    editor->setText("Well field\tNorth\nzone");  // as a paste would bring it
    testing::PressKey(editor, Qt::Key_Return);
    EXPECT_EQ(block->TextBoxes.Item(2)->mValue, "Well field North zone");
    EXPECT_EQ(grid->TextMatrix(2, 1), "Well field North zone");
    EXPECT_EQ(grid->Row(), 3) << "Enter moves on to the next field";

    // Enter moved on to row 3, so the row just filled is made current again before Delete.
    grid->SetRow(2);
    testing::PressKey(grid, Qt::Key_Delete);
    EXPECT_EQ(grid->TextMatrix(2, 1), "");
    EXPECT_EQ(block->TextBoxes.Item(2)->mValue, "") << "the page shows what the grid shows";
}

TEST_F(PrintOptionsWindowTest, DesignTakesThePlaceOfTheLowerTabsAndBackSavesTheName) {
    Open();
    emit find<QComboBox>("cboTemplates")->activated(1);
    QStackedWidget* lower = find<QStackedWidget>("lowerPart");
    click("cmdDesign");
    auto* designer = find<TemplateDesigner>("tabTemplate");
    EXPECT_EQ(lower->currentWidget(), designer);
    EXPECT_EQ(designer->chosenTemplate(), session().templates().chosenTemplate());
    EXPECT_TRUE(find<PageSetupPanel>("PageSetupPanel_1")->isEnabled());

    QLineEdit* name = box("txtTemplateName");
    name->setText("Wells 2024");
    designer->findChildren<QPushButton*>("cmdBack").first()->click();
    EXPECT_EQ(lower->currentWidget(), find<QTabWidget>("tabPreview"));
    EXPECT_EQ(find<QComboBox>("cboTemplates")->currentText(), "Wells 2024");
    // A separate object reads the file from disk, so the check can't be met by a name changed only
    // in memory. The upper-case spelling finds the name typed in mixed case.
    Templates reread;
    reread.Read(folder.file("TEMPLATES.TXT"));
    EXPECT_NE(TemplateNamed(reread, "WELLS 2024"), nullptr);

    // New, from the designer: listed, chosen, with the page setup of its own.
    click("cmdDesign");
    click("cmdNewTemplate");
    EXPECT_EQ(find<QComboBox>("cboTemplates")->count(), 3);
    // The combo box and the session count alike: 0 is no template, 1 the renamed one and 2 the new
    // one.
    EXPECT_EQ(session().templates().chosenTemplateIndex(), 2);
    EXPECT_EQ(find<QComboBox>("cboTemplates")->currentIndex(), 2);
}

TEST_F(PrintOptionsWindowTest, BothPageSetupCopiesShowTheSamePage) {
    Open();
    PageSetupPanel* tab = find<PageSetupPanel>("PageSetupPanel_0");
    PageSetupPanel* designerCopy = find<PageSetupPanel>("PageSetupPanel_1");
    const int composed = Composed();
    tab->sizeBox()->setCurrentIndex(9);  // A5
    EXPECT_EQ(designerCopy->sizeBox()->currentIndex(), 9);
    // The list counts from 0 and the stored paper number is one higher: row 9 is kept as 10.
    EXPECT_EQ(session().sheet().Page.Paper, 10);
    // Updating the other copy must not act as a second change, or the page would be composed
    // twice.
    EXPECT_EQ(Composed(), composed + 1);
    EXPECT_EQ(designerCopy->sizeBox()->currentText(), "A5, 148 x 210 mm ");

    // This time the change starts in the designer's copy, to show that the two follow each other
    // in both directions.
    designerCopy->orientationBox()->setCurrentIndex(1);
    EXPECT_EQ(tab->orientationBox()->currentIndex(), 1);

    QLineEdit* left = tab->marginBox(MarginSide::Left);
    left->setText("2.5");
    emit left->editingFinished();
    EXPECT_EQ(designerCopy->marginBox(MarginSide::Left)->text(), "2.5");
    left->setText("abc");
    emit left->editingFinished();
    EXPECT_EQ(left->text(), "2.5") << "a text that is no number is refused";
    EXPECT_EQ(designerCopy->marginBox(MarginSide::Left)->text(), "2.5");

    tab->borderBox()->click();
    EXPECT_EQ(designerCopy->borderBox()->isChecked(), tab->borderBox()->isChecked());
}

TEST_F(PrintOptionsWindowTest, AutoPositionRefusesFewerThanOneRowAndOnlyOkLaysOut) {
    // Built by hand from four texts, with no options window open yet. Box 1 holds the rows, and
    // each refused text must give way to the last valid one, "2". Even 0.5 is refused, although it
    // is above zero.
    frmAutoPosition dialog({"2", "2", "2", "2"}, nullptr);
    QLineEdit* rows = dialog.box(1);
    for (const char* refused : {"0", "0.5", "-3", "many"}) {
        rows->setText(refused);
        emit rows->editingFinished();
        EXPECT_EQ(rows->text(), "2") << refused;
    }
    QLineEdit* spacing = dialog.box(2);
    spacing->setText("2.5");
    emit spacing->editingFinished();
    EXPECT_EQ(spacing->text(), "2.5");
    EXPECT_EQ(dialog.Texts(), (AutoGridTexts{"2", "2", "2.5", "2"}));

    PlaceGraphs({"SCATTER", "SCATTER"});
    auto answer = [](const char* button) {
        // AutoClicked shows a modal dialog and doesn't return until it is closed. The zero timer
        // is therefore set beforehand and fires inside the dialog's own event loop, where it fills
        // in two columns and presses the button. Calling answer after AutoClicked would leave the
        // dialog waiting.
        QTimer::singleShot(0, [button] {
            auto* shown = qobject_cast<frmAutoPosition*>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            shown->box(0)->setText("2");
            emit shown->box(0)->editingFinished();
            shown->findChild<QPushButton*>(button)->click();
        });
    };
    int composed = Composed();
    answer("cmdCancel");
    window->AutoClicked();
    EXPECT_EQ(Composed(), composed) << "Cancel lays nothing out";
    EXPECT_FALSE(session().sheet().AutoPos);
    // The "2" typed before Cancel must be dropped.
    EXPECT_EQ(session().autoLayout().GridBoxTexts()[0], "1") << "two plots: one column of two rows";

    answer("cmdOK");
    window->AutoClicked();
    EXPECT_EQ(Composed(), composed + 1);
    EXPECT_EQ(session().autoLayout().GridBoxTexts()[0], "2");
    EXPECT_FALSE(session().sheet().AutoPos) << "cleared once the layout ran";
    EXPECT_NE(plots()[1].X0, plots()[0].X0) << "two columns now";
    EXPECT_EQ(find<QListWidget>("SelGraphList")->currentRow(), 0);
}

TEST_F(PrintOptionsWindowTest, CloseHidesOnlyWhileThePreviewShowsTheSheet) {
    Open();
    bool previewOpen = true;
    // The function captures the local flag by reference, so changing the flag changes what the
    // window is told. It must be replaced before the test ends, when the flag goes out of scope.
    frmPrinterOptions::PreviewIsOpen() = [&] { return previewOpen; };
    click("Exit_Printer_1");
    EXPECT_FALSE(window->isVisible());
    EXPECT_NE(ActiveSheet(), nullptr);
    EXPECT_FALSE(ActiveSheet()->visible());
    Open();
    previewOpen = false;
    click("Exit_Printer_1");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The window is destroyed by now and the stored pointer is stale, so the checks go through the
    // static functions instead.
    EXPECT_EQ(ActiveSheet(), nullptr);
    EXPECT_EQ(frmPrinterOptions::Loaded(), nullptr);
    frmPrinterOptions::PreviewIsOpen() = [] { return false; };
}

}  // namespace
}  // namespace tembrel
