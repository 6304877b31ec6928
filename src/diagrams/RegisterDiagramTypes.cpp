#include "diagrams/RegisterDiagramTypes.h"

#include "diagrams/DurovDiagram.h"
#include "diagrams/GlyphFillers.h"
#include "diagrams/GlyphValues.h"
#include "diagrams/HistogramDiagram.h"
#include "diagrams/MapDiagram.h"
#include "diagrams/PieDiagram.h"
#include "diagrams/PiperDiagram.h"
#include "diagrams/PointComputation.h"
#include "diagrams/RadialDiagram.h"
#include "diagrams/ScatterDiagram.h"
#include "diagrams/SchoellerDiagram.h"
#include "diagrams/StiffDiagram.h"
#include "diagrams/TernaryDiagram.h"
#include "diagrams/TimeSeriesDiagram.h"
#include "diagrams/WaterTypeSymbols.h"
#include "graph/DiagramProcedures.h"

namespace tembrel {

void RegisterDiagramTypes() {
    DiagramProcedures& d = Diagrams();
    d.FillXYData = FillXYData;
    d.Refresh["Refresh_Piper"] = Refresh_Piper;
    d.Refresh["Refresh_Durov"] = Refresh_Durov;
    // Also the geothermometer triangles THERMOMETER2 and THERMOMETER3.
    d.Refresh["Refresh_Ternary"] = Refresh_Ternary;
    // Also LL and THERMOMETER1.
    d.Refresh["Refresh_Scatter"] = Refresh_Scatter;
    d.Refresh["Refresh_LL"] = Refresh_LL;
    d.Refresh["Refresh_Histo"] = Refresh_Histo;
    d.Refresh["Refresh_Map"] = Refresh_Map;
    d.PlotHistoBars = PlotHistoBars;
    d.Refresh["Refresh_Schoeller"] = Refresh_Schoeller;
    d.DrawSchLines = DrawSchLines;
    // A refused time series frees its own slot; the dispatch looks at the slot again afterwards.
    d.Refresh["Refresh_TimeSerie"] = [](std::string_view device, int graph) { Refresh_TimeSerie(device, graph); };
    // The one-sample glyph diagrams, and the glyphs and water-type symbols the point drawing and
    // the legend draw at points of other graphs.
    d.Refresh["Refresh_Pie"] = Refresh_Pie;
    d.Refresh["Refresh_Radial"] = Refresh_Radial;
    d.Refresh["Refresh_Stiff"] = Refresh_Stiff;
    d.FillPieXY = FillPieXY;
    d.FillRadialXY = FillRadialXY;
    d.FillStiffXY = FillStiffXY;
    d.StartGlyphPass = StartMapGlyphs;
    d.EndGlyphPass = EndGlyphPass;
    d.Prepare_Pie = Prepare_Pie;
    d.Prepare_Radial = Prepare_Radial;
    d.Prepare_Stiff = Prepare_Stiff;
    d.PlotWaterType = PlotWaterType;
}

}  // namespace tembrel
