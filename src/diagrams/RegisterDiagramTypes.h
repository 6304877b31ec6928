#pragma once
// The one list of what the program can draw: every diagram procedure, registered with the graph
// engine under the name the engine calls it by. The program's start and the test fixtures call
// it; the engine itself never links to the diagrams.
namespace tembrel {

void RegisterDiagramTypes();

}  // namespace tembrel
