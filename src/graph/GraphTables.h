#pragma once
// The process-wide graph tables: one entry per graph id for the state, the axes, the ion set,
// the lines, the Schoeller parameter codes and the computed point tables of each graph, and the
// symbol groups that all graphs share. Graph ids run from 1; entry 0 of every graph table exists
// and is never used, and so does entry 0 of every point row.
// The windows of the graphs are not kept here: the tables stay free of anything on screen.
#include <cstdint>
#include <vector>

#include "graph/GraphRecords.h"

namespace tembrel {

// One row per graph id: table[g][i].
template <class T>
using PerGraph = std::vector<std::vector<T>>;

// The fewest glyph entries a graph gets: a pie or radial writes up to 10, a Stiff up to 20, in
// any list.
inline constexpr int MinGlyphPoints = 20;

struct GraphTables {
    std::vector<GraphState> GraphStates{1};
    std::vector<GraphAxis> XAxes{1};
    std::vector<GraphAxis> YAxes{1};
    std::vector<IonSet> IonSets{1};
    std::vector<CurveSlots> Curves{1};
    // Per graph, entries 0 .. SchoellerParamCount of the database (1 .. N used).
    std::vector<std::vector<std::int32_t>> SchoellerElements{1};
    // Groups 0 .. U.
    std::vector<SymbolGroup> SymbolGroups;

    // The point tables, per graph, sized for the list length L: PlotPoints and DateOrder 0 .. L,
    // TrianglePoints 0 .. 3L (three points per sample), GlyphPoints 0 .. max(L x N, 20).
    PerGraph<PlotPoint> PlotPoints{1, std::vector<PlotPoint>(1)};
    PerGraph<std::int16_t> DateOrder{1, std::vector<std::int16_t>(1)};
    PerGraph<PlotPoint> TrianglePoints{1, std::vector<PlotPoint>(1)};
    PerGraph<PlotPoint> GlyphPoints{1, std::vector<PlotPoint>(1 + MinGlyphPoints)};
    // Per graph, classes 0 .. C; every graph has the same class count C.
    PerGraph<PlotPoint> HistogramClasses{1, std::vector<PlotPoint>(1)};
    // One value per list position 0 .. L, for the histogram being drawn.
    std::vector<double> HistogramValues = std::vector<double>(1);

    GraphTables();

    // S: the highest graph id (the upper index of GraphStates).
    int SlotCount() const { return static_cast<int>(GraphStates.size()) - 1; }
    // Sizes every graph record table to ids 0 .. slots, keeping the contents of the ids kept; a
    // Schoeller row gets entries 0 .. schoellerCount. The point tables are left alone.
    void ResizeSlots(int slots, int schoellerCount);
    // Slots whose SlotFree is not -1.
    int SlotsInUse() const;

    // The list length L the point tables are sized for.
    int PointListLength() const;
    // C, the upper class index of every graph's histogram classes.
    int HistogramClassCount() const;
    // Sizes the point tables to graph ids 0 .. slots and the list length; the histogram classes
    // keep their class count. With keep, every entry that stays keeps its value, otherwise every
    // entry is emptied. Throws std::length_error ("Out of memory") when the tables would pass
    // what a list of the largest database needs.
    void SizePointTables(int slots, int listLength, int schoellerCount, bool keep);
    // Gives every graph classes 0 .. classes, all emptied.
    void SetHistogramClassCount(int classes);
};

// The one set of graph tables of the program.
GraphTables& graphTables();
// Empties the graph tables (no graph, default symbol groups) and the graph windows, as every
// database opening does.
void ResetGraphTables();

// Whether the slot of a graph is taken: its SlotFree is not -1 (free).
bool SlotInUse(const GraphState& state);

// The number of lines of a graph: the used slots counted from slot 1, up to the first free one.
int GetNumberOfCurves(const CurveSlots& curves);

}  // namespace tembrel
