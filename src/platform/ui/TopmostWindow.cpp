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

void KeepAboveOwner(QWidget& dialog) {
    const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    if (owner && owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

}  // namespace tembrel
