// The page as the preview shows it: composed between opening and closing, sized by its paper.
#include <gtest/gtest.h>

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
    EXPECT_EQ(page.PageWidth(), 11906);  // A4
    EXPECT_EQ(page.PageHeight(), 16838);
    page.setup.orientation = 1;
    EXPECT_EQ(page.PageWidth(), 16838);
    EXPECT_EQ(page.PageHeight(), 11906);
    page.setup = PageSetup{.paper = 1};
    EXPECT_EQ(page.PageWidth(), 12240);  // Letter, 8.5 by 11 inches
    EXPECT_EQ(page.PageHeight(), 15840);
    EXPECT_FALSE(PaperByPosition(0));
    EXPECT_FALSE(PaperByPosition(14));
    EXPECT_EQ(PaperByPosition(10)->width, 8391);  // A5, 148 mm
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
              "box 567 567 11339 16271 pen=0/15/0\n"
              "text 567 168.5 \"L\" colour=0 font=ARIAL/10\n"
              "text 5903 168.5 \"C\" colour=0 font=ARIAL/10\n"
              "text 11239 168.5 \"R\" colour=0 font=ARIAL/10\n"
              "text 10739 16439.5 \"Page 2\" colour=0 font=ARIAL/10\n");
}

}  // namespace
}  // namespace tembrel
