#pragma once
// Every options window the program has, registered with the option dialogs for the gallery and
// the graph windows' Edit > Axes.

namespace tembrel {

void RegisterOptionDialogs();

}  // namespace tembrel
