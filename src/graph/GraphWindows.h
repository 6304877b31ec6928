#pragma once
// The graph windows of the open database, one per graph id (entry 0 is never used), with the
// graph identify mode and the graph window that last lost the focus. Kept apart from the graph
// tables, which hold nothing on screen.
#include <memory>
#include <vector>

#include "graph/GraphWindow.h"

namespace tembrel {

namespace identify_mode {
inline constexpr int None = 0;
inline constexpr int SelectedGraph = 1;
inline constexpr int Linked = 2;
}  // namespace identify_mode

struct GraphWindowsState {
    // The window of each graph id; a freed slot keeps its window, which opens again when the slot
    // is taken again. An entry may be empty (no window made yet).
    std::vector<std::unique_ptr<GraphWindow>> GraphWindows = std::vector<std::unique_ptr<GraphWindow>>(1);
    // The graph id in the Tag of the graph window that last lost the focus; 0 for none.
    int LastGraphID = 0;
    // How a click on a sample reaches the graphs: set by a graph window's Identify menu. It is the
    // user's choice for the whole run, not the open database's, so a reset keeps it.
    int IdentifyMode = identify_mode::Linked;

    // The window of a graph id, or nullptr.
    GraphWindow* Window(int id) const;
};

GraphWindowsState& graphWindows();
// No graph window and no last graph (the windows are dropped, not closed: callers close them
// first where they mean to); the pictures of the windows go with them. The identify mode stays.
void ResetGraphWindows();

// Copies the window's size into the picture its graph draws on, so that the drawing reads the
// size the window has now. Graph windows call it when they are resized.
void SyncGraphWindowGeometry(int id);

}  // namespace tembrel
