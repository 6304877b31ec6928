// Every symbol shape at one centre and half-size, on the window, on the page and in the two
// symbol dialogs, read back from the pictures' dumps.
#include <gtest/gtest.h>

#include <string>

#include "ScriptedUserInterface.h"
#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/SymbolShapes.h"

namespace tembrel {
namespace {

using testing::ScopedScriptedUI;

class SymbolShapesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetDrawing();
        Drawing().pictures.Open(1);
        SymbolDialogs() = {};
    }
    void TearDown() override {
        ResetDrawing();
        SymbolDialogs() = {};
    }
    // Shape k at (1000, 2000), half-size 100.5, after the window's colour was set to blue and the
    // fill to solid red.
    static std::string Draw(std::string_view device, int shape) {
        ResetDrawing();
        Drawing().pictures.Open(1);
        SetForeColor("SCREEN", 1, 0xFF0000);
        SetFillStyle(device, 1, 0);
        SetFillColor(device, 1, kRed);
        PlotSymbol(1000, 2000, shape, device, 100.5f, 1);
        return device == "SCREEN" ? Drawing().pictures.Find(1)->list().Dump() : Drawing().page.drawing().Dump();
    }

    ScopedScriptedUI ui;
};

struct ShapeCase {
    int shape;
    const char* screen;
    const char* page;
    const char* assign;  // at (100, 100), half-size 90
};

// The window's lines are blue; the page's polygon outlines are black, its lines keep the
// window's colour; the assign window outlines shapes 7 to 9 and draws nothing of 10 and 11.
const ShapeCase kShapes[] = {
    {-1, "", "", ""},
    {0, "", "", "point 100 100 pen=0/15/0\n"},
    {1, "circle 1000 2000 100.5 pen=16711680/15/0 fill=255/solid\n",
     "circle 1000 2000 100 pen=0/0.567/0 fill=255/solid\n", "circle 100 100 90 pen=0/15/0 fill=0/transparent\n"},
    {2, "box 899.5 1899.5 1100.5 2100.5 pen=16711680/15/0 fill=255/solid\n",
     "box 899.5 1899.5 1100 2100 pen=0/0.567/0 fill=255/solid\n", "box 10 10 190 190 pen=0/15/0 fill=0/transparent\n"},
    {3,
     "circle 1000 2000 80.4 pen=16711680/15/0 fill=255/solid\nline 1000 1899.5 1000 2100.5 pen=16711680/15/0\n"
     "line 899.5 2000 1100.5 2000 pen=16711680/15/0\n",
     "circle 1000 2000 80 pen=0/0.567/0 fill=255/solid\nline 1000 1900 1000 2100 pen=16711680/0.567/0\n"
     "line 900 2000 1100 2000 pen=16711680/0.567/0\n",
     "circle 100 100 72 pen=0/15/0 fill=0/transparent\nline 100 10 100 190 pen=0/15/0\nline 10 100 190 100 pen=0/15/0\n"},
    {4, "line 1000 1899.5 1000 2100.5 pen=16711680/15/0\nline 899.5 2000 1100.5 2000 pen=16711680/15/0\n",
     "line 1000 1900 1000 2100 pen=16711680/0.567/0\nline 900 2000 1100 2000 pen=16711680/0.567/0\n",
     "line 100 10 100 190 pen=0/15/0\nline 10 100 190 100 pen=0/15/0\n"},
    {5, "line 899.5 2100.5 1100.5 1899.5 pen=16711680/15/0\nline 899.5 1899.5 1100.5 2100.5 pen=16711680/15/0\n",
     "line 900 2100 1100 1900 pen=16711680/0.567/0\nline 900 1900 1100 2100 pen=16711680/0.567/0\n",
     "line 10 190 190 10 pen=0/15/0\nline 10 10 190 190 pen=0/15/0\n"},
    {6,
     "line 929.65 2070.35 1070.35 1929.65 pen=16711680/15/0\nline 929.65 1929.65 1070.35 2070.35 pen=16711680/15/0\n"
     "line 1000 1899.5 1000 2100.5 pen=16711680/15/0\nline 899.5 2000 1100.5 2000 pen=16711680/15/0\n",
     "line 930 2070 1070 1930 pen=16711680/0.567/0\nline 930 1930 1070 2070 pen=16711680/0.567/0\n"
     "line 1000 1900 1000 2100 pen=16711680/0.567/0\nline 900 2000 1100 2000 pen=16711680/0.567/0\n",
     "line 37 163 163 37 pen=0/15/0\nline 37 37 163 163 pen=0/15/0\nline 100 10 100 190 pen=0/15/0\n"
     "line 10 100 190 100 pen=0/15/0\n"},
    {7, "polygon 900 2000 1000 2100 1100 2000 1000 1900 900 2000 pen=16711680/15/0 fill=255/solid\n",
     "polygon 900 2000 1000 2100 1100 2000 1000 1900 900 2000 fill=255/solid\n"
     "polygon 900 2000 1000 2100 1100 2000 1000 1900 900 2000 pen=0/0.567/0\n",
     "line 10 100 100 190 pen=0/15/0\nline 100 190 190 100 pen=0/15/0\nline 190 100 100 10 pen=0/15/0\n"
     "line 100 10 10 100 pen=0/15/0\n"},
    {8, "polygon 900 2050 1100 2050 1000 1900 900 2050 pen=16711680/15/0 fill=255/solid\n",
     "polygon 900 2050 1100 2050 1000 1900 900 2050 fill=255/solid\n"
     "polygon 900 2050 1100 2050 1000 1900 900 2050 pen=0/0.567/0\n",
     "line 10 145 190 145 pen=0/15/0\nline 190 145 100 10 pen=0/15/0\nline 100 10 10 145 pen=0/15/0\n"},
    {9, "polygon 900 1950 1100 1950 1000 2100 900 1950 pen=16711680/15/0 fill=255/solid\n",
     "polygon 900 1950 1100 1950 1000 2100 900 1950 fill=255/solid\n"
     "polygon 900 1950 1100 1950 1000 2100 900 1950 pen=0/0.567/0\n",
     "line 10 55 190 55 pen=0/15/0\nline 190 55 100 190 pen=0/15/0\nline 100 190 10 55 pen=0/15/0\n"},
    {10, "circle 1000 2000 100.5 pen=16711680/15/0 fill=255/solid\n",
     "circle 1000 2000 100 pen=0/0.567/0 fill=255/solid\n", ""},
    {11, "box 899.5 1899.5 1100.5 2100.5 pen=16711680/15/0 fill=255/solid\n",
     "box 899.5 1899.5 1100 2100 pen=0/0.567/0 fill=255/solid\n", ""},
    {12, "", "", ""},
};

TEST_F(SymbolShapesTest, EveryShapeOnEveryDevice) {
    for (const ShapeCase& c : kShapes) {
        SCOPED_TRACE(c.shape);
        EXPECT_EQ(Draw("SCREEN", c.shape), c.screen);
        EXPECT_EQ(Draw("PREVIEW", c.shape), c.page);
        SymbolDialogs() = {};
        PlotSymbol(100, 100, c.shape, "ASSIGNYMBOLFORM", 90, 0);
        EXPECT_EQ(SymbolDialogs().assign.Dump(), c.assign);
        EXPECT_EQ(Draw("PLOTTER", c.shape), "");
    }
}

TEST_F(SymbolShapesTest, FilledShapesLeaveTheFillTransparent) {
    SetFillStyle("SCREEN", 1, 2);
    PlotSymbol(0, 0, 10, "SCREEN", 10, 1);
    PlotSymbol(0, 0, 11, "SCREEN", 10, 1);
    PlotSymbol(0, 0, 1, "SCREEN", 10, 1);
    EXPECT_EQ(Drawing().pictures.Find(1)->list().Dump(),
              "circle 0 0 10 pen=0/15/0 fill=0/solid\nbox -10 -10 10 10 pen=0/15/0 fill=0/solid\n"
              "circle 0 0 10 pen=0/15/0 fill=0/transparent\n");
}

TEST_F(SymbolShapesTest, ThePaletteDrawsShapesOneToNineWhateverTheNumber) {
    PlotSymbol(100, 100, 42, "DATASETFORM", 70, 0);
    const auto& palette = SymbolDialogs().palette;
    EXPECT_TRUE(palette[0].empty());
    for (int k = 1; k <= 9; ++k) EXPECT_FALSE(palette[static_cast<std::size_t>(k)].empty()) << k;
    // The cross-hair circle is smaller here, and the polygons are outlines.
    EXPECT_EQ(palette[3].Dump(),
              "circle 100 100 49 pen=0/15/0 fill=0/transparent\nline 100 30 100 170 pen=0/15/0\n"
              "line 30 100 170 100 pen=0/15/0\n");
    EXPECT_EQ(palette[8].Dump(),
              "line 30 135 170 135 pen=0/15/0\nline 170 135 100 30 pen=0/15/0\nline 100 30 30 135 pen=0/15/0\n");
}

TEST_F(SymbolShapesTest, TheLinesOfAGraphWithoutWindowAreBlack) {
    SetForeColor("PREVIEW", 0, kRed);
    PlotSymbol(0, 0, 4, "PREVIEW", 10, 0);
    EXPECT_EQ(Drawing().page.drawing().Dump(), "line 0 -10 0 10 pen=0/0.567/0\nline -10 0 10 0 pen=0/0.567/0\n");
}

}  // namespace
}  // namespace tembrel
