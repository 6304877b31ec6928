#include "graph/OpenGraphs.h"

#include "graph/GraphTables.h"

namespace tembrel {

int NoOfGraphs() { return graphTables().SlotsInUse(); }

}  // namespace tembrel
