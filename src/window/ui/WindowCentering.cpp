#include "window/ui/WindowCentering.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "window/WindowPlacement.h"

namespace tembrel {
namespace {

WindowBox boxOf(const QRect& rect) {
    return {double(rect.x()), double(rect.y()), double(rect.width()), double(rect.height())};
}

WindowBox screenOf(const QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? boxOf(screen->availableGeometry()) : WindowBox{0, 0, 1024, 768};
}

// The outer frame of a window in screen coordinates; a child widget counts in its parent's.
QRect frameOf(const QWidget& window) {
    if (window.isWindow()) return window.frameGeometry();
    return QRect(window.parentWidget()->mapToGlobal(window.pos()), window.size());
}

void moveFrameTo(QWidget& window, WindowOrigin origin) {
    QPoint target(static_cast<int>(origin.Left), static_cast<int>(origin.Top));
    window.move(window.isWindow() ? target : window.parentWidget()->mapFromGlobal(target));
}

}  // namespace

void CenterForm(QWidget& window) { moveFrameTo(window, CenterForm(boxOf(frameOf(window)), screenOf(window))); }

QMdiSubWindow* AddFixedDialog(QMdiArea& area, QWidget& dialog) {
    QMdiSubWindow* sub = area.addSubWindow(
        &dialog, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->adjustSize();
    sub->setFixedSize(sub->size());
    const QRect space = area.viewport()->rect();
    sub->move(std::max(0, (space.width() - sub->width()) / 2), std::max(0, (space.height() - sub->height()) / 2));
    return sub;
}

void CenterMDIForm(QWidget& mainWindow, QWidget& window) {
    auto origin =
        CenterMDIForm(boxOf(frameOf(mainWindow)), boxOf(frameOf(window)), screenOf(mainWindow), window.isMinimized());
    if (origin) moveFrameTo(window, *origin);
}

}  // namespace tembrel
