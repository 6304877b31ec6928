#pragma once
// How many graphs are open: the questions "graphs are open" of the File commands ask it.

namespace tembrel {

// The number of graph slots in use.
int NoOfGraphs();

}  // namespace tembrel
