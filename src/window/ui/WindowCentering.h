#pragma once
// Centring windows on the screen and over the main window.
class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace tembrel {

// Centres the window on the screen it is on (its available area).
void CenterForm(QWidget& window);
// Centres the window over the main window, kept inside the screen; a minimised window stays.
void CenterMDIForm(QWidget& mainWindow, QWidget& window);

// Puts a dialog into the main window's area as a child window of fixed size, with a title and a
// close button only, deleted when closed, centred in the area.
QMdiSubWindow* AddFixedDialog(QMdiArea& area, QWidget& dialog);

}  // namespace tembrel
