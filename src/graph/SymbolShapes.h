#pragma once
// One symbol shape at a point: on a graph window or the page through the drawing layer, or into
// the little pictures of the two symbol dialogs. Shapes: 0 none, 1 circle, 2 square, 3 circle
// with cross-hair, 4 plus, 5 diagonal cross, 6 star, 7 diamond, 8 triangle apex up, 9 triangle
// apex down, 10 filled circle, 11 filled square; any other number draws nothing.
#include <array>
#include <string_view>

#include "graph/DisplayList.h"

namespace tembrel {

// The two dialogs that show symbols in picture boxes of their own.
enum class SymbolDialog {
    AssignSymbol,  // the assign window's preview: one shape
    Palette,       // the symbol-groups dialog: shapes 1 to 9, one picture each
};

// The pictures the dialogs show, each with the box's own drawing state.
struct SymbolDialogPictures {
    DisplayList assign;
    std::array<DisplayList, 10> palette;  // shapes 1 .. 9
    DrawState assignState;
    DrawState paletteState;
};
SymbolDialogPictures& SymbolDialogs();

// Device keywords: "SCREEN" and "PREVIEW" draw through the drawing layer; "ASSIGNYMBOLFORM" and
// "DATASETFORM" into the dialog pictures; any other keyword draws nothing. x, y: the centre;
// halfSize: r, all in twips. graph 0 for the dialogs.
void PlotSymbol(float x, float y, int symbol, std::string_view device, float halfSize, int graph);
// The same for a dialog named by its enum.
void PlotDialogSymbol(SymbolDialog dialog, float x, float y, int symbol, float halfSize);

}  // namespace tembrel
