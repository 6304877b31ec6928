/*
 * Runs the record search dialog from the menu, the toolbar and its own controls, and reads the
 * hits from the record list. The dialog gathers its query as text, one criterion per line, and its
 * buttons are enabled according to what has been entered so far. OK runs that text: a good query
 * selects records and empties the criteria, a bad one reports the faulty line and changes nothing.
 * Open() must come first in a test, as it yields the single dialog on which the other steps work.
 */
#include "records/ui/frmSearch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QKeyEvent>
#include <QTextBrowser>

#include "RecordListTestSupport.h"
#include "ScopedParameterCodes.h"
#include "chemistry/WellKnownCodes.h"
#include "chemistry/ui/ParameterDragDrop.h"
#include "database/DatabaseFile.h"
#include "database/RecordTable.h"
#include "records/ListBox.h"
#include "records/ui/frmRecList.h"
#include "shell/MenuDispatch.h"
#include "shell/ShellState.h"
#include "shell/ui/MainToolbar.h"
#include "shell/ui/frmMainMDI.h"
#include "window/ui/HelpWindow.h"
#include "workspace/MainWindowLink.h"

namespace tembrel {
namespace {

using Ints = std::vector<int>;

// Sends the enter and drop events that a real drag would and returns whether the target accepted
// the drop. A refusal is a valid result here, since a target may take one name but not two.
bool Drop(QWidget& target, const std::vector<std::string>& names) {
    std::unique_ptr<QMimeData> data(ParameterMimeData(names));
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    return drop.isAccepted();
}

// The main window with the record list over five wells: Delta, alpha, Charlie, bravo, Echo
// (records 1 to 5), of which bravo and Echo carry 150 mg/l of chloride.
class SearchWindow : public testing::RecordListFixture {
protected:
    void SetUp() override {
        ResetShellState();
        RecordListFixture::SetUp();
        main = std::make_unique<frmMainMDI>();
        frmRecList::Create(*main->mdiArea());
        main->show();
        EnableMainMenus(true);
        SetDatabaseOpen(true);
        OpenRecords({Site("Delta"), Site("alpha"), Site("Charlie"), Site("bravo"), Site("Echo")});
        FillElementIndexes();
        for (int n : {4, 5}) {
            // 150 mg/l is about 4.23 meq/l of chloride, just above the limit of 4 that a query
            // below uses.
            ValueSlot slot{0, 150};
            // A fatal failure in SetUp keeps the test body from running, so no query is made
            // without these values.
            ASSERT_TRUE(SaveElement(n, testing::wells::Cl, 1, slot));
        }
        QApplication::processEvents();
    }
    void TearDown() override {
        // Destroys the dialog along with the main window while the records and the shell state
        // still exist.
        main.reset();
        RecordListFixture::TearDown();
        ResetShellState();
    }

    frmSearch& Open() {
        // The same menu item serves a first opening and a repeated one, so a test may call Open()
        // again and compare addresses.
        EXPECT_TRUE(mnu_Records_Click(4));
        frmSearch* search = frmSearch::Loaded();
        EXPECT_NE(search, nullptr);
        return *search;
    }
    // setText raises textChanged without key events, which is enough to test the enabling of the
    // buttons. Tests of focus and Enter use Key() instead.
    static void Type(QLineEdit& box, const QString& text) { box.setText(text); }
    static void Key(QWidget& target, int key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&target, &press);
    }
    static Ints SelectedRecords() {
        Ints records;
        // Walks the lines from the top, so the records come out in the order of the list and not
        // by number.
        for (int p = 1; p <= LineCount(); ++p)
            if (LineSelected(p)) records.push_back(RecordOfLine(p));
        return records;
    }

    testing::ScopedParameterCodes codes;
    std::unique_ptr<frmMainMDI> main;
};

TEST_F(SearchWindow, RecordsSearchOpensOneDialogAtItsStartState) {
    frmSearch& search = Open();
    EXPECT_EQ(search.windowTitle(), "Search Records...");
    EXPECT_EQ(&search, &Open()) << "a second Search shows the same dialog";
    // Without criteria there is nothing to join, without a name and value nothing to add, and
    // without either no query to run.
    EXPECT_FALSE(search.CB_Logical->isEnabled());
    EXPECT_FALSE(search.CMD_Add->isEnabled());
    EXPECT_FALSE(search.CMD_Exit[1]->isEnabled());
    EXPECT_TRUE(search.OB_Mode[0]->isChecked());
    // No unit is chosen at the start, though the box offers five.
    EXPECT_EQ(search.Unit_Combo->currentIndex(), -1);
    EXPECT_EQ(search.Unit_Combo->count(), 5);
    EXPECT_EQ(search.CB_Operator->currentText(), "<");
    EXPECT_EQ(main->mdiArea()->activeSubWindow()->widget(), &search);
    // The record list's "find" runs the same item.
    main->mdiArea()->activeSubWindow()->close();
    // Lets the closing finish before the test asks whether the dialog is gone.
    QApplication::processEvents();
    EXPECT_EQ(frmSearch::Loaded(), nullptr);
    main->tlbMain_ButtonClick("find");
    EXPECT_NE(frmSearch::Loaded(), nullptr);
}

// The main road: two criteria built with the dialog, then OK selects the hits in the record list
// and empties the criteria, and the dialog stays open for the next query.
TEST_F(SearchWindow, CriteriaAddedWithTheDialogSelectTheHits) {
    frmSearch& search = Open();
    Type(*search.TB_Fieldname, "site");
    // The operators stand in the order <, >, =, so index 2 is "=".
    search.CB_Operator->setCurrentIndex(2);
    // A name and an operator are not yet a criterion; the value is still missing.
    EXPECT_FALSE(search.CMD_Add->isEnabled());
    Type(*search.TB_Value, "Delta");
    EXPECT_TRUE(search.CMD_Add->isEnabled());
    search.CMD_Add->click();
    // The first line has no logical word, and a blank stands in its place. The name keeps the case
    // it was typed in.
    EXPECT_EQ(search.TB_Criteria->toPlainText(), " site = Delta\n");
    EXPECT_EQ(search.CB_Logical->currentText(), "AND");
    EXPECT_TRUE(search.CB_Logical->isEnabled());
    EXPECT_TRUE(search.CMD_Exit[1]->isEnabled());
    // Adding clears the name and the value, so the same criterion cannot be added twice by a
    // second click.
    EXPECT_FALSE(search.CMD_Add->isEnabled());
    EXPECT_TRUE(search.TB_Fieldname->text().isEmpty());
    EXPECT_EQ(search.CB_Operator->currentIndex(), 0);

    search.CB_Logical->setCurrentText("OR");
    Type(*search.TB_Fieldname, "Cl");
    search.CB_Operator->setCurrentIndex(1);
    Type(*search.TB_Value, "4");
    search.Unit_Combo->setCurrentIndex(2);  // meq/l: 150 mg/l of chloride is 4.23
    search.CMD_Add->click();
    // The chosen unit does not show in the criteria text, although the 4 is meant in meq/l.
    EXPECT_EQ(search.TB_Criteria->toPlainText(), " site = Delta\nOR Cl > 4\n");

    search.CMD_Exit[1]->click();
    // In list order: bravo by its chloride, Delta by its site, Echo by its chloride. The
    // lower-case "site" found its parameter all the same.
    EXPECT_EQ(SelectedRecords(), (Ints{4, 1, 5}));
    EXPECT_TRUE(search.TB_Criteria->toPlainText().isEmpty());
    EXPECT_FALSE(search.CMD_Exit[1]->isEnabled());
    EXPECT_FALSE(search.CB_Logical->isEnabled());
    EXPECT_EQ(search.Unit_Combo->currentIndex(), 2) << "the unit is kept for the next query";
    EXPECT_EQ(frmSearch::Loaded(), &search);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(SearchWindow, AddingAfterTheFirstLineNeedsALogicalWord) {
    frmSearch& search = Open();
    // Text put straight into the box enables OK just as a criterion added by the button does.
    search.TB_Criteria->setPlainText(" SITE = Delta");
    EXPECT_TRUE(search.CMD_Exit[1]->isEnabled());
    Type(*search.TB_Fieldname, "SITE");
    Type(*search.TB_Value, "Echo");
    // Item 0 is not accepted as a logical word, so Add refuses and leaves the criteria as they
    // were.
    search.CB_Logical->setCurrentIndex(0);
    search.CMD_Add->click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Specify a valid logical operator");
    EXPECT_EQ(ui->messages[0].style, mb::Exclamation);
    EXPECT_EQ(search.TB_Criteria->toPlainText(), " SITE = Delta");
    search.TB_Criteria->clear();
    EXPECT_FALSE(search.CMD_Exit[1]->isEnabled());
    EXPECT_FALSE(search.CB_Logical->isEnabled());
    search.OnePerSite->click();
    EXPECT_TRUE(search.CMD_Exit[1]->isEnabled()) << "the option runs without criteria";
}

TEST_F(SearchWindow, AFieldNameThatNamesNoParameterBeepsAndGoesBack) {
    frmSearch& search = Open();
    // The name is checked when the focus leaves its box, so the window has to be active for the
    // focus to move.
    main->activateWindow();
    search.TB_Fieldname->setFocus();
    Type(*search.TB_Fieldname, "Na");
    search.TB_Value->setFocus();
    // Na names a parameter and is accepted without a beep. It becomes the text to go back to after
    // a bad entry.
    EXPECT_EQ(ui->beeps, 0);
    search.TB_Fieldname->setFocus();
    Key(*search.TB_Fieldname, Qt::Key_X, "x");
    Key(*search.TB_Fieldname, Qt::Key_Return);
    EXPECT_EQ(ui->beeps, 1);
    EXPECT_EQ(search.TB_Fieldname->text(), "Na");
    EXPECT_FALSE(search.TB_Fieldname->hasFocus()) << "Enter moves on as Tab does";
}

TEST_F(SearchWindow, ParametersDropOntoTheFieldnameAndTheCriteria) {
    frmSearch& search = Open();
    EXPECT_TRUE(Drop(*search.TB_Fieldname, {"Cl"}));
    EXPECT_EQ(search.TB_Fieldname->text(), "Cl");
    // The field holds one name, so a drop of two is refused.
    EXPECT_FALSE(Drop(*search.TB_Fieldname, {"Cl", "Na"}));
    search.TB_Criteria->setPlainText("AND ");
    // A text edit scrolls, so its drops arrive at the viewport.
    EXPECT_TRUE(Drop(*search.TB_Criteria->viewport(), {"SO4"}));
    EXPECT_EQ(search.TB_Criteria->toPlainText(), "ANDSO4");
}

TEST_F(SearchWindow, ABadQueryKeepsItsCriteriaAndTheSelection) {
    frmSearch& search = Open();
    search.TB_Criteria->setPlainText(" SITE = Delta\nAND NOSUCH > 1");
    search.CMD_Exit[1]->click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Error in query line  1: Parameter NOSUCH not valid");
    EXPECT_EQ(search.TB_Criteria->toPlainText(), " SITE = Delta\nAND NOSUCH > 1");
    // The first criterion alone would have found Delta. One bad line stops the whole query, so
    // nothing is selected.
    EXPECT_TRUE(SelectedRecords().empty());
}

TEST_F(SearchWindow, HelpOpensItsTopicAndClosingTheDatabaseClosesTheDialog) {
    // The folder is joined from two literals at compile time, so the macro has to expand to a
    // string literal.
    SetHelpFolder(TEMBREL_SOURCE_DIR "/help");
    frmSearch& search = Open();
    search.BT_Help->click();
    EXPECT_EQ(HelpWindow::Instance().Browser().source().fragment(), "ctx-23");
    // The help window is a shared instance and not part of the fixture, so the test closes it
    // itself.
    HelpWindow::Instance().close();
    // Calls the unloading of the data windows directly, without going through the close command.
    MainWindow().UnloadDataWindows();
    QApplication::processEvents();
    EXPECT_EQ(frmSearch::Loaded(), nullptr);
}

}  // namespace
}  // namespace tembrel
