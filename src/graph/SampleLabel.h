#pragma once
// The label written beside a plotted sample.
#include <string>

namespace tembrel {

// The label of record r on graph: the record number when the graph's LabelField is the first
// value parameter, otherwise the header field LabelField names (empty when the header cannot be
// read); trimmed of blanks. It traps nothing: a graph id without a slot throws
// std::out_of_range for the caller's handler.
void getLabel(int record, std::string& label, int graph);

}  // namespace tembrel
