// Every drawing operation on the window, on the page and on a device that does not exist,
// compared through the dumps of the picture and the page.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ScriptedUserInterface.h"
#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphRecords.h"

namespace tembrel {
namespace {

using testing::ScopedScriptedUI;

constexpr const char* kDevices[] = {"SCREEN", "PREVIEW", "PLOTTER"};

class DrawingLayerTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    void TearDown() override { ResetDrawing(); }

    static GraphPicture& Fresh() {
        ResetDrawing();
        return Drawing().pictures.Open(1);
    }
    static std::string ScreenDump() { return Drawing().pictures.Find(1)->list().Dump(); }
    static std::string PageDump() { return Drawing().page.drawing().Dump(); }

    ScopedScriptedUI ui;
};

struct DrawCase {
    const char* name;
    std::function<void(std::string_view device)> draw;
    const char* screen;  // the picture of graph 1 after drawing on "SCREEN"
    const char* page;    // the page after drawing on "PREVIEW"
};

const std::vector<PolyPoint> kTriangle = {{0, 0}, {100, 0}, {50, 80}, {0, 0}};

const DrawCase kCases[] = {
    {"line in its own colour", [](auto d) { LineProc(d, 1, 100, 200, 300, 400, 255); },
     "line 100 200 300 400 pen=255/15/0\n", "line 100 200 300 400 pen=255/0.567/0\n"},
    {"lines from the current position, rounded on the page",
     [](auto d) {
         SetCurrentPos(d, 1, 10.5f, 20);
         LineProc(d, 1, -999, -999, 30.5f, 41.5f, 0);
         LineProc(d, 1, -999, -999, 50, 60, 0);
         LineProc(d, 1, -999, 5, 7, 8, 0);  // only one of the two is -999: a plain line
     },
     "line 10.5 20 30.5 41.5 pen=0/15/0\nline 30.5 41.5 50 60 pen=0/15/0\nline -999 5 7 8 pen=0/15/0\n",
     "line 10.5 20 30 42 pen=0/0.567/0\nline 30 42 50 60 pen=0/0.567/0\nline -999 5 7 8 pen=0/0.567/0\n"},
    {"SetPoint moves the current position as SetCurrentPos does",
     [](auto d) {
         SetPoint(d, 1, 70, 80.5f);
         LineProc(d, 1, -999, -999, 90.5f, 100, 0);
     },
     "line 70 80.5 90.5 100 pen=0/15/0\n", "line 70 80.5 90 100 pen=0/0.567/0\n"},
    {"outlined box filled by the fill style",
     [](auto d) {
         SetFillStyle(d, 1, 0);
         SetFillColor(d, 1, 255);
         SetForeColor(d, 1, 0xFF0000);
         SquareProc(d, 1, 10, 20, 110.5f, 120.5f, "B");
     },
     "box 10 20 110.5 120.5 pen=16711680/15/0 fill=255/solid\n",
     "box 10 20 110 120 pen=16711680/0.567/0 fill=255/solid\n"},
    {"solid box in the foreground colour on the window only",
     [](auto d) {
         SetForeColor(d, 1, 0x00FF00);
         SquareProc(d, 1, 0, 0, 50, 50, "F");
     },
     "box 0 0 50 50 pen=65280/15/0 fill=65280/solid\n", "box 0 0 50 50 pen=65280/0.567/0 fill=0/transparent\n"},
    {"hatched circle",
     [](auto d) {
         SetFillStyle(d, 1, 2);
         CircleProc(d, 1, 100.5f, 200, 50.5f);
     },
     "circle 100.5 200 50.5 pen=0/15/0 fill=0/horizontal\n", "circle 100 200 50 pen=0/0.567/0 fill=0/horizontal\n"},
    {"pie slice: black outline on the page, which stays transparent",
     [](auto d) {
         SetForeColor(d, 1, 255);
         SetFillStyle(d, 1, 0);
         SetFillColor(d, 1, 255);
         ArcProc(d, 1, 1000, 1000, 0, 90, 100);
         CircleProc(d, 1, 0, 0, 10);
     },
     "pie 900 900 1100 1100 from 0 sweep 90 pen=255/15/0 fill=255/solid\n"
     "circle 0 0 10 pen=255/15/0 fill=255/solid\n",
     "pie 900 900 1100 1100 from 0 sweep 90 pen=255/0.567/0 fill=255/solid\n"
     "pie 900 900 1100 1100 from 0 sweep 90 pen=0/0.567/0 fill=255/transparent\n"
     "circle 0 0 10 pen=255/0.567/0 fill=255/transparent\n"},
    {"slices run counter-clockwise, across zero degrees too",
     [](auto d) {
         ArcProc(d, 1, 0, 0, 270, 90, 100);
         ArcProc(d, 1, 0, 0, 0, 360, 100);
     },
     "pie -100 -100 100 100 from 270 sweep 180 pen=0/15/0 fill=0/transparent\n"
     "pie -100 -100 100 100 from 0 sweep 360 pen=0/15/0 fill=0/transparent\n",
     "pie -100 -100 100 100 from 270 sweep 180 pen=0/0.567/0 fill=0/transparent\n"
     "pie -100 -100 100 100 from 270 sweep 180 pen=0/0.567/0 fill=0/transparent\n"
     "pie -100 -100 100 100 from 0 sweep 360 pen=0/0.567/0 fill=0/transparent\n"
     "pie -100 -100 100 100 from 0 sweep 360 pen=0/0.567/0 fill=0/transparent\n"},
    {"slices of 1 degree or less are left off the page",
     [](auto d) {
         ArcProc(d, 1, 1000, 1000, 10, 10.5f, 100);
         ArcProc(d, 1, 1000, 1000, 10, 11, 100);
     },
     "pie 900 900 1100 1100 from 10 sweep 0.5 pen=0/15/0 fill=0/transparent\n"
     "pie 900 900 1100 1100 from 10 sweep 1 pen=0/15/0 fill=0/transparent\n",
     ""},
    {"filled polygon with a black outline on the page",
     [](auto d) {
         SetFillStyle(d, 1, 0);
         SetFillColor(d, 1, 0x00FF00);
         SetForeColor(d, 1, 255);
         PolygonProc(d, 1, kTriangle);
         LineProc(d, 1, -999, -999, 1, 1, 0x0000FF);
     },
     "polygon 0 0 100 0 50 80 0 0 pen=255/15/0 fill=65280/solid\nline 0 0 1 1 pen=255/15/0\n",
     "polygon 0 0 100 0 50 80 0 0 fill=65280/solid\npolygon 0 0 100 0 50 80 0 0 pen=0/0.567/0\n"
     "line 0 0 1 1 pen=255/0.567/0\n"},
    {"text turns the page's colour black",
     [](auto d) {
         SetForeColor(d, 1, 255);
         PrintProc(d, 1, "Na-Cl", 100.5f, 200.5f);
         SquareProc(d, 1, 0, 0, 10, 10, "B");
     },
     "text 100.5 200.5 \"Na-Cl\" colour=255 font=ARIAL/8\nbox 0 0 10 10 pen=255/15/0 fill=0/transparent\n",
     "text 100 200 \"Na-Cl\" colour=0 font=ARIAL/8\nbox 0 0 10 10 pen=0/0.567/0 fill=0/transparent\n"},
    {"pen width in window pixels and in hundredths of a centimetre on the page",
     [](auto d) {
         SetDrawWidth(d, 1, 2);
         SetDrawStyle(d, 1, 1);
         LineProc(d, 1, 0, 0, 10, 10, 0);
     },
     "line 0 0 10 10 pen=0/30/1\n", "line 0 0 10 10 pen=0/11.34/1\n"},
    {"fill styles",
     [](auto d) {
         for (int style : {3, 4, 5, 6, 7, 9}) {
             SetFillStyle(d, 1, style);
             CircleProc(d, 1, 0, 0, 10);
         }
     },
     "circle 0 0 10 pen=0/15/0 fill=0/vertical\ncircle 0 0 10 pen=0/15/0 fill=0/upward\n"
     "circle 0 0 10 pen=0/15/0 fill=0/downward\ncircle 0 0 10 pen=0/15/0 fill=0/cross\n"
     "circle 0 0 10 pen=0/15/0 fill=0/diagonalcross\ncircle 0 0 10 pen=0/15/0 fill=0/transparent\n",
     "circle 0 0 10 pen=0/0.567/0 fill=0/vertical\ncircle 0 0 10 pen=0/0.567/0 fill=0/upward\n"
     "circle 0 0 10 pen=0/0.567/0 fill=0/downward\ncircle 0 0 10 pen=0/0.567/0 fill=0/cross\n"
     "circle 0 0 10 pen=0/0.567/0 fill=0/diagonalcross\ncircle 0 0 10 pen=0/0.567/0 fill=0/transparent\n"},
    {"defaults: the page keeps its colours",
     [](auto d) {
         SetForeColor(d, 1, 255);
         SetFillColor(d, 1, 255);
         SetFillStyle(d, 1, 0);
         SetDrawWidth(d, 1, 3);
         SetDrawStyle(d, 1, 2);
         SetDefault(d, 1);
         CircleProc(d, 1, 0, 0, 10);
     },
     "circle 0 0 10 pen=0/15/0 fill=16777215/transparent\n", "circle 0 0 10 pen=255/0.567/0 fill=255/transparent\n"},
    {"fonts: capped at 24 points, times the ratio on the window, times 0.75 on the page",
     [](auto d) {
         GraphFont font{"ARIAL", 30, 1, 0};
         float height = -1;
         SetFont(d, 1, font, 0.5f, height);
         PrintProc(d, 1, "A", 0, 0);
         SetFontSize(d, 1, 10, height);
         PrintProc(d, 1, "B", 0, 0);
     },
     "text 0 0 \"A\" colour=0 font=ARIAL/12/bold\ntext 0 0 \"B\" colour=0 font=ARIAL/10/bold\n",
     "text 0 0 \"A\" colour=0 font=ARIAL/18/bold\ntext 0 0 \"B\" colour=0 font=ARIAL/7.5/bold\n"},
};

TEST_F(DrawingLayerTest, EveryOperationOnEveryDevice) {
    for (const DrawCase& c : kCases) {
        for (std::string_view device : kDevices) {
            SCOPED_TRACE(std::string(c.name) + " on " + std::string(device));
            Fresh();
            c.draw(device);
            EXPECT_EQ(ScreenDump(), device == "SCREEN" ? c.screen : "");
            EXPECT_EQ(PageDump(), device == "PREVIEW" ? c.page : "");
        }
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(DrawingLayerTest, PageFillCodes) {
    const int expected[] = {1, 0, 6, 7, 5, 2, 3, 4};
    for (int style = 0; style < 8; ++style) EXPECT_EQ(PageFillCode(style), expected[style]) << style;
    for (int style : {-1, 8, 9, 32767}) EXPECT_EQ(PageFillCode(style), 0) << style;
    Fresh();
    SetFillStyle("SCREEN", 1, 9);
    EXPECT_EQ(Drawing().pictures.Find(1)->state.fillStyle, 9);  // the window takes it as it is
}

TEST_F(DrawingLayerTest, SetFontCapsTheCallersRecordOnEveryDevice) {
    for (std::string_view device : kDevices) {
        GraphFont font{"ARIAL", 30, 0, 0};
        float height = -1;
        SetFont(device, 1, font, 1, height);
        EXPECT_EQ(font.Size, 24) << device;
        EXPECT_EQ(height, device == "SCREEN" ? 23 * 24 : device == "PREVIEW" ? 23 * 18 : -1) << device;
    }
}

TEST_F(DrawingLayerTest, MeasuresInTheCurrentFont) {
    struct Expected {
        const char* device;
        float height, width;
    };
    // 10 points on the window, 7.5 on the page, whole twips there (172.5 to the even 172).
    for (Expected e : {Expected{"SCREEN", 230, 300}, Expected{"PREVIEW", 172, 225}, Expected{"PLOTTER", 0, 0}}) {
        Fresh();
        GraphFont font{"ARIAL", 10, 0, 0};
        float height = 0;
        SetFont(e.device, 1, font, 1, height);
        EXPECT_EQ(TextH(e.device, 1), e.height) << e.device;
        EXPECT_EQ(TextW(e.device, 1, "Na+"), e.width) << e.device;
    }
}

TEST_F(DrawingLayerTest, ScaleHelpers) {
    GraphPicture& picture = Fresh();
    picture.geometry.scaleHeight = 4321;
    EXPECT_EQ(GetYShift("SCREEN", 1), 4321);
    EXPECT_EQ(GetYShift("PREVIEW", 1), 16840 - 567 - 567);  // A4 less the margins
    EXPECT_EQ(GetYShift("PLOTTER", 1), 16840 - 567 - 567);

    struct Window {
        float width, height, ratio, radius;
    };
    for (Window w : {Window{3000, 8000, 1, 0.06f}, Window{3000, 2000, 0.6f, 0.04f}, Window{2500, 4000, 0.7f, 0.05f},
                     Window{100, 100, 0.02f, 0.002f}}) {
        picture.geometry.width = w.width;
        picture.geometry.height = w.height;
        float ratio = -1;
        GetRatio("SCREEN", 1, ratio);
        EXPECT_FLOAT_EQ(ratio, w.ratio) << w.width << " x " << w.height;
        EXPECT_FLOAT_EQ(GetRadius(1, 0.1f, "SCREEN"), w.radius) << w.width << " x " << w.height;
    }
    float ratio = 0.25f;
    GetRatio("PLOTTER", 1, ratio);
    EXPECT_EQ(ratio, 0.25f);
    GetRatio("PREVIEW", 1, ratio);
    EXPECT_EQ(ratio, 1);
    EXPECT_EQ(GetRadius(1, 0.1f, "PREVIEW"), 0.1f);
    EXPECT_EQ(GetRadius(1, 0.1f, "PLOTTER"), 0.1f);
}

TEST_F(DrawingLayerTest, AGraphWithoutWindowReportsEachOperation) {
    GraphFont font{"ARIAL", 10, 0, 0};
    float value = 7;
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { SetForeColor("SCREEN", 9, 0); }, "Error in Sub SetForeColor: "},
        {[] { SetFillColor("SCREEN", 9, 0); }, "Error in sub SetFillColor: "},
        {[] { SetDrawWidth("SCREEN", 9, 1); }, "Error in Sub SetDrawWidth: "},
        {[] { SetDrawStyle("SCREEN", 9, 1); }, "Error in sub SetDrawStyle: "},
        {[] { SetFillStyle("SCREEN", 9, 1); }, "Error in sub SetFillStyle: "},
        {[] { SetDefault("SCREEN", 9); }, "Error in sub SetDefault: "},
        {[] { SetCurrentPos("SCREEN", 9, 0, 0); }, "Error in sub SetCurrentPos: "},
        {[] { SetPoint("SCREEN", 9, 0, 0); }, "Error in sub SetPoint: "},
        {[] { SquareProc("SCREEN", 9, 0, 0, 1, 1, "B"); }, "Error in sub SquareProc: "},
        {[] { CircleProc("SCREEN", 9, 0, 0, 1); }, "Error in function CircleProc: "},
        {[] { ArcProc("SCREEN", 9, 0, 0, 0, 90, 1); }, "Error in sub ArcProc: "},
        {[] { PolygonProc("SCREEN", 9, kTriangle); }, "Error in function PolygonProc: "},
        {[] { PrintProc("SCREEN", 9, "x", 0, 0); }, "Error in function PrintProc: "},
        {[&] { SetFont("SCREEN", 9, font, 1, value); }, "Error in sub SetFont: "},
        {[&] { SetFontSize("SCREEN", 9, 10, value); }, "Error in sub SetFontSize: "},
        {[&] { value = TextH("SCREEN", 9); }, "Error in Sub TextH: "},
        {[&] { value = TextW("SCREEN", 9, "x"); }, "Error in sub TextW: "},
        {[&] { value = GetYShift("SCREEN", 9); }, "Error in sub GetYShift: "},
        {[&] { GetRatio("SCREEN", 9, value); }, "Error in function GetRatio: "},
        {[&] { value = GetRadius(9, 1, "SCREEN"); }, "Error in function GetRadius: "},
    };
    for (const auto& [operation, prefix] : cases) {
        ui->messages.clear();
        value = 7;
        operation();
        ASSERT_EQ(ui->messages.size(), 1u) << prefix;
        EXPECT_EQ(ui->messages[0].text, std::string(prefix) + "there is no graph window 9");
        EXPECT_EQ(ui->messages[0].style, mb::Critical);
        EXPECT_EQ(ui->messages[0].title, "Tembrel");
        if (value != 7) {
            EXPECT_EQ(value, 0) << prefix;  // an operation with a result answers 0
        }
    }
    ui->messages.clear();
    LineProc("SCREEN", 9, 0, 0, 1, 1, 0);  // lines never report
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(DrawingLayerTest, CoordinatesBeyondALongAreReportedAndNotDrawn) {
    CircleProc("PREVIEW", 1, 1e12f, 0, 10);
    CircleProc("SCREEN", 1, 0, 1e12f, 10);
    PrintProc("SCREEN", 1, "x", std::numeric_limits<float>::quiet_NaN(), 0);
    LineProc("PREVIEW", 1, 0, 0, 3e9f, 0, 0);
    EXPECT_EQ(ui->texts(), (std::vector<std::string>{"Error in function CircleProc: Overflow",
                                                     "Error in function CircleProc: Overflow",
                                                     "Error in function PrintProc: Overflow"}));
    EXPECT_EQ(ScreenDump(), "");
    EXPECT_EQ(PageDump(), "");
}

TEST_F(DrawingLayerTest, ARedrawShowsItsFirstErrorOnceAtItsEnd) {
    {
        RedrawScope redraw;
        SetForeColor("SCREEN", 5, 0);
        {
            RedrawScope inner;  // a redraw inside a redraw is the same redraw
            CircleProc("SCREEN", 5, 0, 0, 10);
        }
        PrintProc("SCREEN", 5, "x", 0, 0);
        EXPECT_TRUE(ui->messages.empty());
    }
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"Error in Sub SetForeColor: there is no graph window 5"});
    SetForeColor("SCREEN", 5, 0);  // outside a redraw at once
    EXPECT_EQ(ui->messages.size(), 2u);
}

TEST_F(DrawingLayerTest, ResetEmptiesPicturesAndPageButKeepsTheMetrics) {
    TextMetricsSlot::Scope<> metrics(std::make_unique<FixedTextMetrics>());
    Drawing().YShift = 100;
    CircleProc("PREVIEW", 1, 0, 0, 10);
    ResetDrawing();
    EXPECT_EQ(Drawing().pictures.Find(1), nullptr);
    EXPECT_TRUE(Drawing().page.drawing().empty());
    EXPECT_EQ(Drawing().YShift, 0);
    EXPECT_EQ(Drawing().MajorTickLength, 85.05f);
    EXPECT_EQ(Drawing().MinorTickLength, 56.7f);
    EXPECT_EQ(&Metrics(), &*metrics);
}

}  // namespace
}  // namespace tembrel
