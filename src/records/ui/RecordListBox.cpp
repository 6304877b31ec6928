/*
 * Sets up the list's look and selection and turns its keys and right-button gestures into signals.
 * Keys it has no signal for go on to QListView, which handles movement and selection.
 */
#include "records/ui/RecordListBox.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tembrel {

QFont RecordListFont(bool bold) {
    QFont font("Courier New");
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

RecordListBox::RecordListBox(QWidget* parent) : QListView(parent) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFont(RecordListFont());
    QPalette cyan = palette();
    cyan.setColor(QPalette::Base, QColor(0, 255, 255));
    setPalette(cyan);
}

void RecordListBox::keyPressEvent(QKeyEvent* event) {
    // Shift is left out on purpose, so capital letters count as letters while shortcuts such as
    // Ctrl+A still reach the list.
    const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const QString text = event->text();
    if (event->key() == Qt::Key_Delete) {
        emit deletePressed();
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit enterPressed();
    } else if (text.size() == 1 && text[0].unicode() < 128 && text[0].isLetter() && !(event->modifiers() & commands)) {
        // Letters handled here do not reach QListView, whose own keyboard search would move the
        // current line. The limit of 128 keeps the conversion to char exact.
        emit letterPressed(text[0].toLatin1());
    } else {
        QListView::keyPressEvent(event);
        // Returns before the accept below, so the base class decides whether the key goes on to
        // the parent.
        return;
    }
    event->accept();
}

void RecordListBox::mousePressEvent(QMouseEvent* event) {
    // The popup works on the selection as it stands.
    if (event->button() == Qt::RightButton) {
        // QListView would change the selection on this press; the popup itself comes from the
        // separate context menu event.
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}

void RecordListBox::contextMenuEvent(QContextMenuEvent* event) {
    emit popupRequested(event->globalPos());
    event->accept();
}

}  // namespace tembrel
