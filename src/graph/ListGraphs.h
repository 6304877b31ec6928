#pragma once
// The graph engine as the record list reaches it: the program installs this link at start-up.
#include <memory>

#include "records/ListGraphLink.h"

namespace tembrel {

std::unique_ptr<ListGraphLink> MakeListGraphLink();

// The graph a click in the record list redraws when the identify mode links one graph: the
// graph id in the Tag of the active child window, or, when that is 0, the graph window that last
// lost the focus while its slot is in use; 0 for none.
int ListClickGraph();

}  // namespace tembrel
