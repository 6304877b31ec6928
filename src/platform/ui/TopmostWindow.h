#pragma once
// Windows kept on top: the floating parameter list, the unit calculator and the like stay above
// the program's other windows while the user works in those. Such a window is a window of its
// own owned by the main window with the stay-on-top hint; where the window system ignores the
// hint, it still stays above the main window that owns it.
#include <Qt>

class QWidget;

namespace tembrel {

// The program's main window (its top-level QMainWindow); nullptr while there is none.
QWidget* ProgramMainWindow();

// The flags of a window of the given kind (Qt::Tool, Qt::Dialog) kept on top, without minimise
// and maximise buttons; give them with the main window as parent.
Qt::WindowFlags TopmostWindowFlags(Qt::WindowType kind);

// A dialog whose owner is kept on top is kept on top too: a window manager may otherwise put it
// under its owner, out of reach. Call before showing it.
void KeepAboveOwner(QWidget& dialog);

}  // namespace tembrel
