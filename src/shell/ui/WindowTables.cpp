#include "shell/ui/WindowTables.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cmath>

namespace tembrel {
namespace {

// Tiles the windows in a grid filling the area: "wide" windows are stacked in columns of
// rows (horizontal tiling), tall windows stand side by side in rows of columns (vertical).
void tile(QMdiArea& area, const QList<QMdiSubWindow*>& windows, bool wide) {
    int n = static_cast<int>(windows.size());
    if (n == 0) return;
    int lines = std::max(1, static_cast<int>(std::floor(std::sqrt(n))));  // columns when wide, rows when tall
    QRect space = area.viewport()->rect();
    int placed = 0;
    for (int line = 0; line < lines; ++line) {
        int inLine = (n - placed) / (lines - line);
        for (int k = 0; k < inLine; ++k) {
            QRect cell = wide ? QRect(space.width() * line / lines, space.height() * k / inLine, space.width() / lines,
                                      space.height() / inLine)
                              : QRect(space.width() * k / inLine, space.height() * line / lines, space.width() / inLine,
                                      space.height() / lines);
            QMdiSubWindow* window = windows[placed++];
            window->showNormal();
            window->setGeometry(cell);
        }
    }
}

void lineUpMinimised(QMdiArea& area, const QList<QMdiSubWindow*>& windows) {
    int x = 0, bottom = area.viewport()->height();
    for (QMdiSubWindow* window : windows) {
        if (!window->isMinimized()) continue;
        window->move(x, bottom - window->height());
        x += window->width();
    }
}

}  // namespace

ShellWindows& shellWindows() {
    static ShellWindows windows;
    return windows;
}

bool IsFormLoaded(const QWidget* form) {
    if (!form) return false;
    const QWidgetList all = QApplication::allWidgets();
    return std::find(all.begin(), all.end(), form) != all.end();
}

bool ArrangeChildWindows(QMdiArea& area, int n) {
    QList<QMdiSubWindow*> shown;
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::CreationOrder))
        if (window->isVisible() && (n == 4 || !window->isMinimized())) shown << window;
    switch (n) {
    case 1: tile(area, shown, true); return true;
    case 2: tile(area, shown, false); return true;
    case 3: area.cascadeSubWindows(); return true;
    case 4: lineUpMinimised(area, shown); return true;
    default: return false;
    }
}

}  // namespace tembrel
