/*
 * Holds the one shared set of graph windows and passes their sizes on to the pictures the graphs
 * draw on.
 */
#include "graph/GraphWindows.h"

#include "graph/DrawingContext.h"

namespace tembrel {

GraphWindow* GraphWindowsState::Window(int id) const {
    if (id < 1 || static_cast<std::size_t>(id) >= GraphWindows.size()) return nullptr;
    return GraphWindows[static_cast<std::size_t>(id)].get();
}

GraphWindowsState& graphWindows() {
    static GraphWindowsState state;
    return state;
}

void ResetGraphWindows() {
    GraphWindowsState& state = graphWindows();
    state.GraphWindows.clear();
    // Entry 0 comes back as an empty place, so that a graph id remains the index of its window.
    state.GraphWindows.resize(1);
    state.LastGraphID = 0;
    Drawing().pictures.Clear();
}

void SyncGraphWindowGeometry(int id) {
    const GraphWindow* window = graphWindows().Window(id);
    GraphPicture* picture = Drawing().pictures.Find(id);
    if (window && picture) picture->geometry = window->Geometry();
}

}  // namespace tembrel
