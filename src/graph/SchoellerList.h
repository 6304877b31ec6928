#pragma once
// The parameter list text of a graph's Schoeller codes, as the graph's option dialog shows it.
#include <string>

namespace tembrel {

// Appends to text the labels of the graph's Schoeller codes (its row of
// graphTables().SchoellerElements), separated by ",". A graph id without a row shows
// "Error in sub BuildSchoellerParstring: " and why, and leaves text as it was.
void BuildSchoellerParstring(int graph, std::string& text);

}  // namespace tembrel
