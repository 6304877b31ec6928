#pragma once
// Paints the movable cells of a FlexGrid: the cell's colours, its text clipped to the cell and
// aligned as its column says (a number too wide for its cell as "###", the number in the cell's
// tooltip: a number cut at the edge would read as another number), the selection (the current
// cell too) in the selection colours (CellColours.h); the current cell adds a focus frame. Drawn
// directly rather than through the style's item layout, which is several times slower and makes
// paging through a large grid stutter.
#include <QStyledItemDelegate>

class QPainter;

namespace tembrel {

class FlexGridModel;

class FlexGridDelegate final : public QStyledItemDelegate {
public:
    FlexGridDelegate(const FlexGridModel& model, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    const FlexGridModel& model_;
};

// The text of a cell inside its box, a few pixels in from the sides; "###" for a number (a "<" or
// ">" before it allowed) that does not fit. Other texts are cut at the edge.
void DrawCellText(QPainter& painter, const QRect& cell, Qt::Alignment alignment, const QString& text);
// Whether DrawCellText shows "###" for the text in the cell, in the font of metrics.
bool NumberCutInCell(const QFontMetrics& metrics, const QRect& cell, const QString& text);

}  // namespace tembrel
