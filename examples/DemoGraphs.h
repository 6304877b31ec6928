#pragma once
// Graphs of the open database's diagram defaults, opened the way an option dialog opens a new
// graph: a slot, the default record restored into it, its point tables computed. The demo's
// generator and the tests use it to reach every diagram type without a window.
#include <string>

namespace tembrel::demo {

// Opens a graph from diagram default `index` (diagram_default::Piper, ...) of the open database
// and computes its points. The graph id, or 0 when no slot could be taken (after the message).
// Single-sample glyphs show the first listed record; a Schoeller's X axis spans its list's columns
// and its Y axis is Auto, as the Schoeller dialog writes them.
int OpenDefaultGraph(int index);

// Writes folder/Demo.GRF anew: a Piper, a Durov and a ternary graph, Na against Cl on logarithmic
// axes, a Langelier-Ludwig plot, a histogram of Ca in counts and log SiO2 against 1000/T with the
// quartz and chalcedony equations, a one-sample pie, radial and Stiff diagram, and a Schoeller of
// the default list on a logarithmic axis in meq/l, of the demo database in that folder (every
// record listed, in its symbol group), as Graphics > Open Configuration reads them.
// Opens the demo database for this and leaves no database open. False after a message.
bool MakeDemoGraphs(const std::string& folder);

}  // namespace tembrel::demo
