/*
 * Reacts to resize, focus and mouse events of a graph window by updating the graph tables and
 * calling for a redraw. The resize, arrange and mouse handlers first copy the window's size into
 * its picture, so that whatever is drawn or measured next uses the present size. RedrawEnabled is
 * set before RefreshWindow is called.
 */
#include "graph/GraphWindowEvents.h"

#include <exception>

#include "base/NumberText.h"
#include "database/ProgramMode.h"
#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphTables.h"
#include "graph/GraphWindows.h"
#include "graph/RedrawDispatch.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

GraphState* stateOf(int id) {
    GraphTables& t = graphTables();
    // Ids count from 1: with three slots, 1 to 3 give a state, 0 and 4 give nullptr.
    if (id < 1 || id > t.SlotCount()) return nullptr;
    return &t.GraphStates[static_cast<std::size_t>(id)];
}

bool dialogSettingUp() {
    const std::string& mode = GraphMode();
    return mode == "NEW" || mode == "PIPER" || mode == "DUROV";
}

}  // namespace

void GraphWindowResized(int id, bool minimised) {
    SyncGraphWindowGeometry(id);
    GraphState* state = stateOf(id);
    // Tested before the mode word, so minimising turns drawing off even while a dialog sets the
    // graph up.
    if (minimised) {
        if (state) state->RedrawEnabled = 0;
        return;
    }
    if (dialogSettingUp() || !state) return;
    state->RedrawEnabled = -1;
    RefreshWindow(id);
}

void GraphWindowArranged(int id, bool minimised) {
    SyncGraphWindowGeometry(id);
    GraphState* state = stateOf(id);
    if (minimised || !state) return;
    state->RedrawEnabled = -1;
    RefreshWindow(id);
}

void GraphWindowLostFocus(int id) {
    const GraphWindow* window = graphWindows().Window(id);
    graphWindows().LastGraphID = window ? static_cast<int>(Val(window->Tag())) : 0;
}

MouseDown GraphWindowMouseDown(int id, bool rightButton, bool modifierHeld, float x, float y) {
    MouseDown result;
    if (!stateOf(id)) return result;
    try {
        SyncGraphWindowGeometry(id);
        const float height = GetYShift("SCREEN", id);
        // YShift stays in the shared drawing context, where getLegendArea reads it.
        Drawing().YShift = height;
        if (rightButton) result.command = RightClickCommand(id, x, y, height);
        else result.identified = IdentifySample(id, x, y, height, modifierHeld);
    } catch (const std::exception& e) {
        result = MouseDown{};
        ShowError("function", "frmGraphScrType_Mousedown", e.what());
    }
    GraphMode() = "";
    return result;
}

}  // namespace tembrel
