/*
 * Turns a point of the page view into sheet coordinates by measuring y from the bottom of the
 * printable area, as rounded twips for clicks and as centimetre texts for the labels.
 */
#include "printing/PreviewPosition.h"

#include <algorithm>
#include <cmath>

#include "base/NumberFormat.h"
#include "graph/PageSurface.h"

namespace tembrel {
namespace {

constexpr double TwipsPerCm = 567;

std::int32_t WholeTwips(double twips) {
    // Far outside any paper; keeps the conversion defined for any position a view can report.
    constexpr double Limit = 1e9;
    // std::clamp would pass a NaN on to lround, which has no defined result for it.
    if (!std::isfinite(twips)) return 0;
    return static_cast<std::int32_t>(std::lround(std::clamp(twips, -Limit, Limit)));
}

}  // namespace

std::int32_t PrintableHeight(const PageSurface& page) {
    return page.PageHeight() - page.setup.marginTop - page.setup.marginBottom;
}

SheetPoint SheetPointOf(const PageSurface& page, double xTwips, double yTwips) {
    // With a printable height of 10000, y = 2500 becomes 7500.
    return {WholeTwips(xTwips), WholeTwips(PrintableHeight(page) - yTwips)};
}

PositionTexts PreviewPositionTexts(const PageSurface& page, double xTwips, double yTwips) {
    return {"X: " + FormatNumber(xTwips / TwipsPerCm, "0.0"),
            "Y: " + FormatNumber((PrintableHeight(page) - yTwips) / TwipsPerCm, "0.0")};
}

}  // namespace tembrel
