#pragma once
// The graph engine's link to the sheet: the list of plots follows the graphs, and the sheet ends
// when the last graph window closes or a graph file replaces the graphs.
#include <memory>

#include "graph/PrintOptionsLink.h"

namespace tembrel {

std::unique_ptr<PrintOptionsLink> MakeSheetPrintOptionsLink();

}  // namespace tembrel
