#pragma once
// Graphs of the open database's diagram defaults, opened the way an option dialog opens a new
// graph: a slot, the default record restored into it, its point tables computed. The demo's
// generator and the tests use it to reach every diagram type without a window.
namespace tembrel::demo {

// Opens a graph from diagram default `index` (diagram_default::Piper, ...) of the open database
// and computes its points. The graph id, or 0 when no slot could be taken (after the message).
// Single-sample glyphs show the first listed record.
int OpenDefaultGraph(int index);

}  // namespace tembrel::demo
