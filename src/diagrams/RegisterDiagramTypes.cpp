#include "diagrams/RegisterDiagramTypes.h"

#include "diagrams/DurovDiagram.h"
#include "diagrams/GlyphFillers.h"
#include "diagrams/HistogramDiagram.h"
#include "diagrams/PiperDiagram.h"
#include "diagrams/PointComputation.h"
#include "diagrams/ScatterDiagram.h"
#include "diagrams/TernaryDiagram.h"
#include "graph/DiagramProcedures.h"

namespace tembrel {

void RegisterDiagramTypes() {
    DiagramProcedures& d = Diagrams();
    d.FillXYData = FillXYData;
    d.GlyphFill["FillPieXY"] = FillPieXY;
    d.GlyphFill["FillRadialXY"] = FillRadialXY;
    d.GlyphFill["FillStiffXY"] = FillStiffXY;
    d.Refresh["Refresh_Piper"] = Refresh_Piper;
    d.Refresh["Refresh_Durov"] = Refresh_Durov;
    // Also the geothermometer triangles THERMOMETER2 and THERMOMETER3.
    d.Refresh["Refresh_Ternary"] = Refresh_Ternary;
    // Also LL and THERMOMETER1.
    d.Refresh["Refresh_Scatter"] = Refresh_Scatter;
    d.Refresh["Refresh_Histo"] = Refresh_Histo;
    d.PlotHistoBars = PlotHistoBars;
}

}  // namespace tembrel
