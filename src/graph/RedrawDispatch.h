#pragma once
// The redraw of graph windows by the graph's type keyword. A graph is drawn only while its slot
// is in use and its RedrawEnabled is on; each redraw shows at most one error message.
#include <string_view>

#include "graph/DiagramProcedures.h"

namespace tembrel {

// The full redraw registered for a type keyword (any case), or nullptr when the type has none or
// nobody registered it.
const RedrawProcedure* FullRedrawOf(std::string_view diagramType);

// Clears the graph's window and draws the graph again with its diagram's full redraw.
void RefreshWindow(int id);
// Draws only the graph's data series over the picture after the selection changed; flag goes
// to the point drawing (1: the selected points only). Once such redraws have doubled the
// picture since the last full redraw, a full redraw runs instead.
void RefreshPoints(int id, int flag);
// RefreshWindow, and RefreshPoints with flag 1, for every slot.
void RefreshAllWindows();
void RefreshAllPoints();

}  // namespace tembrel
