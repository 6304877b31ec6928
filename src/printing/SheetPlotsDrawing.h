#pragma once
// The plots of a sheet on the page: each graph drawn by its diagram's own full redraw on
// "PREVIEW", at the plot's place, with the graph's axes lent for the drawing and given back.
#include "printing/Sheet.h"

namespace tembrel {

// Draws every plot on the open page, in list order, selected plots red. Each graph gets the
// plot's place in twips in both axes, and afterwards its own axes back and its coordinates marked
// stale, so that its window computes them again. A graph of a type without a registered redraw is
// not drawn. The plots walked are those the sheet held when the pass began; a graph that is gone
// before its turn, or goes during its own redraw, is skipped, its axes left alone; the caller
// drops it from the sheet after the pass.
void DrawPreview(const Sheet& sheet);

}  // namespace tembrel
