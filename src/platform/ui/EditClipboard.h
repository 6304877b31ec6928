#pragma once
// Cut, Copy and Paste of a text control's selection through the clipboard, for the Edit menus
// and toolbar buttons of text windows and the calculator.
class QWidget;

namespace tembrel {

enum ClipboardOperation : int { clipCut = 0, clipCopy = 1, clipPaste = 2 };

// Works on a QLineEdit, a QTextEdit, a QPlainTextEdit or an editable QComboBox; anything else,
// or a change asked of a read-only control, only beeps.
void EditClipboard(int operation, QWidget& control);

}  // namespace tembrel
