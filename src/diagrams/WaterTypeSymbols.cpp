/*
 * Draws up to two symbols over each other at a sample's point, chosen by which ion name comes
 * first in its stored water type. Cheap checks on the graph, the position and the point come
 * before the header is read from the database.
 */
#include "diagrams/WaterTypeSymbols.h"

#include <string>

#include "base/TextHelpers.h"
#include "database/DatabaseFile.h"
#include "database/RecordTable.h"
#include "diagrams/SampleValues.h"
#include "graph/AxisTransforms.h"
#include "graph/SymbolShapes.h"

namespace tembrel {
namespace {

// The 1-based position of a name in the water type; 100 when it is not there.
int At(const std::string& type, std::string_view name) {
    // The 100 for a missing name places it behind the names found near the start of the text.
    // "CaHCO3" gives CA 1, HCO3 3 and 100 for the rest: a square with a full-size diagonal cross.
    const std::size_t at = type.find(name);
    return at == std::string::npos ? 100 : static_cast<int>(at) + 1;
}

}  // namespace

void PlotWaterType(std::string_view device, int position, int graph) {
    GraphTables& t = graphTables();
    const std::vector<int>& order = Records().ListOrder;
    if (!GraphInTables(t, graph) || position < 1 || static_cast<std::size_t>(position) >= order.size()) return;
    const PlotPoint* p = RowEntry(t.PlotPoints[static_cast<std::size_t>(graph)], position);
    // Two groups are required because the size is read from entry 1.
    if (!p || p->Valid == 0 || !InsideGraph(p->DataX, p->DataY, graph) || t.SymbolGroups.size() < 2) return;
    SampleHeader header;
    if (!GetHeader(order[static_cast<std::size_t>(position)], header)) return;
    const std::string type = UpperCase(header.WTYPE.str());
    const int na = At(type, "NA"), ca = At(type, "CA"), cl = At(type, "CL"), so4 = At(type, "SO4"),
              hco3 = At(type, "HCO3");
    const float s = t.SymbolGroups[1].Size * 567;
    PlotSymbol(p->DevX, p->DevY, na < ca ? 1 : 2, device, s, graph);
    // The comparisons are strict, so when all three anions are missing they tie at 100 and no
    // branch is taken.
    if (cl < so4 && cl < hco3) PlotSymbol(p->DevX, p->DevY, 8, device, s / 2, graph);
    else if (so4 < hco3 && so4 < cl) PlotSymbol(p->DevX, p->DevY, 7, device, s, graph);
    else if (hco3 < cl && hco3 < so4) PlotSymbol(p->DevX, p->DevY, 5, device, na < ca ? 0.8f * s : s, graph);
}

}  // namespace tembrel
