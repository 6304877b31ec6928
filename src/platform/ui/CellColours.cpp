/*
 * Lets a selection override both given colours; otherwise a missing text colour becomes the
 * palette's, while a missing background stays none.
 */
#include "platform/ui/CellColours.h"

namespace tembrel {

CellColours CellColoursFor(const QPalette& palette, bool selected, std::optional<QColor> back,
                           std::optional<QColor> text) {
    if (selected) return {palette.color(QPalette::Highlight), palette.color(QPalette::HighlightedText)};
    return {back, text.value_or(palette.color(QPalette::Text))};
}

}  // namespace tembrel
