#include "platform/ui/VbKeys.h"

#include <QKeyEvent>

#include "base/TextCodec.h"

namespace tembrel {

int VbKeyCode(const QKeyEvent& event) {
    int key = event.key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return vbkey::F1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return vbkey::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vbkey::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbkey::Return;
    case Qt::Key_Shift: return vbkey::Shift;
    case Qt::Key_Control: return vbkey::Control;
    case Qt::Key_Alt: return vbkey::Menu;
    case Qt::Key_Escape: return vbkey::Escape;
    case Qt::Key_Space: return vbkey::Space;
    case Qt::Key_PageUp: return vbkey::PageUp;
    case Qt::Key_PageDown: return vbkey::PageDown;
    case Qt::Key_End: return vbkey::End;
    case Qt::Key_Home: return vbkey::Home;
    case Qt::Key_Left: return vbkey::Left;
    case Qt::Key_Up: return vbkey::Up;
    case Qt::Key_Right: return vbkey::Right;
    case Qt::Key_Down: return vbkey::Down;
    case Qt::Key_Insert: return vbkey::Insert;
    case Qt::Key_Delete: return vbkey::Delete;
    default: return 0;
    }
}

int VbShift(const QKeyEvent& event) {
    Qt::KeyboardModifiers m = event.modifiers();
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

int VbKeyAscii(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbkey::Return;
    case Qt::Key_Escape: return vbkey::Escape;
    case Qt::Key_Backspace: return vbkey::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vbkey::Tab;
    default: break;
    }
    QString text = event.text();
    if (text.isEmpty()) return 0;
    char32_t code = text.toUcs4().value(0);
    int byte = UnicodeToCp1252(code);
    return byte < 0 ? '?' : byte;
}

}  // namespace tembrel
