#pragma once
// The defaults of the symbol groups: what a new group looks like, and the table of 51 groups a
// database starts with (group 0 "Default" in use, groups 1 to 50 defined but not in use).
#include <vector>

#include "graph/GraphRecords.h"

namespace tembrel {

// The groups a fresh table holds: 0 .. 50.
inline constexpr int DefaultSymbolGroupUpper = 50;

// Gives group i the defaults: legend "Group" and i in signed-number text, padded to 20; shapes
// 1 to 9 for groups 0 to 8, then (i mod 7) + 1; 0.1 cm, black, transparent, a solid line of
// width 1; visible. The line colour is left as it is.
void NewDataSet(SymbolGroup& group, int i);

// Groups 0 .. 50: group 0 "Default" (shape 1, visible), the others NewDataSet and not visible.
std::vector<SymbolGroup> DefaultSymbolGroups();

}  // namespace tembrel
