#pragma once
// A legend placed on the page: free-standing at its own corner, with an optional white frame and
// shadow, up to two title lines in their own font, and the key of how its graph draws its
// samples. Its sizes and places are the page's own, not those of the graph window's legend.
#include <optional>

#include "printing/Sheet.h"

namespace tembrel {

// Draws the legend on the open page. plotLength: the X length (cm) of the first plot on the sheet
// that shows the legend's graph; without one a pie diagram's legend has no inner-circle scale.
// Failing steps show "Error in Sub PlotLegend: ..." and the next step runs. Afterwards the
// graph's legend font and the page's drawing state are as before; a pie-glyph key leaves equal
// sectors in the graph's glyph points until the graph computes them again.
void PlotSheetLegend(const SheetLegend& legend, std::optional<float> plotLength);

}  // namespace tembrel
