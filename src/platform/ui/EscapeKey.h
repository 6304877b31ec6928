#pragma once
// Escape in a dialog does what its Cancel (or Close) button does. The key reaches the dialog only
// when the control with the focus has no use for it: an open cell editor or a dropped-down list
// still takes it for itself.
class QAbstractButton;
class QWidget;

namespace tembrel {

// Escape anywhere inside form clicks button (while it is enabled).
void EscapeClicks(QWidget& form, QAbstractButton& button);

}  // namespace tembrel
