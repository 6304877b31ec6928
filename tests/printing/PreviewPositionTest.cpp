// The preview's position labels and clicks in the sheet's terms: centimetres from the bottom-left
// corner of the printable area, y upwards, whatever the paper, orientation and margins.
#include <gtest/gtest.h>

#include "base/LocaleSettings.h"
#include "graph/PageSurface.h"
#include "printing/PreviewPosition.h"

namespace tembrel {
namespace {

PageSurface pageOf(int paper, int orientation, std::int32_t top, std::int32_t bottom) {
    PageSurface page;
    page.setup = PageSetup{.paper = paper, .orientation = orientation, .marginTop = top, .marginBottom = bottom};
    return page;
}

TEST(PreviewPositionTest, TheBottomLeftCornerOfThePrintableAreaIsTheSheetsOrigin) {
    const PageSurface a4 = pageOf(9, 0, 1134, 567);
    const std::int32_t height = a4.PageHeight() - 1134 - 567;
    EXPECT_EQ(PrintableHeight(a4), height);

    const PositionTexts corner = PreviewPositionTexts(a4, 0, height);
    EXPECT_EQ(corner.x, "X: 0.0");
    EXPECT_EQ(corner.y, "Y: 0.0");
    const PositionTexts top = PreviewPositionTexts(a4, 567 * 3.04, 0);
    EXPECT_EQ(top.x, "X: 3.0");
    EXPECT_EQ(top.y, "Y: 26.7");  // 29.7 cm of paper less 3 cm of margins

    const SheetPoint click = SheetPointOf(a4, 1000.4, height - 2000.6);
    EXPECT_EQ(click.x, 1000);
    EXPECT_EQ(click.y, 2001);
}

TEST(PreviewPositionTest, LandscapeAndOutsideThePaperStayInSheetCentimetres) {
    const PageSurface landscape = pageOf(9, 1, 567, 567);
    const std::int32_t height = PrintableHeight(landscape);
    ASSERT_LT(height, 21 * 567);  // the short side stands
    // Left of and below the printable area the numbers turn negative instead of stopping.
    const PositionTexts outside = PreviewPositionTexts(landscape, -567, height + 567 * 2);
    EXPECT_EQ(outside.x, "X: -1.0");
    EXPECT_EQ(outside.y, "Y: -2.0");
    // A view can report anything; the click stays a defined number.
    EXPECT_EQ(SheetPointOf(landscape, 1e300, -1e300).x, 1000000000);
}

TEST(PreviewPositionTest, TheLabelsUseTheSystemDecimalSeparator) {
    LocaleSettings comma;
    comma.decimalSeparator = ',';
    ScopedLocale scoped(comma);
    const PageSurface a4 = pageOf(9, 0, 567, 567);
    const PositionTexts texts = PreviewPositionTexts(a4, 567 * 12.25, PrintableHeight(a4) - 567 * 7.5);
    EXPECT_EQ(texts.x, "X: 12,3");
    EXPECT_EQ(texts.y, "Y: 7,5");
}

}  // namespace
}  // namespace tembrel
