/*
 * Converts the sheet's page from centimetres to the twips of a page setup, measures what the
 * margins leave, and supplies the initial titles. PrintableSize goes through PageSetupOf, so it
 * measures with the same rounded margins the page is drawn with.
 */
#include "printing/Sheet.h"

#include <algorithm>
#include <cmath>

#include "base/NumberText.h"

namespace tembrel {

namespace {

// Beyond any paper, and within a Long however large the margin typed or read.
constexpr double marginLimit = 1000;

// A NaN or infinite margin counts as 1000 cm, that is 567000 twips; an ordinary 1 cm gives 567.
std::int32_t twipsOf(float cm) {
    const double clamped =
        std::isfinite(cm) ? std::clamp(static_cast<double>(cm), -marginLimit, marginLimit) : marginLimit;
    return static_cast<std::int32_t>(RoundHalfEven(clamped * TwipsPerCm));
}

}  // namespace

PageSetup PageSetupOf(const SheetPage& page) {
    PageSetup setup;
    setup.paper = page.Paper;
    setup.orientation = page.Orientation;
    setup.marginLeft = twipsOf(page.MarginLeft);
    setup.marginTop = twipsOf(page.MarginTop);
    setup.marginRight = twipsOf(page.MarginRight);
    setup.marginBottom = twipsOf(page.MarginBottom);
    return setup;
}

PrintableArea PrintableSize(const SheetPage& page) {
    PageSurface surface;
    surface.setup = PageSetupOf(page);
    const PageSetup& s = surface.setup;
    // Not clamped at 0: LayOutPlots relies on a zero or negative size to recognise margins that
    // leave no page.
    return {static_cast<double>(surface.PageWidth() - s.marginLeft - s.marginRight) / TwipsPerCm,
            static_cast<double>(surface.PageHeight() - s.marginTop - s.marginBottom) / TwipsPerCm};
}

std::array<SheetTitle, 3> Sheet::DefaultTitles() {
    // The order must match SheetTitleIndex.
    return {SheetTitle{"", 0, GraphFont{"Arial", 14.25f, -1, 0}, kBlack},
            SheetTitle{"", 1, GraphFont{"Arial", 12, -1, 0}, kBlack},
            SheetTitle{"", 2, GraphFont{"Arial", 9.75f, 0, 0}, kBlack}};
}

}  // namespace tembrel
