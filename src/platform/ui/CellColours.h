#pragma once
// The colours a grid cell is painted in, one rule for every grid and table of the program. A
// cell on the selection colour (a selected cell, the current one too) takes the selection's text
// colour, whatever colour its own text has, so that it stays readable; any other cell keeps its
// own colours, or the view's.
#include <QColor>
#include <QPalette>
#include <optional>

namespace tembrel {

struct CellColours {
    std::optional<QColor> Back;  // none: the view's background shows through
    QColor Text;
};

// palette: the view's, in the colour group it is painted in (active or not).
CellColours CellColoursFor(const QPalette& palette, bool selected, std::optional<QColor> back,
                           std::optional<QColor> text);

}  // namespace tembrel
