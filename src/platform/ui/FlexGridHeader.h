#pragma once
// The fixed rows and fixed columns of a FlexGrid, painted as the headers of its table view: the
// horizontal header holds the fixed rows (one band per fixed row above every movable column),
// the vertical header the fixed columns (side by side left of every movable row). They stay in
// place while the movable cells scroll, as fixed cells do.
#include <QHeaderView>

namespace tembrel {

class FlexGrid;

class FlexGridHeader final : public QHeaderView {
    Q_OBJECT
public:
    FlexGridHeader(Qt::Orientation orientation, FlexGrid* grid);
    QSize sizeHint() const override;

    // Paints fixed cell (row, col) into rect; used by both headers and the corner.
    static void PaintFixedCell(QPainter* painter, const FlexGrid& grid, const QRect& rect, int row, int col);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    FlexGrid* grid_;
};

}  // namespace tembrel
