#pragma once
// What a drawing surface (a graph window's picture, the page) keeps between drawing calls.
#include "graph/DisplayList.h"

namespace tembrel {

struct SurfaceState {
    float currentX = 0;
    float currentY = 0;
    Colour foreColor = kBlack;
    Colour fillColor = kBlack;
    int fillStyle = 0;    // in the surface's own numbering
    float drawWidth = 1;  // in the surface's own unit
    int drawStyle = 0;
    FontSpec font{"ARIAL", 8, false, false};

    // The state the next primitive is drawn in; the surface gives its fill style and pen width
    // in the display list's terms, and the list the index of the font.
    DrawState Snapshot(FillPattern fill, float penWidth, DisplayList& list) const {
        return DrawState{.foreColor = foreColor,
                         .fillColor = fillColor,
                         .fill = fill,
                         .penWidth = penWidth,
                         .lineStyle = drawStyle,
                         .font = list.FontIndex(font)};
    }
};

}  // namespace tembrel
