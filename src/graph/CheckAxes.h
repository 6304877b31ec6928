#pragma once
// The check of the axis limits typed into an option dialog.
#include <string_view>

namespace tembrel {

// True when each pair is acceptable: one of its two texts holds "Auto" (in that case), or the
// number the end text begins with is larger than the start's (a text that begins with no number
// reads 0). Otherwise the warning "Axes start >= Axes end" and false. Dialogs with Y limits only
// pass their two Y texts for both pairs.
bool CheckAxes(std::string_view xStart, std::string_view xEnd, std::string_view yStart, std::string_view yEnd);

}  // namespace tembrel
