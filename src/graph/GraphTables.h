#pragma once
// The process-wide graph tables: one entry per graph id for the state, the axes, the ion set,
// the lines and the Schoeller parameter codes of each graph, and the symbol groups that all
// graphs share. Graph ids run from 1; entry 0 of every graph table exists and is never used.
// The windows of the graphs are not kept here: the tables stay free of anything on screen.
#include <cstdint>
#include <vector>

#include "graph/GraphRecords.h"

namespace tembrel {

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

    GraphTables();

    // S: the highest graph id (the upper index of GraphStates).
    int SlotCount() const { return static_cast<int>(GraphStates.size()) - 1; }
    // Sizes every graph table to ids 0 .. slots, keeping the contents of the ids kept; a
    // Schoeller row gets entries 0 .. schoellerCount.
    void ResizeSlots(int slots, int schoellerCount);
    // Slots whose SlotFree is not -1.
    int SlotsInUse() const;
};

// The one set of graph tables of the program.
GraphTables& graphTables();
// Empties the graph tables (no graph, default symbol groups), as every database opening does.
void ResetGraphTables();

// The number of lines of a graph: the used slots counted from slot 1, up to the first free one.
int GetNumberOfCurves(const CurveSlots& curves);

}  // namespace tembrel
