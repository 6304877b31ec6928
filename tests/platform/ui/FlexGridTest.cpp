#include "platform/ui/FlexGrid.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <string>

#include "platform/GridCellSource.h"

namespace tembrel {
namespace {

QColor pixelAt(QWidget& widget, QPoint point) {
    QImage image(widget.size(), QImage::Format_RGB32);
    widget.render(&image);
    return image.pixelColor(point);
}

TEST(FlexGrid, KeepsTextsOfFixedAndMovableCellsAndTheCurrentCell) {
    FlexGrid grid;
    grid.SetRows(5);
    grid.SetCols(4);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.Row(), 1);  // the first movable cell is current
    EXPECT_EQ(grid.Col(), 1);
    grid.SetTextMatrix(0, 0, "DBINDEX");
    grid.SetTextMatrix(0, 1, "Ca");
    grid.SetTextMatrix(3, 2, "12.5");
    grid.SetTextMatrix(9, 9, "outside");
    EXPECT_EQ(grid.TextMatrix(0, 0), "DBINDEX");
    EXPECT_EQ(grid.TextMatrix(3, 2), "12.5");
    EXPECT_EQ(grid.TextMatrix(9, 9), "");
    EXPECT_EQ(grid.model()->rowCount(), 4);  // the view sees the movable cells only
    EXPECT_EQ(grid.model()->columnCount(), 3);

    grid.SetRow(3);
    grid.SetCol(2);
    EXPECT_EQ(grid.Text(), "12.5");
    EXPECT_EQ(grid.currentIndex(), grid.model()->index(2, 1));
    grid.SetText(
        "\xB0"
        "C");  // a Windows-1252 text comes back byte for byte
    EXPECT_EQ(grid.TextMatrix(3, 2),
              "\xB0"
              "C");
    EXPECT_EQ(grid.model()->index(2, 1).data().toString(), QString::fromUtf8("\u00B0C"));

    // Code may make a fixed cell current; the view then has no current cell.
    grid.SetRow(0);
    EXPECT_EQ(grid.Text(), "");
    EXPECT_EQ(grid.TextMatrix(0, 2), "");
    grid.SetCol(1);
    EXPECT_EQ(grid.Text(), "Ca");
    EXPECT_FALSE(grid.currentIndex().isValid());
}

TEST(FlexGrid, RowAndColumnChangesRaiseLeaveCellWhileTheOldCellIsStillCurrent) {
    FlexGrid grid;
    grid.SetRows(4);
    grid.SetCols(3);
    std::vector<std::pair<int, int>> left;
    QObject::connect(&grid, &FlexGrid::LeaveCell, [&] { left.emplace_back(grid.Row(), grid.Col()); });
    int entered = 0;
    QObject::connect(&grid, &FlexGrid::EnterCell, [&] { ++entered; });
    grid.SetRow(2);
    grid.SetRow(2);                                   // no change, no event
    grid.setCurrentIndex(grid.model()->index(2, 1));  // as a click or an arrow key moves it
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 1}, {2, 1}}), left);
    EXPECT_EQ(entered, 2);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 2);
}

TEST(FlexGrid, ShapeChangesKeepTheCellsInsideAndMoveTheCurrentCellIn) {
    FlexGrid grid;
    grid.SetRows(10);
    grid.SetCols(5);
    grid.SetTextMatrix(2, 3, "kept");
    grid.SetTextMatrix(8, 4, "dropped");
    grid.SetRow(8);
    grid.SetRows(6);
    grid.SetCols(4);
    EXPECT_EQ(grid.Row(), 5);
    EXPECT_EQ(grid.TextMatrix(2, 3), "kept");
    grid.SetRows(10);
    grid.SetCols(5);
    EXPECT_EQ(grid.TextMatrix(8, 4), "");

    // Two fixed rows and columns: the heading cells stay texts of the grid.
    grid.SetFixedRows(2);
    grid.SetFixedCols(2);
    EXPECT_EQ(grid.model()->rowCount(), 8);
    EXPECT_EQ(grid.model()->columnCount(), 3);
    EXPECT_EQ(grid.TextMatrix(2, 3), "kept");
    EXPECT_EQ(grid.model()->index(0, 1).data().toString(), "kept");
    grid.SetFixedCols(0);
    EXPECT_EQ(grid.model()->index(0, 3).data().toString(), "kept");
}

TEST(FlexGrid, AddItemAndRemoveItemMoveRowsAndTheirColours) {
    FlexGrid grid;
    grid.SetRows(1);
    grid.SetCols(3);
    grid.AddItem("1\tNa\t12");
    grid.AddItem("2\tCa");
    grid.AddItem("0\tfirst", 1);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(1, 1), "first");
    EXPECT_EQ(grid.TextMatrix(2, 2), "12");
    EXPECT_EQ(grid.TextMatrix(3, 1), "Ca");
    grid.SetRow(3);
    grid.SetCellBackColor(0x0000FF);
    grid.RemoveItem(1);
    EXPECT_EQ(grid.TextMatrix(1, 1), "Na");
    EXPECT_EQ(grid.Model().CellBackColor(2, 1), 0x0000FFu);
    EXPECT_EQ(grid.Model().CellBackColor(3, 1), std::nullopt);
    // The current row stays a number: removing it shows the next row there, the last one clamps.
    grid.SetRow(1);
    grid.RemoveItem(1);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Text(), "Ca");
    EXPECT_EQ(grid.currentIndex(), grid.model()->index(0, 0));
    grid.AddItem("3\tK");
    grid.SetRow(2);
    grid.RemoveItem(2);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.currentIndex(), grid.model()->index(0, 0));
    grid.AddItem("3\tK");
    grid.Clear();
    EXPECT_EQ(grid.TextMatrix(1, 1), "");
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Model().CellBackColor(2, 1), std::nullopt);
}

TEST(FlexGrid, ClipReadsAndFillsTheSelectedBlockWhicheverWayItWasSelected) {
    FlexGrid grid;
    grid.SetRows(5);
    grid.SetCols(4);
    for (int r = 1; r < 5; ++r)
        for (int c = 1; c < 4; ++c) grid.SetTextMatrix(r, c, std::to_string(r) + std::to_string(c));
    grid.SetRow(3);
    grid.SetCol(3);
    grid.SetRowSel(2);
    grid.SetColSel(2);
    EXPECT_EQ(grid.RowSel(), 2);
    EXPECT_EQ(grid.ColSel(), 2);
    EXPECT_EQ(grid.Clip(), "22\t23\r32\t33");
    // A selection made by the user through the view reads the same.
    grid.setCurrentIndex(grid.model()->index(1, 1));
    grid.selectionModel()->select(QItemSelection(grid.model()->index(1, 1), grid.model()->index(2, 2)),
                                  QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(grid.RowSel(), 3);
    EXPECT_EQ(grid.Clip(), "22\t23\r32\t33");
    // Pasting fills as far as the block reaches; line feeds also end rows.
    grid.SetClip("a\tb\tc\r\nd\ne\tf");
    EXPECT_EQ(grid.TextMatrix(2, 2), "a");
    EXPECT_EQ(grid.TextMatrix(2, 3), "b");
    EXPECT_EQ(grid.TextMatrix(3, 2), "d");
    EXPECT_EQ(grid.TextMatrix(3, 3), "33");  // the short row leaves its other cell
    EXPECT_EQ(grid.TextMatrix(4, 2), "42");  // rows past the block are not written
}

TEST(FlexGrid, ChangesWhileRedrawIsSuspendedAreShownOnResume) {
    FlexGrid grid;
    grid.resize(400, 300);
    grid.show();
    grid.SetCols(3);
    grid.SetColWidth(1, 1500);
    grid.SetRedraw(false);
    grid.SetRows(1);
    for (int i = 1; i <= 200; ++i) grid.AddItem(std::to_string(i) + "\tx");
    EXPECT_EQ(grid.model()->rowCount(), 1);  // the view still sees the old shape
    grid.SetRedraw(true);
    EXPECT_EQ(grid.model()->rowCount(), 200);
    EXPECT_EQ(grid.model()->index(199, 0).data().toString(), "x");
    EXPECT_EQ(grid.ColWidth(1), 1500);  // the widths survive the view's reset
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(0), 100);
}

TEST(FlexGrid, PaintsFixedCellsGreyAndCellColoursWhereTheyAre) {
    FlexGrid grid;
    grid.SetRows(3);
    grid.SetCols(3);
    grid.resize(300, 200);
    grid.show();
    QApplication::processEvents();
    grid.SetRow(2);
    grid.SetCol(2);
    grid.SetCellBackColor(0x00FF00);  // green
    grid.SetRow(1);                   // move away so the selection does not cover it
    QRect fixed(grid.frameWidth() + 2, grid.frameWidth() + 2, 1, 1);
    EXPECT_EQ(pixelAt(grid, fixed.topLeft()), QColor(0xC0, 0xC0, 0xC0));
    grid.SetRow(2);
    QPoint green = grid.CellRect().center();
    grid.SetRow(1);
    EXPECT_EQ(pixelAt(grid, green), QColor(0, 0xFF, 0));
}

// Texts named after their cell, counting how many were asked for.
struct CellNames final : GridCellSource {
    mutable int asked = 0;
    std::string CellText(int row, int col) const override {
        ++asked;
        return std::to_string(row) + ":" + std::to_string(col);
    }
};

TEST(FlexGrid, CellsWithoutATextOfTheirOwnShowTheSourcesText) {
    CellNames source;
    FlexGrid grid;
    grid.SetRows(5);
    grid.SetCols(3);
    grid.SetCellSource(&source);
    EXPECT_EQ(grid.TextMatrix(2, 1), "2:1");
    EXPECT_EQ(grid.TextMatrix(0, 0), "0:0");
    EXPECT_EQ(grid.model()->index(1, 0).data().toString(), "2:1");
    EXPECT_EQ(grid.TextMatrix(9, 9), "");

    grid.SetTextMatrix(2, 1, "typed");
    grid.SetTextMatrix(3, 2, "");  // an empty text of its own hides the source's
    EXPECT_EQ(grid.TextMatrix(2, 1), "typed");
    EXPECT_EQ(grid.TextMatrix(3, 2), "");
    grid.RemoveItem(1);  // own texts move with their rows; the others are the source's for their place
    EXPECT_EQ(grid.TextMatrix(1, 1), "typed");
    EXPECT_EQ(grid.TextMatrix(2, 2), "");
    EXPECT_EQ(grid.TextMatrix(2, 1), "2:1");
    grid.ForgetText(1, 1);
    EXPECT_EQ(grid.TextMatrix(1, 1), "1:1");
    grid.Clear();
    EXPECT_EQ(grid.TextMatrix(2, 2), "2:2");
    EXPECT_EQ(grid.Clip(), "1:1");
    grid.SetCellSource(nullptr);
    EXPECT_EQ(grid.TextMatrix(2, 2), "");
}

TEST(FlexGrid, AShownGridAsksItsSourceForTheCellsInViewOnly) {
    CellNames source;
    FlexGrid grid;
    grid.resize(400, 300);
    grid.SetRedraw(false);
    grid.SetRows(30000);
    grid.SetCols(200);
    grid.SetCellSource(&source);
    grid.SetRedraw(true);
    grid.show();
    QApplication::processEvents();
    EXPECT_GT(source.asked, 0);
    EXPECT_LT(source.asked, 2000);  // of six million cells
}

TEST(FlexGrid, TypedCharactersAreReportedWithTheirCodeAndArrowsMoveTheCurrentCell) {
    FlexGrid grid;
    grid.SetRows(4);
    grid.SetCols(3);
    std::vector<int> typed;
    QObject::connect(&grid, &FlexGrid::KeyPress, [&](int code) { typed.push_back(code); });
    QKeyEvent five(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
    QKeyEvent degree(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\u00B0"));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    for (QKeyEvent* e : {&five, &degree, &down, &enter}) QApplication::sendEvent(&grid, e);
    EXPECT_EQ(typed, (std::vector<int>{'5', 0xB0, 13}));
    EXPECT_EQ(grid.Row(), 2);
}

}  // namespace
}  // namespace tembrel
