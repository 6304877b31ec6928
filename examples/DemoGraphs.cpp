#include "DemoGraphs.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "DemoDatabase.h"
#include "chemistry/ParameterListText.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "diagrams/PointComputation.h"
#include "graph/DiagramDefaults.h"
#include "graph/GraphConversions.h"
#include "graph/GraphFile.h"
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

// The demo database is closed again however the writing ends.
struct ClosedAtEnd {
    ~ClosedAtEnd() { CloseDemoDatabase(); }
};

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
    if (index == diagram_default::Ternary)  // the ternary dialog writes its axes into every graph
        for (GraphAxis* axis : {&t.XAxes[at], &t.YAxes[at]}) axis->Start = 0, axis->End = 100, axis->MajorStep = 10;
    const std::vector<int>& order = Records().ListOrder;
    if (order.size() > 1) t.GraphStates[at].GlyphSample = order[1];
    FillXYData(g);
    return g;
}

bool MakeDemoGraphs(const std::string& folder) {
    ResetDatabaseState();
    ResetRecordsState();
    ResetGraphTables();
    ClosedAtEnd closed;
    if (!OpenDemoDatabase(folder)) return false;
    std::vector<RecordGroup> list;
    for (std::size_t p = 1; p < Records().ListOrder.size(); ++p) {
        const int n = Records().ListOrder[p];
        list.push_back({static_cast<std::int16_t>(n), Records().RecordTable[n].GroupNumber});
    }
    for (int index : {diagram_default::Piper, diagram_default::Durov, diagram_default::Ternary})
        if (OpenDefaultGraph(index) == 0) return false;
    return SaveGraphFile(folder + "/" + DemoBaseName + ".GRF", std::string(DemoBaseName) + ".QX3", graphTables(), list,
                         {});
}

}  // namespace tembrel::demo
