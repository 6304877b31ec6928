#include "diagrams/RegisterDiagramTypes.h"

#include "diagrams/GlyphFillers.h"
#include "diagrams/PointComputation.h"
#include "graph/DiagramProcedures.h"

namespace tembrel {

void RegisterDiagramTypes() {
    DiagramProcedures& d = Diagrams();
    d.FillXYData = FillXYData;
    d.GlyphFill["FillPieXY"] = FillPieXY;
    d.GlyphFill["FillRadialXY"] = FillRadialXY;
    d.GlyphFill["FillStiffXY"] = FillStiffXY;
}

}  // namespace tembrel
