#pragma once
// Where the mouse is on the preview's page, in the sheet's terms: the page view gives twips from
// the top-left corner of the printable area, y downwards; the sheet counts centimetres (and its
// clicks twips) from the bottom-left corner, y upwards.
#include <cstdint>
#include <string>

namespace tembrel {

class PageSurface;

// The page height less its top and bottom margins, twips.
std::int32_t PrintableHeight(const PageSurface& page);

// A point of the printable area (twips, y down) in sheet twips, y up, as Sheetclick takes it.
struct SheetPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};
SheetPoint SheetPointOf(const PageSurface& page, double xTwips, double yTwips);

// The texts of the position labels: "X: " and "Y: " followed by sheet centimetres in "0.0",
// with the system's decimal separator.
struct PositionTexts {
    std::string x;
    std::string y;
};
PositionTexts PreviewPositionTexts(const PageSurface& page, double xTwips, double yTwips);

}  // namespace tembrel
