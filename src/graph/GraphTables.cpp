#include "graph/GraphTables.h"

#include <algorithm>
#include <stdexcept>

#include "graph/GraphWindows.h"
#include "graph/SymbolGroupDefaults.h"

namespace tembrel {
namespace {

// A point row longer than this is no list of a database: 32,767 samples with a Schoeller row of
// 100 parameters (the stored Schoeller list holds 100 characters).
constexpr long long MaxPointRow = 32767LL * 100;

std::size_t rowSize(long long upper) {
    if (upper > MaxPointRow) throw std::length_error("Out of memory");
    return static_cast<std::size_t>(std::max(upper, 0LL)) + 1;
}

template <class T>
void sizeTable(PerGraph<T>& table, std::size_t rows, std::size_t row, bool keep) {
    if (!keep) table.clear();
    table.resize(rows);
    for (auto& r : table) r.resize(row);
}

}  // namespace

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
    return static_cast<int>(std::count_if(GraphStates.begin() + 1, GraphStates.end(), SlotInUse));
}

int GraphTables::PointListLength() const {
    return PlotPoints.empty() ? 0 : static_cast<int>(PlotPoints[0].size()) - 1;
}

int GraphTables::HistogramClassCount() const {
    return HistogramClasses.empty() ? 0 : static_cast<int>(HistogramClasses[0].size()) - 1;
}

void GraphTables::SizePointTables(int slots, int listLength, int schoellerCount, bool keep) {
    const auto rows = static_cast<std::size_t>(std::max(slots, 0)) + 1;
    const long long l = std::max(listLength, 0);
    const long long glyphs = std::max(l * std::max(schoellerCount, 0), static_cast<long long>(MinGlyphPoints));
    const std::size_t plotRow = rowSize(l);
    const std::size_t triangleRow = rowSize(3 * l);
    const std::size_t glyphRow = rowSize(glyphs);
    const std::size_t classRow = static_cast<std::size_t>(HistogramClassCount()) + 1;
    sizeTable(PlotPoints, rows, plotRow, keep);
    sizeTable(DateOrder, rows, plotRow, keep);
    sizeTable(TrianglePoints, rows, triangleRow, keep);
    sizeTable(GlyphPoints, rows, glyphRow, keep);
    sizeTable(HistogramClasses, rows, classRow, keep);
}

void GraphTables::SetHistogramClassCount(int classes) {
    sizeTable(HistogramClasses, std::max<std::size_t>(HistogramClasses.size(), 1),
              static_cast<std::size_t>(std::max(classes, 0)) + 1, false);
}

GraphTables& graphTables() {
    static GraphTables tables;
    return tables;
}

void ResetGraphTables() {
    graphTables() = GraphTables();
    ResetGraphWindows();
}

bool SlotInUse(const GraphState& state) { return state.SlotFree != -1; }

int GetNumberOfCurves(const CurveSlots& curves) {
    int n = 0;
    while (n < CurveSlotUpper && curves[static_cast<std::size_t>(n) + 1].Kind != 0) ++n;
    return n;
}

}  // namespace tembrel
