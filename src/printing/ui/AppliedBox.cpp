/*
 * Turns the key and focus events of a line edit into four callbacks by filtering them before the
 * box sees them. Tab confirms and then moves the focus, so a flag set at the key press lasts until
 * the focus goes and keeps that loss from being reported as leaving.
 */
#include "printing/ui/AppliedBox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace tembrel {

AppliedBox::AppliedBox(QLineEdit* box, AppliedBoxEvents events) : QObject(box), box_(box), events_(std::move(events)) {
    box_->installEventFilter(this);
    connect(box_, &QLineEdit::textEdited, this, [this](const QString& text) { events_.typed(text); });
}

bool AppliedBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_) return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        confirmedBeforeLeaving_ = false;
        events_.focused();
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            events_.confirmed();
            // Consumed, so the line edit never handles this Enter and emits no returnPressed or
            // editingFinished for it.
            return true;
        }
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            // The focus moves on after this; leaving then keeps what was applied.
            confirmedBeforeLeaving_ = true;
            events_.confirmed();
        }
        break;
    }
    case QEvent::FocusOut:
        if (!confirmedBeforeLeaving_) events_.left();
        confirmedBeforeLeaving_ = false;
        break;
    default: break;
    }
    return false;
}

}  // namespace tembrel
