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

// The glyph and water-type routines the shared point and legend drawing calls.
// The water-type symbol of list position i.
using PlotWaterTypeProcedure = std::function<void(std::string_view device, int position, int graph)>;
// Computes the glyph of the graph's GlyphSample into its GlyphPoints.
using FillGlyphProcedure = std::function<void(int graph)>;
// Before the glyphs of a graph's points are drawn: readies the values of every listed sample for
// its glyph filler, until the end procedure is called.
using GlyphPassProcedure = std::function<void(int graph)>;
using EndGlyphPassProcedure = std::function<void()>;
// One pie at (x, y) of radius r; the sample and legend flag are passed on as given.
using PreparePieProcedure = std::function<void(float x, float y, float r, int sample, std::string_view device, int graph,
                                               int legendFlag, int labelField, int titleFlag)>;
// One radial or Stiff glyph in the box, drawn with the state given (a copy of the graph's).
using PrepareGlyphProcedure =
    std::function<void(std::string_view device, int graph, const GraphAxis& box, const GraphState& state)>;

struct DiagramProcedures {
    // The full redraws by their names: "Refresh_Scatter", "Refresh_Piper", ...
    std::map<std::string, RedrawProcedure, std::less<>> Refresh;
    FillXYDataProcedure FillXYData;
    PlotXYProcedure PlotXY;
    PlotHistoBarsProcedure PlotHistoBars;
    DrawSchLinesProcedure DrawSchLines;
    PlotWaterTypeProcedure PlotWaterType;
    FillGlyphProcedure FillPieXY;
    FillGlyphProcedure FillRadialXY;
    FillGlyphProcedure FillStiffXY;
    GlyphPassProcedure StartGlyphPass;
    EndGlyphPassProcedure EndGlyphPass;
    PreparePieProcedure Prepare_Pie;
    PrepareGlyphProcedure Prepare_Radial;
    PrepareGlyphProcedure Prepare_Stiff;
};

// The registered procedures of the program. The engine's own PlotXY is there from the start.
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
