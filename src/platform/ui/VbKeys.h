#pragma once
// Key events in the terms the windows' key handlers use: a key code for every key pressed
// (13 Enter, 27 Esc, 9 Tab, 38 Up, 40 Down, 46 Delete, 65-90 letters, 112 F1 ...), a shift
// state (1 Shift, 2 Ctrl, 4 Alt), and a character code for keys that type a character (the
// Windows-1252 byte; 13 for Enter, 27 for Esc, 8 for Backspace, 9 for Tab).
class QKeyEvent;

namespace tembrel {

namespace vbkey {
inline constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Escape = 27, Space = 32,
                     PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40,
                     Insert = 45, Delete = 46, F1 = 112;
}

int VbKeyCode(const QKeyEvent& event);
int VbShift(const QKeyEvent& event);
// 0 when the key types no character.
int VbKeyAscii(const QKeyEvent& event);

}  // namespace tembrel
