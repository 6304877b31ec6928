/*
 * Drives in-place grid editing with synthetic key and mouse events and checks what ends up in the
 * cells. A key on the grid opens one shared editor over the current cell; keys sent to the editor
 * then write or drop its text and may move the current cell. Losing the cell or returning focus to
 * the grid also writes the edit, into the cell it was opened on. The last two tests cover helpers
 * for numbering rows, finding an empty row and setting the grid's look.
 */
#include "platform/ui/GridEditing.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "platform/ui/FlexGrid.h"

namespace tembrel {
namespace {

// Sends the event straight to the target and returns once it is handled, so a test can check the
// result on the next line. The text matters as much as the key, since it carries the typed
// character.
void press(QWidget* target, Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &event);
}

// Sends one key press per character with an unknown key code, so the receiver has to go by the
// text. The target must be the open editor when the characters are meant to extend an edit.
void type(QWidget* target, const QString& text) {
    for (QChar ch : text) press(target, Qt::Key_unknown, QString(ch));
}

// A window with a 5-row, 3-column grid (row 0 and column 0 fixed), its editor and the wiring.
struct GridWindow : ::testing::Test {
    QWidget window;
    FlexGrid* grid = new FlexGrid(&window);
    // The editor is a child of the window, not of the grid, so its geometry is in window
    // coordinates.
    QLineEdit* editor = new QLineEdit(&window);
    GridCellEditor* cells = new GridCellEditor(editor, &window);

    void SetUp() override {
        grid->SetRows(5);
        grid->SetCols(3);
        grid->setGeometry(10, 20, 300, 200);
        // Column 1 holds "r1" to "r4" so that an untouched cell can be recognised; column 2 stays
        // empty.
        for (int r = 1; r < 5; ++r) grid->SetTextMatrix(r, 1, "r" + std::to_string(r));
        cells->Attach(grid);
        window.resize(400, 300);
        window.show();
        window.activateWindow();
        QApplication::processEvents();
        // Focus is given after the window is shown and its events are processed, so each test
        // starts with the grid ready for keys.
        grid->setFocus();
    }
    // Plays the press, release and double click at the centre of the current cell. The events go
    // to the viewport because the cell's rectangle is in viewport coordinates; the release reports
    // no button as still held.
    void doubleClickCurrent() {
        QPoint at = grid->visualRect(grid->currentIndex()).center();
        QPointF global = grid->viewport()->mapToGlobal(at);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick}) {
            QMouseEvent event(type, at, global, Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(grid->viewport(), &event);
        }
    }
};

TEST_F(GridWindow, TypingAKeyOpensTheEditorOverTheCellHoldingThatKey) {
    grid->SetRow(2);
    press(grid, Qt::Key_5, "5");
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text(), "5");
    EXPECT_EQ(editor->cursorPosition(), 1);
    // CellRect is relative to the grid, so the grid's position (10, 20) is added to compare it
    // with the editor's place in the window.
    QRect cell = grid->CellRect().translated(grid->pos());
    EXPECT_EQ(editor->geometry(), cell);
    EXPECT_EQ(grid->TextMatrix(2, 1), "r2");  // nothing written yet
}

TEST_F(GridWindow, DoubleClickOpensTheCellsTextWithTheCaretAfterItsLastNonBlank) {
    grid->SetTextMatrix(1, 1, "Ca   ");
    doubleClickCurrent();
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text(), "Ca   ");
    // The text has five characters, but the caret goes after "Ca", at 2, so typing continues the
    // word and not the trailing blanks.
    EXPECT_EQ(editor->cursorPosition(), 2);
}

TEST_F(GridWindow, EscDropsTheTypedText) {
    press(grid, Qt::Key_7, "7");
    type(editor, "25");
    press(editor, Qt::Key_Escape, "\x1b");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(grid->TextMatrix(1, 1), "r1");
    grid->setFocus();  // getting the focus back writes nothing now
    EXPECT_EQ(grid->TextMatrix(1, 1), "r1");
}

TEST_F(GridWindow, EnterWritesTheCellAndMovesDownExceptOnTheLastRow) {
    press(grid, Qt::Key_1, "1");
    // The first key already stands in the editor with the caret behind it, so "2.5" makes "12.5".
    type(editor, "2.5");
    press(editor, Qt::Key_Return, "\r");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(grid->TextMatrix(1, 1), "12.5");
    EXPECT_EQ(grid->Row(), 2);

    // Row 4 is the last of five, so Enter writes there but has no row to move to.
    grid->SetRow(4);
    press(grid, Qt::Key_X, "x");
    press(editor, Qt::Key_Return, "\r");
    EXPECT_EQ(grid->TextMatrix(4, 1), "x");
    EXPECT_EQ(grid->Row(), 4);
}

TEST_F(GridWindow, UpAndDownWriteTheCellAndStopAtTheEndsOfTheMovableRows) {
    struct Case {
        int from;
        Qt::Key key;
        int to;
    } cases[] = {{2, Qt::Key_Down, 3}, {4, Qt::Key_Down, 4}, {3, Qt::Key_Up, 2}, {1, Qt::Key_Up, 1}};
    for (const Case& c : cases) {
        grid->SetRow(c.from);
        press(grid, Qt::Key_Q, "q");
        press(editor, c.key);
        EXPECT_EQ(grid->Row(), c.to) << "from row " << c.from;
        if (c.from == c.to) {
            // At an end nothing moves and the editor stays open on its cell; Enter writes it there.
            EXPECT_TRUE(editor->isVisible());
            // From row 1 this Enter also moves down, which does not matter because the row was
            // compared before it.
            press(editor, Qt::Key_Return, "\r");
        }
        EXPECT_EQ(grid->TextMatrix(c.from, 1), "q") << "from row " << c.from;
    }
}

TEST_F(GridWindow, TabWritesTheCellAndMovesAlongTheRowWithinTheMovableColumns) {
    grid->SetRow(2);
    press(grid, Qt::Key_A, "a");
    press(editor, Qt::Key_Tab, "\t");
    EXPECT_EQ(grid->TextMatrix(2, 1), "a");
    EXPECT_EQ(grid->Col(), 2);
    press(grid, Qt::Key_B, "b");
    press(editor, Qt::Key_Tab, "\t");  // the last column: written, no move
    EXPECT_EQ(grid->TextMatrix(2, 2), "b");
    EXPECT_EQ(grid->Col(), 2);
    press(grid, Qt::Key_C, "c");
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, so both the key and the modifier are
    // sent.
    press(editor, Qt::Key_Backtab, {}, Qt::ShiftModifier);
    EXPECT_EQ(grid->TextMatrix(2, 2), "c");
    EXPECT_EQ(grid->Col(), 1);
    press(grid, Qt::Key_D, "d");
    press(editor, Qt::Key_Backtab, {}, Qt::ShiftModifier);  // never into the fixed column
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->TextMatrix(2, 0), "");
}

TEST_F(GridWindow, MovingToAnotherCellOrGivingTheGridTheFocusWritesTheEditToItsOwnCell) {
    press(grid, Qt::Key_9, "9");
    // The model counts movable cells only, so index (2, 1) is grid row 3, column 2.
    grid->setCurrentIndex(grid->model()->index(2, 1));  // a click on another cell
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(grid->TextMatrix(1, 1), "9");
    EXPECT_EQ(grid->TextMatrix(3, 2), "");

    press(grid, Qt::Key_8, "8");
    // Calls the focus handler directly, so the write does not depend on the window system
    // delivering a focus change.
    HandleGridGetFocus(*grid, *editor);
    EXPECT_EQ(grid->TextMatrix(3, 2), "8");
}

TEST_F(GridWindow, OneEditorServingTwoGridsWritesIntoTheGridItWasOpenedOn) {
    FlexGrid* other = new FlexGrid(&window);
    other->SetRows(3);
    other->SetCols(2);
    cells->Attach(other);
    press(grid, Qt::Key_M, "m");
    other->setFocus();  // the other grid takes the focus while the editor is open
    // The handler is given the grid that gains the focus, yet the text must go to the one the edit
    // began on.
    HandleGridGetFocus(*other, *editor);
    EXPECT_EQ(grid->TextMatrix(1, 1), "m");
    EXPECT_EQ(other->TextMatrix(1, 1), "");
}

TEST_F(GridWindow, ACommitRuleDecidesWhatTheCellKeeps) {
    // A commit rule takes the place of the plain write: the cell changes only if the rule sets it.
    // "px" contains a p and becomes "prec"; a text without one is left unwritten.
    cells->SetCommit([](FlexGrid& g, int row, int col, const std::string& text) {
        if (text.find_first_of("pP") != std::string::npos) g.SetTextMatrix(row, col, "prec");
    });
    press(grid, Qt::Key_P, "p");
    type(editor, "x");
    press(editor, Qt::Key_Return, "\r");
    EXPECT_EQ(grid->TextMatrix(1, 1), "prec");
    // The Enter before moved the current cell down, so this edit is on row 2.
    press(grid, Qt::Key_Z, "z");
    press(editor, Qt::Key_Return, "\r");
    EXPECT_EQ(grid->TextMatrix(2, 1), "r2");  // rejected: the former text stays
}

TEST_F(GridWindow, AComboBoxEditorWorksTheSameWay) {
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    combo->addItems({"mg/l", "mmol/l"});
    GridCellEditor units(combo, &window);
    auto* second = new FlexGrid(&window);
    second->SetRows(3);
    second->SetCols(2);
    units.Attach(second);
    second->setFocus();
    press(second, Qt::Key_M, "m");
    ASSERT_TRUE(combo->isVisible());
    EXPECT_EQ(combo->currentText(), "m");
    // Replaces the whole edit text, including the "m" that opened the editor.
    combo->setEditText("mmol/l");
    press(combo, Qt::Key_Return, "\r");
    EXPECT_EQ(second->TextMatrix(1, 1), "mmol/l");
    EXPECT_EQ(second->Row(), 2);
}

TEST_F(GridWindow, KeysOnTheGridThatStartNoEdit) {
    for (auto [key, text] : {std::pair{Qt::Key_Escape, QString("\x1b")}, {Qt::Key_Tab, QString("\t")}}) {
        press(grid, key, text);
        EXPECT_FALSE(editor->isVisible());
    }
    // The current cell is still row 1, column 1 here, as the text "r1" below shows, so neither key
    // above moved it.
    press(grid, Qt::Key_Return, "\r");  // Enter on the grid opens the cell's own text
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text(), "r1");
}

TEST(GridHelpers, RenumberAndGetNextEmptyRow) {
    FlexGrid grid;
    grid.SetRows(6);
    grid.SetCols(2);
    // Numbers go into column 0 from row 1 on; the fixed row keeps its blank heading.
    Renumber(grid);
    EXPECT_EQ(grid.TextMatrix(0, 0), "");
    EXPECT_EQ(grid.TextMatrix(1, 0), "1");
    EXPECT_EQ(grid.TextMatrix(5, 0), "5");

    int row = -1;
    GetNextEmptyRow(grid, row);  // the blank fixed row counts
    EXPECT_EQ(row, 0);
    EXPECT_EQ(grid.Row(), 0);
    grid.SetTextMatrix(0, 0, "Phase");
    // A text of blanks counts as empty. Row 0 now has a heading and rows 1 and 2 have numbers, so
    // the search stops at 3.
    grid.SetTextMatrix(3, 0, "  ");
    GetNextEmptyRow(grid, row);
    EXPECT_EQ(row, 3);
    for (int r = 0; r < 6; ++r) grid.SetTextMatrix(r, 0, "x");
    // 42 lies outside the grid, so finding it again shows that a full grid leaves the caller's
    // variable alone.
    row = 42;
    GetNextEmptyRow(grid, row);
    EXPECT_EQ(row, 42);
}

TEST(GridHelpers, SetGridDefaultsGivesTheStandardLook) {
    FlexGrid grid;
    grid.SetCols(4);
    SetGridDefaults(grid);
    EXPECT_EQ(grid.AllowUserResizing(), 1);
    EXPECT_EQ(grid.font().family(), "Arial");
    EXPECT_EQ(grid.font().pointSizeF(), 8);
    EXPECT_FALSE(grid.font().bold());
    // The loop starts at 0 because the fixed column gets the same alignment.
    for (int c = 0; c < 4; ++c) EXPECT_EQ(grid.ColAlignment(c), flexAlignLeftCenter);
}

}  // namespace
}  // namespace tembrel
