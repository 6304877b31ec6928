#include "graph/GraphTables.h"

#include <algorithm>

#include "graph/SymbolGroupDefaults.h"

namespace tembrel {

GraphTables::GraphTables() : SymbolGroups(DefaultSymbolGroups()) {}

void GraphTables::ResizeSlots(int slots, int schoellerCount) {
    const auto n = static_cast<std::size_t>(std::max(slots, 0)) + 1;
    GraphStates.resize(n);
    XAxes.resize(n);
    YAxes.resize(n);
    IonSets.resize(n);
    Curves.resize(n);
    SchoellerElements.resize(n);
    for (auto& row : SchoellerElements) row.resize(static_cast<std::size_t>(std::max(schoellerCount, 0)) + 1);
}

int GraphTables::SlotsInUse() const {
    return static_cast<int>(std::count_if(GraphStates.begin() + 1, GraphStates.end(),
                                          [](const GraphState& g) { return g.SlotFree != -1; }));
}

GraphTables& graphTables() {
    static GraphTables tables;
    return tables;
}

void ResetGraphTables() { graphTables() = GraphTables(); }

int GetNumberOfCurves(const CurveSlots& curves) {
    int n = 0;
    while (n < CurveSlotUpper && curves[static_cast<std::size_t>(n) + 1].Kind != 0) ++n;
    return n;
}

}  // namespace tembrel
