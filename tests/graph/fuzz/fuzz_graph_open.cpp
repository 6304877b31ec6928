// Feeds arbitrary bytes through the whole opening of a graph file: read, checked, and put in
// place over a small record list with graphs open, the name question answered Yes. Whatever it
// accepts must leave tables that agree with each other: a window per graph, the list holding
// only listed records, and every listed record's group inside the group table.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "graph/GraphConfiguration.h"
#include "graph/GraphSlots.h"
#include "graph/GraphTables.h"
#include "graph/GraphWindows.h"
#include "graph/ListGraphs.h"
#include "platform/UserInterface.h"
#include "records/RecordList.h"

namespace {

using namespace tembrel;

class AnswersYes final : public SilentUserInterface {
public:
    int MsgBox(const ShownText&, int, const std::string&) override { return vbYes; }
};

constexpr int Records_ = 12;

// Twelve records, the odd ones listed, record 4 deleted, one scatter graph open.
void SmallDatabase() {
    ResetGraphTables();
    ResetRecordsState();
    Settings().CurrentSettings.SchoellerParamCount = 10;
    RecordTable& table = Records().RecordTable;
    table.Resize(Records_);
    for (int n = 1; n <= Records_; ++n) {
        table.ListTextToChange(n) = " " + std::to_string(1000 + n) + " SITE" + std::to_string(n) + "      ";
        table[n].ListState = n % 2 ? list_state::Listed : list_state::NotListed;
    }
    table[4].ListState = list_state::Deleted;
    BuildRecList();
    const int g = NewPlotProc();
    graphTables().GraphStates[static_cast<std::size_t>(g)].DiagramType = "SCATTER";
}

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool installed = [] {
        UserInterfaceSlot::Install(std::make_unique<AnswersYes>());
        ListGraphSlot::Install(MakeListGraphLink());
        return true;
    }();
    (void)installed;
    SmallDatabase();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    GraphFileReading reading = DecodeGraphFile(bytes, CurrentGraphFileContext());
    if (!reading.ok()) return 0;
    if (!ApplyGraphFile(reading.Contents)) return 0;
    const GraphTables& t = graphTables();
    for (int g = 1; g <= t.SlotCount(); ++g) Check(graphWindows().Window(g) != nullptr);
    const RecordsState& records = Records();
    for (std::size_t k = 1; k < records.ListOrder.size(); ++k) {
        const RecordEntry& e = records.RecordTable[records.ListOrder[k]];
        Check(e.ListState > 0);
        Check(e.GroupNumber >= 0 && static_cast<std::size_t>(e.GroupNumber) < t.SymbolGroups.size());
    }
    Check(records.RecordTable[4].ListState == list_state::Deleted);
    return 0;
}
