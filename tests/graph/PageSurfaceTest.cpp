// The page as the preview shows it: composed between opening and closing, sized by its paper.
#include <gtest/gtest.h>

#include "graph/PageSurface.h"

namespace tembrel {
namespace {

TEST(PageSurfaceTest, TheClosedPageIsShownUntilTheNextIsClosed) {
    PageSurface page;
    page.OpenPage();
    page.border = true;
    page.footer = "|Page 3|";
    page.Picture("logo.png", 0, 0, 1134, 567);
    page.Line(0, 0, 100, 100);
    EXPECT_TRUE(page.shown().list.empty());
    page.ClosePage();

    page.OpenPage();  // the next page starts empty and without header or footer
    page.Circle(10, 10, 5);
    EXPECT_EQ(page.drawing().Dump(), "circle 10 10 5 pen=0/0.567/0 fill=0/transparent\n");
    EXPECT_EQ(page.footer, "");
    EXPECT_EQ(page.shown().list.Dump(), "picture 0 0 1134 567 \"logo.png\"\nline 0 0 100 100 pen=0/0.567/0\n");
    EXPECT_TRUE(page.shown().border);
    EXPECT_EQ(page.shown().footer, "|Page 3|");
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

}  // namespace
}  // namespace tembrel
