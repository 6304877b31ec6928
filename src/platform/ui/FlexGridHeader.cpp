#include "platform/ui/FlexGridHeader.h"

#include <QPainter>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridDelegate.h"
#include "platform/ui/FlexGridModel.h"
#include "platform/ui/QtText.h"
#include "platform/ui/VbColor.h"

namespace tembrel {

FlexGridHeader::FlexGridHeader(Qt::Orientation orientation, FlexGrid* grid)
    : QHeaderView(orientation, grid), grid_(grid) {
    setHighlightSections(false);
    setSectionsClickable(true);
    setMinimumSectionSize(0);
}

QSize FlexGridHeader::sizeHint() const {
    // The size of the fixed band; never measured from the contents, which would walk every row.
    if (orientation() == Qt::Horizontal) {
        int height = 0;
        for (int r = 0; r < grid_->FixedRows(); ++r) height += grid_->FixedRowHeightPixels(r);
        return {0, height};
    }
    int width = 0;
    for (int c = 0; c < grid_->FixedCols(); ++c) width += grid_->FixedColWidthPixels(c);
    return {width, 0};
}

void FlexGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (orientation() == Qt::Horizontal) {
        int col = logicalIndex + grid_->FixedCols();
        int top = rect.top();
        for (int r = 0; r < grid_->FixedRows(); ++r) {
            int height = grid_->FixedRowHeightPixels(r);
            PaintFixedCell(painter, *grid_, QRect(rect.left(), top, rect.width(), height), r, col);
            top += height;
        }
    } else {
        int row = logicalIndex + grid_->FixedRows();
        int left = rect.left();
        for (int c = 0; c < grid_->FixedCols(); ++c) {
            int width = grid_->FixedColWidthPixels(c);
            PaintFixedCell(painter, *grid_, QRect(left, rect.top(), width, rect.height()), row, c);
            left += width;
        }
    }
}

void FlexGridHeader::PaintFixedCell(QPainter* painter, const FlexGrid& grid, const QRect& rect, int row, int col) {
    if (rect.width() <= 0 || rect.height() <= 0) return;
    const FlexGridModel& model = grid.Model();
    painter->save();
    painter->fillRect(rect, FromVbColor(model.CellBackColor(row, col).value_or(grid.BackColorFixed())));
    painter->setPen(QColor(128, 128, 128));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->setPen(FromVbColor(model.CellForeColor(row, col).value_or(grid.ForeColorFixed())));
    painter->setFont(grid.font());
    const std::string text = model.Text(row, col);
    DrawCellText(*painter, rect, model.QtAlignment(col, text), ToQt(text));
    painter->restore();
}

}  // namespace tembrel
