#include "platform/ui/TopmostWindow.h"

#include <QApplication>
#include <QMainWindow>

namespace tembrel {

QWidget* ProgramMainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w)) return w;
    return nullptr;
}

Qt::WindowFlags TopmostWindowFlags(Qt::WindowType kind) {
    return kind | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

}  // namespace tembrel
