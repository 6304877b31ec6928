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

// Moves the window, and shrinks it where it must, so that its frame lies inside the space it has:
// the main window's area for a child window of it, else the available area of its screen.
void KeepInsideSpace(QWidget& window);

// Puts a dialog into the main window's area as a child window of fixed size, with a title and a
// close button only, deleted when closed, centred in the area and kept inside it.
QMdiSubWindow* AddFixedDialog(QMdiArea& area, QWidget& dialog);
// Shows such a dialog as the active child window at its own size: a maximised child window stays
// maximised under it rather than handing its state over. Centred over the main window when
// centre is set.
void ShowFixedDialog(QMdiSubWindow& dialog, bool centre);

}  // namespace tembrel
