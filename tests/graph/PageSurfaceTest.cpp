// The page as the preview shows it: composed between opening and closing, sized by its paper.
#include <gtest/gtest.h>

#include "base/NumberText.h"
#include "graph/PageSurface.h"

namespace tembrel {
namespace {

TEST(PageSurfaceTest, TheClosedPageIsShownUntilTheNextIsClosed) {
    PageSurface page;
    page.OpenPage();
    page.border = true;
    page.Picture("logo.png", 0, 0, 1134, 567);
    page.Line(0, 0, 100, 100);
    page.state.foreColor = kRed;
    page.SetFooter("|Page 3|");
    EXPECT_TRUE(page.shown().list.empty());
    page.ClosePage();

    page.OpenPage();  // the next page starts empty and without header or footer
    page.Circle(10, 10, 5);
    EXPECT_EQ(page.drawing().Dump(), "circle 10 10 5 pen=255/0.567/0 fill=0/transparent\n");
    EXPECT_EQ(page.footer().text, "");
    EXPECT_EQ(page.shown().list.Dump(), "picture 0 0 1134 567 \"logo.png\"\nline 0 0 100 100 pen=0/0.567/0\n");
    EXPECT_TRUE(page.shown().border);
    EXPECT_EQ(page.shown().footer.text, "|Page 3|");
    EXPECT_EQ(page.shown().footer.colour, kRed);
}

TEST(PageSurfaceTest, PaperAndOrientation) {
    PageSurface page;
    EXPECT_EQ(page.PageWidth(), 11907);  // A4, 21 by 29.7 cm
    EXPECT_EQ(page.PageHeight(), 16840);
    page.setup.orientation = 1;
    EXPECT_EQ(page.PageWidth(), 16840);
    EXPECT_EQ(page.PageHeight(), 11907);
    page.setup = PageSetup{.paper = 1};
    EXPECT_EQ(page.PageWidth(), 12242);  // Letter, 21.59 by 27.94 cm
    EXPECT_EQ(page.PageHeight(), 15842);
    EXPECT_FALSE(PaperByPosition(0));
    EXPECT_FALSE(PaperByPosition(14));
    EXPECT_EQ(PaperByPosition(10)->width, 8392);  // A5, 14.8 cm: 8391.6
}

// Every paper is its list text's size in centimetres times 567, halves to even; Executive is the
// printer's 7 1/4 inches wide.
TEST(PageSurfaceTest, EveryPaperIsItsCentimetresInWholeTwips) {
    struct Case {
        int position;
        long long width, height;  // hundredths of a millimetre
    };
    constexpr long long inch = 2540;
    const Case cases[] = {
        {1, 85 * inch / 10, 11 * inch},
        {2, 85 * inch / 10, 14 * inch},
        {3, 725 * inch / 100, 105 * inch / 10},
        {4, 11 * inch, 17 * inch},
        {5, 17 * inch, 11 * inch},
        {6, 55 * inch / 10, 85 * inch / 10},
        {7, 85 * inch / 10, 13 * inch},
        {8, 29700, 42000},
        {9, 21000, 29700},
        {10, 14800, 21000},
        {11, 25000, 35400},
        {12, 18200, 25700},
        {13, 21500, 27500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        ASSERT_TRUE(PaperByPosition(c.position));
        EXPECT_EQ(PaperByPosition(c.position)->width, RoundHalfEven(c.width * 567 / 1000.0));
        EXPECT_EQ(PaperByPosition(c.position)->height, RoundHalfEven(c.height * 567 / 1000.0));
    }
    // Worked by hand: Quarto's halves go to even, Executive's 18.415 cm is 10441.305.
    EXPECT_EQ(PaperByPosition(13)->width, 12190);   // 21.5 cm: 12190.5
    EXPECT_EQ(PaperByPosition(13)->height, 15592);  // 27.5 cm: 15592.5
    EXPECT_EQ(PaperByPosition(3)->width, 10441);
}

TEST(PageSurfaceTest, BorderHeaderAndFooterAroundThePrintableArea) {
    PageSurface page;  // A4, margins of 567 twips
    page.OpenPage();
    page.border = true;
    page.state.font = FontSpec{"ARIAL", 10, false, false};
    page.SetHeader("L|C|R");
    page.SetFooter("||Page 2");
    page.ClosePage();
    // Lines of 230 twips centred in the margins; characters 100 twips wide.
    EXPECT_EQ(PageFrameDrawing(page, FixedTextMetrics()).Dump(),
              "box 567 567 11340 16273 pen=0/15/0\n"
              "text 567 168.5 \"L\" colour=0 font=ARIAL/10\n"
              "text 5903.5 168.5 \"C\" colour=0 font=ARIAL/10\n"
              "text 11240 168.5 \"R\" colour=0 font=ARIAL/10\n"
              "text 10740 16441.5 \"Page 2\" colour=0 font=ARIAL/10\n");
}

}  // namespace
}  // namespace tembrel
