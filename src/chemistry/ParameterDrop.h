#pragma once
// What a drop of parameter names from the floating parameter list does to its target: a text
// box that holds a parameter list text or one parameter, or a grid cell. The windows pass the
// target's text and selection in and show what comes back; nothing comes back when the target
// stays as it was.
#include <optional>
#include <string>
#include <vector>

namespace tembrel {

// The list flag of a text box target.
namespace drop_target {
inline constexpr int ParameterList = -1;  // a comma-separated list of parameters
inline constexpr int OneParameter = 0;    // a single parameter name or expression
}  // namespace drop_target

// A text box as the drop finds it: its text and its selection (start and length in characters).
struct DropTextBox {
    std::string text;
    int selStart = 0;
    int selLength = 0;
};

// The text box after the drop: its text, and the caret after the dropped names.
struct DroppedText {
    std::string text;
    int caret = 0;
};

// The dragged names joined by "," replace the box's selection, or are appended to the box's text
// when nothing is selected; the text is trimmed first, and a list box whose text does not end
// with "," gets one before anything is appended. Nothing when no name was dragged, or when
// several were dragged onto a box that takes one parameter.
std::optional<DroppedText> DragParameter(const DropTextBox& target, const std::vector<std::string>& names,
                                         int listFlag);

// A grid's current cell and the count of its fixed rows and columns.
struct DropGridCell {
    int row = 0;
    int col = 0;
    int fixedRows = 0;
    int fixedCols = 0;
};

// The text of the grid's current cell after the drop: the names are written into it one after
// the other, so it ends with the last one, trimmed. Nothing when no name was dragged or the cell
// is a fixed one.
std::optional<std::string> DragToGrid(const DropGridCell& cell, const std::vector<std::string>& names);

}  // namespace tembrel
