/*
 * Redraws graph windows by looking up the type keyword in two tables, one naming the full redraw
 * and one giving the kind of series a selection change draws. RefreshWindow clears the recorded
 * picture, draws it anew and notes its length; RefreshPoints adds to that picture and compares its
 * growth with the noted length to decide when to go back to RefreshWindow. The drawing is done by
 * procedures registered in Diagrams(), and one that is not registered is passed over. Standard
 * exceptions end in trapped, which reports them under the name of the entry function.
 */
#include "graph/RedrawDispatch.h"

#include <algorithm>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/TextHelpers.h"
#include "graph/DiagramProcedures.h"
#include "graph/DrawingContext.h"
#include "graph/GraphTables.h"
#include "graph/GraphWindows.h"
#include "graph/HistogramValues.h"

namespace tembrel {
namespace {

constexpr std::string_view Screen = "SCREEN";

// The full redraw of each type keyword.
const std::map<std::string, std::string, std::less<>> FullRedraws = {
    {"SCATTER", "Refresh_Scatter"},      {"LL", "Refresh_Scatter"},          {"THERMOMETER1", "Refresh_Scatter"},
    {"RADIAL", "Refresh_Radial"},        {"TERNARY", "Refresh_Ternary"},     {"THERMOMETER2", "Refresh_Ternary"},
    {"THERMOMETER3", "Refresh_Ternary"}, {"PIPER", "Refresh_Piper"},         {"DUROV", "Refresh_Durov"},
    {"SCHOELLER", "Refresh_Schoeller"},  {"HISTOGRAM", "Refresh_Histo"},     {"TIME", "Refresh_TimeSerie"},
    {"MAP", "Refresh_Map"},              {"PIE", "Refresh_Pie"},             {"STIFF", "Refresh_Stiff"}};

// How a selection redraw draws each type keyword; the others draw nothing.
enum class Series { PlotPoints, TrianglePoints, Histogram, Schoeller, TimeSeries };
// RADIAL, PIE and STIFF have a full redraw but no series, so RefreshPoints leaves their windows as
// they are.
const std::map<std::string, Series, std::less<>> SeriesRedraws = {
    {"SCATTER", Series::PlotPoints},     {"LL", Series::PlotPoints},           {"TERNARY", Series::PlotPoints},
    {"THERMOMETER1", Series::PlotPoints}, {"THERMOMETER2", Series::PlotPoints}, {"THERMOMETER3", Series::PlotPoints},
    {"MAP", Series::PlotPoints},          {"PIPER", Series::TrianglePoints},    {"DUROV", Series::TrianglePoints},
    {"HISTOGRAM", Series::Histogram},     {"SCHOELLER", Series::Schoeller},     {"TIME", Series::TimeSeries}};

const GraphState& stateOf(int id) {
    const GraphTables& t = graphTables();
    if (id < 1 || id > t.SlotCount()) throw std::out_of_range("Subscript out of range");
    return t.GraphStates[static_cast<std::size_t>(id)];
}

bool drawable(const GraphState& state) { return SlotInUse(state) && state.RedrawEnabled != 0; }

const RedrawProcedure* fullRedraw(const GraphState& state) { return FullRedrawOf(state.DiagramType); }

// flag is taken by value on purpose of the call below: a point procedure that takes it by
// reference, as PlotXY does with which, can change only this copy and not the caller's flag.
void plotXY(PerGraph<PlotPoint>& points, int id, int flag) {
    if (Diagrams().PlotXY) Diagrams().PlotXY(Screen, points, id, flag);
}

void drawSeries(Series series, const GraphState& state, int id, int flag) {
    GraphTables& t = graphTables();
    DiagramProcedures& d = Diagrams();
    switch (series) {
    case Series::PlotPoints: plotXY(t.PlotPoints, id, flag); break;
    case Series::TrianglePoints: plotXY(t.TrianglePoints, id, flag); break;
    case Series::TimeSeries:
        if (state.SelectedOnly != 0) plotXY(t.PlotPoints, id, flag);
        break;
    case Series::Histogram:
        if (d.PlotHistoBars) {
            // HistogramValues is one table shared by all graphs, so it is filled for this graph
            // right before the bars are drawn from it.
            FillHistogramValues(id);
            d.PlotHistoBars(Screen, t.HistogramClasses, id, t.HistogramValues);
        }
        break;
    case Series::Schoeller:
        if (d.DrawSchLines) d.DrawSchLines(Screen, id, t.GlyphPoints, flag);
        break;
    }
}

template <class F>
void trapped(std::string_view procedure, F&& redraw) {
    // The scope is opened outside the try block, so it is still alive when the handler reports the
    // error.
    RedrawScope scope;
    try {
        redraw();
    } catch (const std::exception& e) {
        ReportDrawingError("function", procedure, e.what());
    }
}

}  // namespace

// Goes from keyword to procedure name to the registered procedure. An entry holding an empty
// function counts as not registered, so a non-null result can be called. The pointer refers into
// the Refresh table and is not a copy.
const RedrawProcedure* FullRedrawOf(std::string_view diagramType) {
    auto name = FullRedraws.find(UpperCase(diagramType));
    if (name == FullRedraws.end()) return nullptr;
    auto procedure = Diagrams().Refresh.find(name->second);
    return procedure == Diagrams().Refresh.end() || !procedure->second ? nullptr : &procedure->second;
}

void RefreshWindow(int id) {
    trapped("RefreshWindow", [id] {
        const GraphState& state = stateOf(id);
        const RedrawProcedure* redraw = drawable(state) ? fullRedraw(state) : nullptr;
        if (!redraw) return;
        SyncGraphWindowGeometry(id);
        if (GraphPicture* picture = Drawing().pictures.Find(id)) picture->Clear();
        (*redraw)(Screen, id);
        // The length is noted only after the redraw has succeeded, as the yardstick for
        // RefreshPoints. The picture is looked up again because the one found before the redraw,
        // if any, need not be the one there now.
        if (GraphPicture* picture = Drawing().pictures.Find(id)) picture->fullRedrawLength = picture->list().size();
    });
}

void RefreshPoints(int id, int flag) {
    trapped("RefreshPoints", [id, flag] {
        const GraphState& state = stateOf(id);
        if (!drawable(state)) return;
        auto series = SeriesRedraws.find(UpperCase(state.DiagramType));
        if (series == SeriesRedraws.end()) return;
        const GraphPicture* picture = Drawing().pictures.Find(id);
        // Each selection redraw appends to the picture, which would grow without end. If the full
        // redraw left 500 entries, the next full one runs once the list has reached 1000. The
        // lower limit of 1 keeps a noted length of 0 from making every call a full redraw. Without
        // a full redraw for the type, RefreshWindow would draw nothing, so the series is drawn
        // instead.
        if (picture && fullRedraw(state) &&
            picture->list().size() >= 2 * std::max<std::size_t>(picture->fullRedrawLength, 1)) {
            RefreshWindow(id);
            return;
        }
        SyncGraphWindowGeometry(id);
        drawSeries(series->second, state, id, flag);
    });
}

void RefreshAllWindows() {
    trapped("RefreshAllWindows", [] {
        // RefreshWindow catches its own errors and skips slots that are not drawable, so one
        // failing graph does not keep the later ones from being redrawn.
        for (int g = 1; g <= graphTables().SlotCount(); ++g) RefreshWindow(g);
    });
}

void RefreshAllPoints() {
    trapped("RefreshAllPoints", [] {
        for (int g = 1; g <= graphTables().SlotCount(); ++g) RefreshPoints(g, 1);
    });
}

}  // namespace tembrel
