#pragma once
// The database dialogs open inside operations that show the busy pointer (opening, converting,
// creating); a dialog must still be answerable with the mouse.
#include <QDialog>
#include <QGuiApplication>

namespace tembrel {

inline int ExecModal(QDialog& dialog) {
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    int result = dialog.exec();
    QGuiApplication::restoreOverrideCursor();
    return result;
}

}  // namespace tembrel
