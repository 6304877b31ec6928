#include "printing/SheetTitles.h"

#include <array>
#include <string_view>

#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"

namespace tembrel {
namespace {

constexpr std::string_view Page = "PREVIEW";
constexpr float Inset = 113.4f;  // 0.2 cm from the side a title is aligned to

}  // namespace

void PlotTitles(const Sheet& sheet, bool showBorder) {
    PageSurface& page = Drawing().page;
    page.state.drawWidth = 10;
    page.state.foreColor = kBlack;
    page.border = showBorder;
    const float width = static_cast<float>(page.PageWidth() - page.setup.marginLeft - page.setup.marginRight);
    const float printableHeight = GetYShift(Page, 0);
    // Each title's line height; the second title stands below the first, the footer in the
    // bottom margin.
    std::array<float, 3> h{};
    for (std::size_t i = 0; i < 3; ++i) {
        const SheetTitle& title = sheet.Titles[i];
        // A copy: the page caps its fonts at 24 points, the title keeps its size.
        GraphFont font = title.Font;
        SetFont(Page, 0, font, 1, h[i]);
        const float w = TextW(Page, 0, title.Caption);
        const std::array<float, 3> y = {1.5f * h[0], 2.5f * h[0] + h[1], printableHeight + h[2]};
        const float x = title.Alignment == 1 ? width - w - Inset : title.Alignment == 2 ? width / 2 - w / 2 : Inset;
        PrintProc(Page, 0, title.Caption, x, y[i]);
    }
}

}  // namespace tembrel
