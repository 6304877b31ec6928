#include "graph/OpenGraphs.h"

#include "graph/GraphSlots.h"

namespace tembrel {

int NoOfGraphs() { return NoOfScreens(); }

}  // namespace tembrel
