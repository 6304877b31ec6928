#include "graph/SchoellerList.h"

#include "base/NumberText.h"
#include "chemistry/ParameterListText.h"
#include "graph/GraphTables.h"
#include "platform/UserInterface.h"

namespace tembrel {

void BuildSchoellerParstring(int graph, std::string& text) {
    const auto& rows = graphTables().SchoellerElements;
    if (graph < 1 || static_cast<size_t>(graph) >= rows.size()) {
        ShowError("sub", "BuildSchoellerParstring",
                  "there is no graph " + PlainNumberText(static_cast<long long>(graph)));
        return;
    }
    BuildSchoellerParstring(rows[static_cast<size_t>(graph)], text);
}

}  // namespace tembrel
