/*
 * Finds out which kind of text control it was given and calls that control's own cut, copy or
 * paste. A false result from apply or applyTo travels back to EditClipboard, which beeps.
 */
#include "platform/ui/EditClipboard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "platform/UserInterface.h"

namespace tembrel {
namespace {

template <typename Control>
bool apply(Control& control, int operation, bool readOnly) {
    // Copying changes nothing, so it is the one operation a read-only control accepts. True means
    // the call was made: copying without a selection does not beep.
    if (operation != clipCopy && readOnly) return false;
    switch (operation) {
    case clipCut: control.cut(); return true;
    case clipCopy: control.copy(); return true;
    case clipPaste: control.paste(); return true;
    default: return false;
    }
}

bool applyTo(QWidget& control, int operation) {
    if (auto* combo = qobject_cast<QComboBox*>(&control)) {
        // A combo box that is not editable has no line edit.
        if (!combo->lineEdit()) return false;
        return apply(*combo->lineEdit(), operation, combo->lineEdit()->isReadOnly());
    }
    if (auto* line = qobject_cast<QLineEdit*>(&control)) return apply(*line, operation, line->isReadOnly());
    if (auto* text = qobject_cast<QTextEdit*>(&control)) return apply(*text, operation, text->isReadOnly());
    if (auto* plain = qobject_cast<QPlainTextEdit*>(&control)) return apply(*plain, operation, plain->isReadOnly());
    return false;
}

}  // namespace

void EditClipboard(int operation, QWidget& control) {
    if (!applyTo(control, operation)) ui().Beep();
}

}  // namespace tembrel
