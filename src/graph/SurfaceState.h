#pragma once
// What a drawing surface (a graph window's picture, the page) keeps between drawing calls.
#include "graph/DisplayList.h"

namespace tembrel {

struct SurfaceState {
    float currentX = 0;
    float currentY = 0;
    Colour foreColor = kBlack;
    Colour fillColor = kBlack;
    int fillStyle = 0;     // in the surface's own numbering
    float drawWidth = 1;   // in the surface's own unit
    int drawStyle = 0;
    FontSpec font{"ARIAL", 8, false, false};
};

}  // namespace tembrel
