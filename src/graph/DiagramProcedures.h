#pragma once
// The drawing procedures of the diagram types, as the graph engine calls them. The diagrams
// register them when the program starts; the engine never links to the diagrams. A procedure
// that nobody registered is not called: its graphs compute and draw nothing.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "graph/GraphTables.h"

namespace tembrel {

// A diagram's full redraw on a device ("SCREEN" or "PREVIEW"): Refresh_Scatter and its siblings.
using RedrawProcedure = std::function<void(std::string_view device, int graph)>;
// Computes the plot data of one graph into the point tables.
using FillXYDataProcedure = std::function<void(int graph)>;
// Draws the points of a point table; which: 0 all, 1 the selected only, 2 all and then the
// selected (it may change it).
using PlotXYProcedure =
    std::function<void(std::string_view device, PerGraph<PlotPoint>& points, int graph, int& which)>;
// Draws the histogram's bars from its classes, and on the screen a mark at every selected value.
using PlotHistoBarsProcedure = std::function<void(std::string_view device, PerGraph<PlotPoint>& classes, int graph,
                                                  std::vector<double>& values)>;
// Draws the Schoeller lines of the samples.
using DrawSchLinesProcedure =
    std::function<void(std::string_view device, int graph, PerGraph<PlotPoint>& glyphs, int which)>;

struct DiagramProcedures {
    // The full redraws by their names: "Refresh_Scatter", "Refresh_Piper", ...
    std::map<std::string, RedrawProcedure, std::less<>> Refresh;
    FillXYDataProcedure FillXYData;
    // The glyph fillers by their names ("FillPieXY", "FillRadialXY", "FillStiffXY"): each computes
    // the glyph of its graph's GlyphSample, as a map does before every glyph it draws.
    std::map<std::string, FillXYDataProcedure, std::less<>> GlyphFill;
    PlotXYProcedure PlotXY;
    PlotHistoBarsProcedure PlotHistoBars;
    DrawSchLinesProcedure DrawSchLines;
};

// The registered procedures of the program.
DiagramProcedures& Diagrams();

// Starts with no procedure registered and puts back what was registered before when it ends;
// for tests.
class DiagramProceduresScope {
public:
    DiagramProceduresScope();
    ~DiagramProceduresScope();
    DiagramProceduresScope(const DiagramProceduresScope&) = delete;
    DiagramProceduresScope& operator=(const DiagramProceduresScope&) = delete;

private:
    DiagramProcedures previous_;
};

}  // namespace tembrel
