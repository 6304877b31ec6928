#include "DemoGraphs.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "DemoDatabase.h"
#include "base/ByteCodec.h"
#include "chemistry/ParameterListText.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "database/UnitFactor.h"
#include "diagrams/PointComputation.h"
#include "diagrams/ScatterDiagram.h"
#include "graph/DiagramDefaults.h"
#include "graph/GraphConfiguration.h"
#include "graph/GraphConversions.h"
#include "graph/GraphFile.h"
#include "graph/GraphSlots.h"
#include "graph/GraphTables.h"

namespace tembrel::demo {
namespace {

// The Schoeller list's codes into the graph's row, code 0 for an unknown name. The number of
// columns taken: the list's names, at most the row's.
int RestoreSchoellerCodes(StoredGraphState& record, std::vector<std::int32_t>& row) {
    std::string text;
    Assign_frmSchoellerParams(record, text, AssignDirection::Restore);
    int count = 0;
    GetElNumb(text, count);
    std::vector<std::string> names;
    std::vector<int> codes;
    if (count > 0) FillParameterArr(count, text, names, codes);
    std::fill(row.begin(), row.end(), 0);
    std::size_t k = 1;
    for (; k < codes.size() && k < row.size(); ++k) row[k] = codes[k];
    return static_cast<int>(k - 1);
}

// What the Schoeller dialog writes into a new graph: X from column 1 to the last column taken,
// an Auto Y axis with one minor tick, the lines joined, and a Y title naming the unit when the
// record has none.
void SchoellerAxes(GraphState& state, GraphAxis& x, GraphAxis& y, int columns) {
    x.Start = 1;
    x.End = static_cast<float>(columns);
    y.Start = y.End = y.MajorStep = -999;
    y.Format = "Auto";
    y.MinorTicks = 1;
    state.ConnectLines = -1;
    const auto unit = static_cast<std::size_t>(state.UnitCode);
    if (TrimBlanks(y.Title).empty() && unit >= 1 && unit < UnitNames.size())
        y.Title = std::string("Concentration (") + UnitNames[unit] + ")";
}

// The type keyword each default's dialog writes into a new graph (the records do not hold it).
const char* KeywordOf(int index) {
    static constexpr std::array<const char*, diagram_default::Count + 1> keywords{
        "",       "DUROV", "MAP",       "LL",    "HISTOGRAM", "TERNARY", "PIPER", "THERMOMETER1",
        "RADIAL", "PIE",   "SCHOELLER", "STIFF", "SCATTER",   "TIME"};
    return index >= 1 && index <= diagram_default::Count ? keywords[static_cast<std::size_t>(index)] : "";
}

// A graph of a default record with Auto axes, as its dialog makes it when the parameters change.
GraphTables& WithAutoAxes(int g) {
    GraphTables& t = graphTables();
    for (GraphAxis* a : {&t.XAxes[static_cast<std::size_t>(g)], &t.YAxes[static_cast<std::size_t>(g)]}) {
        a->Start = a->End = a->MajorStep = -999;
        a->Format = "Auto";
    }
    return t;
}

// log SiO2 = a + b (1000 / T), a silica geothermometer's equation as a line.
Curve SilicaLine(const char* name, float a, float b) {
    Curve c;
    c.Kind = 1;
    c.Coefficients = {a, b, 0, 0, 0, 0};
    c.Color = 0xC00000;
    c.Width = 1;
    c.Name = name;
    c.XFrom = c.XTo = -999;
    return c;
}

// Na against Cl on logarithmic axes, a Langelier-Ludwig plot, a histogram of Ca in counts, and
// log SiO2 against 1000/T with the quartz and chalcedony equations. False when a slot is refused.
bool OpenCartesianGraphs() {
    const int scatter = OpenDefaultGraph(diagram_default::Scatter);
    const int ll = OpenDefaultGraph(diagram_default::LangelierLudwig);
    const int histogram = OpenDefaultGraph(diagram_default::Histogram);
    const int silica = OpenDefaultGraph(diagram_default::Geothermometer);
    if (!scatter || !ll || !histogram || !silica) return false;
    GraphTables& t = WithAutoAxes(scatter);
    t.XAxes[static_cast<std::size_t>(scatter)].IsLog = t.YAxes[static_cast<std::size_t>(scatter)].IsLog = -1;
    for (GraphAxis* a : {&t.XAxes[static_cast<std::size_t>(ll)], &t.YAxes[static_cast<std::size_t>(ll)]}) a->Length = 1;
    SetLangelierLudwigAxes(ll);
    WithAutoAxes(histogram);
    GraphAxis& counted = t.YAxes[static_cast<std::size_t>(histogram)];
    counted.Parameter = t.XAxes[static_cast<std::size_t>(histogram)].Parameter;  // as the dialog writes it
    counted.ValueMode = 1;
    WithAutoAxes(silica);
    GraphAxis& x = t.XAxes[static_cast<std::size_t>(silica)];
    GraphAxis& y = t.YAxes[static_cast<std::size_t>(silica)];
    x.Parameter = "0";  // mode 0: log SiO2
    y.Parameter = "SiO2 Qz";
    x.Title = "1000/T (K)";
    y.Title = "log SiO2 (mg/l)";
    // Fournier 1977: log SiO2 = 5.19 - 1.309 (1000 / T) for quartz, 4.69 - 1.032 (1000 / T) for
    // chalcedony.
    t.Curves[static_cast<std::size_t>(silica)][1] = SilicaLine("Quartz", 5.19f, -1.309f);
    t.Curves[static_cast<std::size_t>(silica)][2] = SilicaLine("Chalcedony", 4.69f, -1.032f);
    FillXYData(silica);
    return true;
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
    const int columns = RestoreSchoellerCodes(record, t.SchoellerElements[at]);
    t.GraphStates[at].DiagramType = KeywordOf(index);
    if (index == diagram_default::Schoeller) SchoellerAxes(t.GraphStates[at], t.XAxes[at], t.YAxes[at], columns);
    if (index == diagram_default::Ternary)  // the ternary dialog writes its axes into every graph
        for (GraphAxis* axis : {&t.XAxes[at], &t.YAxes[at]}) axis->Start = 0, axis->End = 100, axis->MajorStep = 10;
    const std::vector<int>& order = Records().ListOrder;
    if (order.size() > 1) t.GraphStates[at].GlyphSample = order[1];
    FillXYData(g);
    return g;
}

// One-sample pie (shares in per cent), radial and Stiff diagrams of the first listed sample, a
// seawater, with their ranges left to the redraw. False when a slot is refused.
bool OpenGlyphGraphs() {
    for (int index : {diagram_default::Pie, diagram_default::Radial, diagram_default::Stiff}) {
        const int g = OpenDefaultGraph(index);
        if (g == 0) return false;
        GraphState& state = WithAutoAxes(g).GraphStates[static_cast<std::size_t>(g)];
        state.CoordsStale = -1;
        if (index == diagram_default::Pie) {
            state.LabelField = 3;
            state.SymbolMode = 7;  // as the pie dialog writes it: a legend lists the sectors
        }
    }
    return true;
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
    graphTables().SetHistogramClassCount(10);
    for (int index : {diagram_default::Piper, diagram_default::Durov, diagram_default::Ternary})
        if (OpenDefaultGraph(index) == 0) return false;
    if (!OpenCartesianGraphs() || !OpenGlyphGraphs()) return false;
    if (OpenDefaultGraph(diagram_default::Schoeller) == 0) return false;
    return SaveGraphFile(folder + "/" + DemoBaseName + ".GRF", std::string(DemoBaseName) + ".QX3", graphTables(), list,
                         SchoellerListCodec());
}

}  // namespace tembrel::demo
