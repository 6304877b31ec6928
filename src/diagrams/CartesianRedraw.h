#pragma once
// What the redraws of the x-y diagrams share: the start of every full redraw.
#include <string_view>

#include "diagrams/RedrawSteps.h"

namespace tembrel {

// RedrawEnabled on, YShift of the device, and on "SCREEN" the window cleared and the plot area
// laid out on it.
void BeginCartesianRedraw(std::string_view device, int graph, RedrawSteps& step);

}  // namespace tembrel
