/*
 * Walks the graph slots in id order and collects those of one type with the list line of their
 * sample. GraphIds and Lines grow together, so one index serves both.
 */
#include "graph/SampleGraphList.h"

#include "database/RecordTable.h"
#include "graph/GraphTables.h"
#include "records/ListLineText.h"

namespace tembrel {

SampleGraphList Fill_CB_Samples(std::string_view keyword, int edited) {
    SampleGraphList list;
    const GraphTables& t = graphTables();
    for (int id = 1; id <= t.SlotCount(); ++id) {
        const GraphState& state = t.GraphStates[static_cast<std::size_t>(id)];
        if (!SlotInUse(state) || state.DiagramType != keyword) continue;
        std::string line;
        if (Records().RecordTable.Contains(state.GlyphSample)) BuildRecListString(state.GlyphSample, line);
        // Taken before the push, the size is the index this graph is about to get: with graphs 2,
        // 5 and 7 listed and 5 edited, Selected becomes 1.
        if (id == edited) list.Selected = static_cast<int>(list.GraphIds.size());
        list.GraphIds.push_back(id);
        list.Lines.push_back(std::move(line));
    }
    return list;
}

}  // namespace tembrel
