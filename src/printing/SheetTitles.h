#pragma once
// The free titles of a sheet without a page template: the first and second title near the top of
// the printable area, the footer one line below it, in the bottom margin; each at the left, the
// right or the middle of the printable width by its alignment.
#include "printing/Sheet.h"

namespace tembrel {

// Draws the titles on the open page, black, and sets the page border as the sheet shows it.
// A step that fails is left out and the next title drawn.
void PlotTitles(const Sheet& sheet, bool showBorder);

}  // namespace tembrel
