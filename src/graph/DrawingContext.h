#pragma once
// The drawing state the program keeps for the whole run: the scale values every redraw sets,
// the picture of each graph window, and the page.
// One context, one accessor, one reset (at every database opening and in tests).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graph/GraphPicture.h"
#include "graph/PageSurface.h"

namespace tembrel {

// The picture of every graph window, by graph id (from 1). The graph slots open and close them;
// a picture stays at its address while it is open.
class PictureRegistry {
public:
    // The picture of the graph, made empty when it does not exist yet. graph must be at least 1.
    GraphPicture& Open(int graph);
    void Close(int graph);
    GraphPicture* Find(int graph);
    void Clear() { pictures_.clear(); }

private:
    std::vector<std::unique_ptr<GraphPicture>> pictures_;
};

struct DrawingContext {
    float YShift = 0;                // height of the surface being drawn, twips (GetYShift)
    float DrawRatio = 1;             // window scale of fonts and ticks (GetRatio)
    float MajorTickLength = 85.05f;  // twips
    float MinorTickLength = 56.7f;

    PictureRegistry pictures;
    PageSurface page;

    // Errors met inside a redraw wait here, so that a redraw shows one message at most.
    int redrawDepth = 0;
    std::optional<std::string> pendingError;
};

DrawingContext& Drawing();
// Everything back to its start value.
void ResetDrawing();

// Shows "Error in <kind> <procedure>: <description>" at once, or, inside a redraw, keeps the
// first such message of the redraw for its end.
void ReportDrawingError(std::string_view kind, std::string_view procedure, std::string_view description);

// One redraw: the drawing errors met while it lives show as one message when the outermost
// scope ends. Redraws run outside paint events, so no message box opens while a window paints.
class RedrawScope {
public:
    RedrawScope();
    ~RedrawScope();
    RedrawScope(const RedrawScope&) = delete;
    RedrawScope& operator=(const RedrawScope&) = delete;
};

}  // namespace tembrel
