#pragma once
// Centring windows on the screen and over the main window.
class QWidget;

namespace tembrel {

// Centres the window on the screen it is on (its available area).
void CenterForm(QWidget& window);
// Centres the window over the main window, kept inside the screen; a minimised window stays.
void CenterMDIForm(QWidget& mainWindow, QWidget& window);

}  // namespace tembrel
