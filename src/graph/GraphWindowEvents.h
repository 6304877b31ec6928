#pragma once
// What a graph window does when the user resizes it, leaves it or presses a mouse button in it,
// decided without a screen; the Qt window only passes the events on. Positions are twips of the
// window's drawing area, y downwards.
#include "graph/SampleIdentification.h"

namespace tembrel {

// The window's new size is already what GraphWindow::Geometry reports. The picture takes the
// size at once (a dialog setting the graph up reads it). A minimised window is not drawn until
// it is restored; while an option dialog sets the graph up ("NEW", "PIPER", "DUROV") the window
// is not redrawn; otherwise it is drawn anew at its size.
void GraphWindowResized(int id, bool minimised);

// The child windows were arranged, with the mode word "NEW" meanwhile so that no window redrew
// at each of its resizes: a window not minimised is drawn anew at its size, once.
void GraphWindowArranged(int id, bool minimised);

// The window lost the focus: it becomes the graph a click in the record list redraws under the
// identify mode "Selected Graph".
void GraphWindowLostFocus(int id);

// A mouse button went down at (x, y): the right button asks for a dialog (the window runs it),
// any other identifies a sample. A failure shows "Error in function frmGraphScrType_Mousedown: "
// and changes nothing more. The window then takes the focus and the mode word is emptied.
struct MouseDown {
    RightClick command = RightClick::Nothing;
    Identification identified;
};
MouseDown GraphWindowMouseDown(int id, bool rightButton, bool modifierHeld, float x, float y);

}  // namespace tembrel
