/*
 * Places windows by turning their Qt geometry into the plain boxes of window/WindowPlacement.h,
 * letting the functions there compute an origin, and moving the frame to it. Those boxes are in
 * screen coordinates, also for child windows, so frameOf and moveFrameTo translate between a
 * parent's coordinates and the screen's. KeepInsideSpace works directly in the coordinates of the
 * space it is given and is the last step of ShowFixedDialog, because centring over the main window
 * can push a dialog out of the area.
 */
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

// The reverse of frameOf: origin is in screen coordinates and is mapped back to the parent's for a
// child widget. Fractions are cut off, so 100.5 becomes 100.
void moveFrameTo(QWidget& window, WindowOrigin origin) {
    QPoint target(static_cast<int>(origin.Left), static_cast<int>(origin.Top));
    window.move(window.isWindow() ? target : window.parentWidget()->mapFromGlobal(target));
}

}  // namespace

void KeepInsideSpace(QWidget& window) {
    auto* sub = qobject_cast<QMdiSubWindow*>(window.isWindow() ? nullptr : window.parentWidget());
    // The caller may pass the content widget of a sub-window or, as ShowFixedDialog does, the
    // sub-window itself.
    if (!sub && !window.isWindow()) sub = qobject_cast<QMdiSubWindow*>(&window);
    QWidget& frame = sub ? static_cast<QWidget&>(*sub) : *window.window();
    QRect space;
    // An area not shown yet has no size of its own to go by.
    if (sub && (!sub->mdiArea() || !sub->mdiArea()->isVisible())) return;
    if (sub) space = sub->mdiArea()->viewport()->rect();
    else if (QScreen* screen = frame.screen() ? frame.screen() : QGuiApplication::primaryScreen())
        space = screen->availableGeometry();
    if (space.isEmpty() || frame.isMaximized() || frame.isMinimized()) return;
    // A top-level window's frame adds the window system's border and title to its size.
    const QRect outer = sub ? frame.geometry() : frame.frameGeometry();
    // Zero for a sub-window, whose geometry already includes its title and border.
    const QSize border = outer.size() - frame.size();
    const QSize size = frame.size().boundedTo(space.size() - border);
    // The minimum size wins over the space, so a frame can stay larger than the space.
    if (size != frame.size()) frame.resize(size.expandedTo(frame.minimumSize()));
    const QSize taken = frame.size() + border;
    // The last left edge that fits is right() + 1 less the width: in a space from 0 to 799, a
    // frame 300 wide at 700 moves to 500. The inner max keeps the upper bound from falling below
    // the lower, which std::clamp requires; a frame that is too wide starts at the left edge.
    const int left = std::clamp(outer.left(), space.left(), std::max(space.left(), space.right() + 1 - taken.width()));
    const int top = std::clamp(outer.top(), space.top(), std::max(space.top(), space.bottom() + 1 - taken.height()));
    if (QPoint(left, top) != outer.topLeft()) frame.move(left, top);
}

void CenterForm(QWidget& window) { moveFrameTo(window, CenterForm(boxOf(frameOf(window)), screenOf(window))); }

QMdiSubWindow* AddFixedDialog(QMdiArea& area, QWidget& dialog) {
    QMdiSubWindow* sub = area.addSubWindow(
        &dialog, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->adjustSize();
    // A hidden area has no dependable size yet, so the dialog then keeps the size it adjusted to.
    const QSize room = area.isVisible() ? area.viewport()->size() : sub->size();
    sub->setFixedSize(sub->size().boundedTo(room));
    const QRect space = area.viewport()->rect();
    sub->move(std::max(0, (space.width() - sub->width()) / 2), std::max(0, (space.height() - sub->height()) / 2));
    return sub;
}

void ShowFixedDialog(QMdiSubWindow& dialog, bool centre) {
    QMdiArea* area = dialog.mdiArea();
    if (!area) return dialog.show();
    // The option's setting is remembered here, inverted, and put back once the dialog is active.
    const bool handsOver = !area->testOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, true);
    dialog.show();
    area->setActiveSubWindow(&dialog);
    area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, !handsOver);
    dialog.raise();
    // Centred over the whole main window, a tall dialog would reach above the area's top.
    if (centre) CenterMDIForm(*area->window(), dialog);
    KeepInsideSpace(dialog);
}

void CenterMDIForm(QWidget& mainWindow, QWidget& window) {
    auto origin =
        CenterMDIForm(boxOf(frameOf(mainWindow)), boxOf(frameOf(window)), screenOf(mainWindow), window.isMinimized());
    if (origin) moveFrameTo(window, *origin);
}

}  // namespace tembrel
