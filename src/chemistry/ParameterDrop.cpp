/*
 * Works out what a text box or grid cell holds after parameter names are dropped on it. Both
 * functions work on copies and hand back the new text, or nothing when the target is to stay
 * unchanged.
 */
#include "chemistry/ParameterDrop.h"

#include <algorithm>

#include "base/ByteCodec.h"

namespace tembrel {
namespace {

std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) joined += ',';
        joined += names[i];
    }
    return joined;
}

}  // namespace

std::optional<DroppedText> DragParameter(const DropTextBox& target, const std::vector<std::string>& names,
                                         int listFlag) {
    if (names.empty()) return std::nullopt;
    if (listFlag == drop_target::OneParameter && names.size() > 1) return std::nullopt;

    // The selection keeps to the characters it covered before the blanks around them went.
    const std::string_view original = target.text;
    // A text of blanks alone has no first non-blank; min then takes its whole length as leading.
    const auto leading = static_cast<int>(std::min(original.find_first_not_of(' '), original.size()));
    std::string text = TrimBlanks(original);
    const int length = static_cast<int>(text.size());
    // For "  CA,MG" with MG selected at 5, leading is 2, so the selection becomes 3 to 5 in
    // "CA,MG". Clamping keeps it inside the trimmed text.
    const int start = std::clamp(target.selStart - leading, 0, length);
    const int end = std::clamp(target.selStart + std::max(target.selLength, 0) - leading, start, length);

    // Added behind the selection, so start and end still hold.
    if (!text.empty() && text.back() != ',' && listFlag != drop_target::OneParameter) text += ',';
    const std::string joined = Joined(names);
    if (end > start) {
        text.replace(static_cast<size_t>(start), static_cast<size_t>(end - start), joined);
        return DroppedText{std::move(text), start + static_cast<int>(joined.size())};
    }
    text += joined;
    // Read before the move below, which may leave text empty.
    const int caret = static_cast<int>(text.size());
    return DroppedText{std::move(text), caret};
}

std::optional<std::string> DragToGrid(const DropGridCell& cell, const std::vector<std::string>& names) {
    if (names.empty() || cell.row < cell.fixedRows || cell.col < cell.fixedCols) return std::nullopt;
    return TrimBlanks(names.back());
}

}  // namespace tembrel
