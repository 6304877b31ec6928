#include "DemoGraphs.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "chemistry/ParameterListText.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "diagrams/PointComputation.h"
#include "graph/DiagramDefaults.h"
#include "graph/GraphConversions.h"
#include "graph/GraphSlots.h"
#include "graph/GraphTables.h"

namespace tembrel::demo {
namespace {

// The Schoeller list's codes into the graph's row, code 0 for an unknown name.
void RestoreSchoellerCodes(StoredGraphState& record, std::vector<std::int32_t>& row) {
    std::string text;
    Assign_frmSchoellerParams(record, text, AssignDirection::Restore);
    int count = 0;
    GetElNumb(text, count);
    std::vector<std::string> names;
    std::vector<int> codes;
    if (count > 0) FillParameterArr(count, text, names, codes);
    std::fill(row.begin(), row.end(), 0);
    for (std::size_t k = 1; k < codes.size() && k < row.size(); ++k) row[k] = codes[k];
}

// The type keyword each default's dialog writes into a new graph (the records do not hold it).
const char* KeywordOf(int index) {
    static constexpr std::array<const char*, diagram_default::Count + 1> keywords{
        "",        "DUROV",  "MAP", "LL",        "HISTOGRAM", "TERNARY", "PIPER",
        "THERMOMETER1", "RADIAL", "PIE", "SCHOELLER", "STIFF",     "SCATTER", "TIME"};
    return index >= 1 && index <= diagram_default::Count ? keywords[static_cast<std::size_t>(index)] : "";
}

}  // namespace

int OpenDefaultGraph(int index) {
    const int g = NewPlotProc();
    if (g == 0) return 0;
    GraphTables& t = graphTables();
    const auto at = static_cast<std::size_t>(g);
    StoredGraphState record = diagramDefaults().at(static_cast<std::size_t>(index));
    Assign_Graphstate(t.GraphStates[at], record, AssignDirection::Restore);
    Assign_Axes(t.XAxes[at], record.XAxis, AssignDirection::Restore);
    Assign_Axes(t.YAxes[at], record.YAxis, AssignDirection::Restore);
    Assign_Ternary(t.IonSets[at], record, AssignDirection::Restore);
    RestoreSchoellerCodes(record, t.SchoellerElements[at]);
    t.GraphStates[at].DiagramType = KeywordOf(index);
    const std::vector<int>& order = Records().ListOrder;
    if (order.size() > 1) t.GraphStates[at].GlyphSample = order[1];
    FillXYData(g);
    return g;
}

}  // namespace tembrel::demo
