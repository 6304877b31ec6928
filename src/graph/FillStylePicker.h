#pragma once
// The fill-pattern picker's rules without a window: eight boxes in two rows of four, each
// filled with its pattern (0 solid white, 1 plain, 2 to 7 the hatches), the dotted mark round the
// box clicked, and the choice the callers read after the picker closed.
#include "graph/DisplayList.h"

namespace tembrel {

struct FillStyleChoice {
    int SelStyle = 0;        // 0 .. 7, the fill-style numbering of the drawing layer
    bool OKPressed = false;  // closed with OK
};
// The picker's choice; it lasts for the run, so OK without a click gives the last pattern chosen.
FillStyleChoice& FillStylePicker();

// The picture's size in twips.
inline constexpr float FillSheetWidth = 4 * 900 + 5 * 150;
inline constexpr float FillSheetHeight = 2 * 600 + 3 * 150;

// The box under (x, y), twips from the picture's top-left corner; -1 beside every box.
int FillBoxAt(float x, float y);
// The eight boxes, and the dotted mark 10 twips outside the edges of box marked (none for -1).
DisplayList FillStyleSheet(int marked);

// A click on (x, y): the box there becomes the choice; false beside every box.
bool ClickFillBox(float x, float y);

}  // namespace tembrel
