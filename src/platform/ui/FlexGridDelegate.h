#pragma once
// Paints the movable cells of a FlexGrid: the cell's colours, its text clipped to the cell and
// aligned as its column says, the selection (the current cell too) in the selection colours; the
// current cell adds a focus frame. Drawn directly rather than through the style's item
// layout, which is several times slower and makes paging through a large grid stutter.
#include <QStyledItemDelegate>

class QPainter;

namespace tembrel {

class FlexGridModel;

class FlexGridDelegate final : public QStyledItemDelegate {
public:
    FlexGridDelegate(const FlexGridModel& model, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const FlexGridModel& model_;
};

// The text of a cell inside its box, a few pixels in from the sides.
void DrawCellText(QPainter& painter, const QRect& cell, Qt::Alignment alignment, const QString& text);

}  // namespace tembrel
