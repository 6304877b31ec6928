// A number is never shown cut at its cell's edge: where it does not fit, the cell shows "###" and
// its tooltip the number. Texts that are no number may be cut.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include "RenderCheck.h"
#include "TempFolder.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridDelegate.h"
#include "platform/ui/QtText.h"

namespace tembrel {
namespace {

// One row of value cells 600 twips wide, as the spreadsheet's value columns are.
struct NarrowCells {
    FlexGrid grid;
    static constexpr const char* Texts[] = {"12.5", "1111.59", "187900", "<0.0001234", "1,5E-06", "a long site name"};
    NarrowCells() {
        grid.SetRows(2);
        grid.SetCols(7);
        grid.SetColWidth(0, 400);
        for (int c = 1; c < 7; ++c) {
            grid.SetColWidth(c, 600);
            grid.SetTextMatrix(1, c, Texts[c - 1]);
            grid.SetTextMatrix(0, c, "Ca");
        }
        grid.SetTextMatrix(1, 0, "1");
        grid.SetRow(1);
        grid.SetCol(0);  // no movable cell current: its look is not what this checks
        grid.resize(420, 80);
        grid.show();
        QApplication::processEvents();
    }
    QRect cell(int col) const { return grid.visualRect(grid.model()->index(0, col - 1)); }
};

TEST(FlexGridNumbers, ANumberTooWideForItsCellShowsHashesAndItsTooltipTheNumber) {
    NarrowCells cells;
    const QFontMetrics metrics(cells.grid.font());
    const struct {
        int col;
        bool hashes;
    } expected[] = {{1, false}, {2, true}, {3, true}, {4, true}, {5, true}, {6, false}};
    for (const auto& row : expected) {
        const QString text = QString::fromLatin1(NarrowCells::Texts[row.col - 1]);
        EXPECT_EQ(NumberCutInCell(metrics, cells.cell(row.col), text), row.hashes) << text.toStdString();
        QHelpEvent help(QEvent::ToolTip, cells.cell(row.col).center(),
                        cells.grid.viewport()->mapToGlobal(cells.cell(row.col).center()));
        QApplication::sendEvent(cells.grid.viewport(), &help);
        if (row.hashes) EXPECT_TRUE(QToolTip::isVisible() && QToolTip::text() == text) << text.toStdString();
        else EXPECT_NE(QToolTip::text(), text) << text.toStdString();
    }
    QToolTip::hideText();
}

TEST(FlexGridNumbers, RenderedCellsShowWholeNumbersOrHashes) {
    NarrowCells cells;
    QImage image(cells.grid.size(), QImage::Format_RGB32);
    cells.grid.render(&image);
    testing::TempFolder folder;
    EXPECT_TRUE(testing::LooksLike(image, "flexgrid_numbers_never_cut", folder, testing::RenderTolerance, 0.03));
}

}  // namespace
}  // namespace tembrel
