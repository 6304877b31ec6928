#include "chemistry/ui/ParameterDragDrop.h"

#include <QAbstractItemView>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/QtText.h"

namespace tembrel {
namespace {

// The texts are the core's own single-byte texts, one name a line.
QByteArray Encoded(const ParameterNames& names) {
    QByteArray bytes;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) bytes += '\n';
        bytes += QByteArray(names[i].data(), static_cast<qsizetype>(names[i].size()));
    }
    return bytes;
}

// Takes every drag event of a widget: the ones that carry parameter names go to the target's
// rules, all others are refused, so the widget's own drop handling never runs.
class DropFilter final : public QObject {
public:
    // Whether the names may be dropped at a position, and the drop itself.
    using Accepts = std::function<bool(const ParameterNames&, QPoint)>;
    using Drop = std::function<void(const ParameterNames&, QPoint)>;

    DropFilter(QWidget& target, Accepts accepts, Drop drop)
        : QObject(&target), accepts_(std::move(accepts)), drop_(std::move(drop)) {
        target.setAcceptDrops(true);
        target.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* move = static_cast<QDragMoveEvent*>(event);
            const ParameterNames names = DroppedParameterNames(move->mimeData());
            if (!names.empty() && accepts_(names, move->position().toPoint())) move->acceptProposedAction();
            else move->ignore();
            return true;
        }
        case QEvent::DragLeave: return true;
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const ParameterNames names = DroppedParameterNames(drop->mimeData());
            const QPoint at = drop->position().toPoint();
            if (names.empty() || !accepts_(names, at)) {
                drop->ignore();
                return true;
            }
            drop->acceptProposedAction();
            drop_(names, at);
            return true;
        }
        default: return false;
        }
    }

private:
    Accepts accepts_;
    Drop drop_;
};

// The grid cell at a position of its viewport: a movable cell, or -1, -1 beside the cells.
std::pair<int, int> CellAt(const FlexGrid& grid, QPoint at) {
    const QModelIndex index = grid.indexAt(at);
    if (!index.isValid()) return {-1, -1};
    return {grid.Model().GridRow(index), grid.Model().GridCol(index)};
}

// Character positions of a QString as positions in its single-byte text.
int BytePosition(const QString& text, int position) { return static_cast<int>(FromQt(text.left(position)).size()); }

}  // namespace

QMimeData* ParameterMimeData(const ParameterNames& names) {
    auto* data = new QMimeData;
    data->setData(ParameterMimeType, Encoded(names));
    return data;
}

ParameterNames DroppedParameterNames(const QMimeData* data) {
    ParameterNames names;
    if (!data || !data->hasFormat(ParameterMimeType)) return names;
    const QByteArray bytes = data->data(ParameterMimeType);
    if (bytes.isEmpty()) return names;
    for (const QByteArray& name : bytes.split('\n')) names.emplace_back(name.constData(), name.size());
    return names;
}

namespace {

// A text box's drop: DragParameter on its text and selection (character positions); the box's
// text after the drop and the caret's character position, or nothing when the box stays.
std::optional<std::pair<QString, int>> droppedInto(const QString& text, int start, int end,
                                                    const ParameterNames& names, int listFlag) {
    const DropTextBox target{FromQt(text), BytePosition(text, start),
                             BytePosition(text, end) - BytePosition(text, start)};
    const std::optional<DroppedText> dropped = DragParameter(target, names, listFlag);
    if (!dropped) return std::nullopt;
    const auto caret = static_cast<int>(ToQt(dropped->text.substr(0, static_cast<size_t>(dropped->caret))).size());
    return std::make_pair(ToQt(dropped->text), caret);
}

DropFilter::Accepts textBoxTakes(int listFlag) {
    return [listFlag](const ParameterNames& names, QPoint) { return DragParameter({}, names, listFlag).has_value(); };
}

}  // namespace

void AcceptParameterDrops(QLineEdit& box, int listFlag, std::function<void()> afterDrop) {
    auto drop = [&box, listFlag, afterDrop](const ParameterNames& names, QPoint) {
        const bool selected = box.hasSelectedText();
        const auto dropped = droppedInto(box.text(), selected ? box.selectionStart() : 0,
                                         selected ? box.selectionEnd() : 0, names, listFlag);
        if (!dropped) return;
        // One edit of the box, so that undo takes the drop back.
        box.selectAll();
        box.insert(dropped->first);
        box.setCursorPosition(dropped->second);
        if (afterDrop) afterDrop();
    };
    new DropFilter(box, textBoxTakes(listFlag), drop);
}

void AcceptParameterDrops(QPlainTextEdit& box, int listFlag, std::function<void()> afterDrop) {
    auto drop = [&box, listFlag, afterDrop](const ParameterNames& names, QPoint) {
        QTextCursor cursor = box.textCursor();
        const bool selected = cursor.hasSelection();
        const auto dropped = droppedInto(box.toPlainText(), selected ? cursor.selectionStart() : 0,
                                         selected ? cursor.selectionEnd() : 0, names, listFlag);
        if (!dropped) return;
        // One edit of the box, so that undo takes the drop back.
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        cursor.insertText(dropped->first);
        cursor.endEditBlock();
        cursor.setPosition(dropped->second);
        box.setTextCursor(cursor);
        if (afterDrop) afterDrop();
    };
    new DropFilter(*box.viewport(), textBoxTakes(listFlag), drop);
}

void AcceptParameterDrops(FlexGrid& grid, std::function<void()> afterDrop) {
    auto cellOf = [&grid](QPoint at) {
        auto [row, col] = CellAt(grid, at);
        return DropGridCell{row, col, grid.FixedRows(), grid.FixedCols()};
    };
    auto takes = [cellOf](const ParameterNames& names, QPoint at) { return DragToGrid(cellOf(at), names).has_value(); };
    auto drop = [&grid, cellOf, afterDrop](const ParameterNames& names, QPoint at) {
        const DropGridCell cell = cellOf(at);
        const std::optional<std::string> text = DragToGrid(cell, names);
        if (!text) return;
        grid.SetRow(cell.row);
        grid.SetCol(cell.col);
        grid.SetText(*text);
        if (afterDrop) afterDrop();
    };
    new DropFilter(*grid.viewport(), takes, drop);
}

void AcceptParameterDrops(FlexGrid& grid, GridDropHandler handler) {
    auto takes = [](const ParameterNames&, QPoint) { return true; };
    auto drop = [&grid, handler](const ParameterNames& names, QPoint at) {
        auto [row, col] = CellAt(grid, at);
        handler(names, row, col);
    };
    new DropFilter(*grid.viewport(), takes, drop);
}

void AcceptParameterDrops(QAbstractItemView& list, std::function<void(const ParameterNames&)> handler) {
    auto takes = [](const ParameterNames&, QPoint) { return true; };
    auto drop = [handler](const ParameterNames& names, QPoint) { handler(names); };
    new DropFilter(*list.viewport(), takes, drop);
}

}  // namespace tembrel
