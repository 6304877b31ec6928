#pragma once
// Which tick labels of one axis are drawn: all of them while none runs into its neighbour;
// otherwise every second one (every fourth, and so on, while that is still too close), the
// first and the last always.
#include <vector>

namespace tembrel {

// The stretch a label takes along its axis, in device twips (from < to).
struct LabelSpan {
    double from = 0;
    double to = 0;
};

// One flag a label, in the order of the spans (the order of the ticks along the axis).
std::vector<bool> ShownTickLabels(const std::vector<LabelSpan>& spans);

}  // namespace tembrel
