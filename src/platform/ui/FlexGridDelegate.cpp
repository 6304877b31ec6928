#include "platform/ui/FlexGridDelegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "base/NumberText.h"

#include "platform/ui/CellColours.h"
#include "platform/ui/FlexGridModel.h"
#include "platform/ui/QtText.h"
#include "platform/ui/VbColor.h"

namespace tembrel {

FlexGridDelegate::FlexGridDelegate(const FlexGridModel& model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model) {}

namespace {

QRect textRoom(const QRect& cell) { return cell.adjusted(3, 0, -3, 0); }

// A number as a cell shows one: a qualifier sign allowed before it, the decimal point a point or
// the system's comma.
bool isNumberText(const QString& text) {
    QString number = text.trimmed();
    if (number.startsWith('<') || number.startsWith('>')) number.remove(0, 1);
    number.replace(',', '.');
    return ParseNumber(number.toStdString()).has_value();
}

}  // namespace

bool NumberCutInCell(const QFontMetrics& metrics, const QRect& cell, const QString& text) {
    return metrics.horizontalAdvance(text) > textRoom(cell).width() && isNumberText(text);
}

void DrawCellText(QPainter& painter, const QRect& cell, Qt::Alignment alignment, const QString& text) {
    const bool cut = NumberCutInCell(painter.fontMetrics(), cell, text);
    painter.drawText(textRoom(cell), static_cast<int>(alignment), cut ? QStringLiteral("###") : text);
}

void FlexGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    int row = model_.GridRow(index), col = model_.GridCol(index);
    auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    bool current = view && view->currentIndex() == index;
    auto back = model_.CellBackColor(row, col), fore = model_.CellForeColor(row, col);
    CellColours colours = CellColoursFor(option.palette, option.state & QStyle::State_Selected,
                                         back ? std::optional(FromVbColor(*back)) : std::nullopt,
                                         fore ? std::optional(FromVbColor(*fore)) : std::nullopt);
    if (colours.Back) painter->fillRect(option.rect, *colours.Back);

    const std::string text = model_.Text(row, col);
    if (!text.empty()) {
        painter->setPen(colours.Text);
        painter->setFont(option.font);
        DrawCellText(*painter, option.rect, model_.QtAlignment(col, text), ToQt(text));
    }
    if (current && (option.state & QStyle::State_HasFocus)) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = option.rect.adjusted(1, 1, -1, -1);
        focus.backgroundColor = colours.Back.value_or(option.palette.color(QPalette::Base));
        option.widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
    }
}

bool FlexGridDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) {
    if (event->type() == QEvent::ToolTip && index.isValid()) {
        const QString text = ToQt(model_.Text(model_.GridRow(index), model_.GridCol(index)));
        if (NumberCutInCell(QFontMetrics(option.font), option.rect, text)) {
            QToolTip::showText(event->globalPos(), text, view, option.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

}  // namespace tembrel
