#pragma once
// The caption of a graph window: the diagram type with its parameters and the graph id. The
// print options list the graphs under these captions too.
#include <optional>
#include <string>

#include "graph/GraphRecords.h"

namespace tembrel {

// The caption of graph id for its type keyword (trimmed, compared exactly) and parameters;
// nullopt for a keyword without a caption, whose window keeps the caption it has. Corner labels
// of a ternary diagram come from the open database's parameter codes.
std::optional<std::string> GraphCaption(const GraphState& state, const GraphAxis& xAxis, const GraphAxis& yAxis,
                                        const IonSet& ions, int id);

// Sets the caption of the graph's window (which opens it when it is not shown yet), then has
// the print options list the graphs anew.
void NameGraph(int id);

}  // namespace tembrel
