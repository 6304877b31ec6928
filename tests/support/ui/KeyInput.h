#pragma once
// Keys as the keyboard sends them to a widget: a press and a release, with the character typed.
#include <QApplication>
#include <QKeyEvent>
#include <QString>

namespace tembrel::testing {

inline void PressKey(QWidget* w, Qt::Key key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

inline void TypeText(QWidget* w, const QString& text) {
    for (QChar c : text) PressKey(w, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c));
}

}  // namespace tembrel::testing
