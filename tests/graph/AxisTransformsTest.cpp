// Layout and transforms against numbers worked by hand (written beside each assertion).
#include "graph/AxisTransforms.h"

#include <gtest/gtest.h>

#include "ScriptedUserInterface.h"
#include "graph/DrawingContext.h"
#include "graph/PlotLayout.h"

namespace tembrel {
namespace {

using testing::ScopedScriptedUI;

// Works through the ways between data values, triangle percentages and device coordinates for
// graph 1. The fixture gives both axes known places and scales, so that one X unit is 12 twips and
// one Y unit 10, and the tests then change single values such as a scale or the logarithmic flag.
// Transform stores the diagram type and converts the points in place, while the other functions
// are called directly. Tables and drawing state are global, hence the reset on both sides of a
// test.
class AxisTransformsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGraphTables();
        ResetDrawing();
        GraphTables& t = graphTables();
        t.ResizeSlots(1, 10);
        t.SizePointTables(1, 4, 10, false);
        // X: Origin 500, 0 to 100 over 1200 twips. Y: 400 above the bottom of a 2000-twip surface,
        // 0 to 100 over 1000 twips.
        Place(x(), 1200, 1.0f / 12);
        Place(y(), 1000, 0.1f);
        // Device Y grows downwards, so heights are taken off this value: a data Y of 30 lies at
        // 2000 - (400 + 30 x 10) = 1300.
        Drawing().YShift = 2000;
    }
    void TearDown() override {
        ResetGraphTables();
        ResetDrawing();
    }
    // The scale is data units per twip and must agree with the length, as nothing here derives it:
    // 100 / 1200 = 1/12 for X, 100 / 1000 = 0.1 for Y.
    static void Place(GraphAxis& a, float length, float scale) {
        a.Origin = 500;
        a.Bottom = 400;
        a.Length = length;
        a.Scale = scale;
        a.Start = 0;
        a.End = 100;
    }
    static GraphAxis& x() { return graphTables().XAxes[1]; }
    static GraphAxis& y() { return graphTables().YAxes[1]; }
    static PlotPoint& point(int i) { return graphTables().PlotPoints[1][static_cast<std::size_t>(i)]; }
    static void Transform(const char* type) {
        // The type must be stored before the call, since it decides whether the logarithmic flag
        // counts and how a missing value is treated.
        graphTables().GraphStates[1].DiagramType = type;
        TransformToScreenCoordinates("SCREEN", 1, graphTables().PlotPoints);
    }
    static PlotPoint Valid(float dataX, float dataY) { return {.DataX = dataX, .DataY = dataY, .Valid = -1}; }

    ScopedScriptedUI ui;
};

TEST_F(AxisTransformsTest, TheScreenLayoutIsASquareOnTheShorterSide) {
    struct Case {
        float width, height;
        const char* title;
        std::int16_t position;
        float origin, bottom, length;
    };
    const Case cases[] = {
        {3000, 2000, "", 0, 2000 / 6.0f, 400, 1200},         // s = 2000: s/6, s/5, 0.6 s
        {3000, 2000, "Wells", 1, 2000 / 6.0f, 2000 / 4.5f, 1200},  // a title below the plot: s/4.5
        {3000, 2000, "", 1, 2000 / 6.0f, 400, 1200},         // an empty title takes no room
        {3000, 2000, "Wells", 2, 2000 / 6.0f, 400, 1200},    // a title above the plot neither
        {1500, 4000, "", 0, 250, 300, 900},                  // s = 1500: 250, 300, 900
    };
    for (const Case& c : cases) {
        GraphPicture& picture = Drawing().pictures.Open(1);
        // The layout is worked out from the picture's size and the title, so both are in place
        // before DimScreenAxis.
        picture.geometry.scaleWidth = c.width;
        picture.geometry.scaleHeight = c.height;
        graphTables().GraphStates[1].Title = {.Text = c.title, .Position = c.position};
        DimScreenAxis(1);
        // Both axes must get the same three numbers, which is what makes the plot a square.
        for (const GraphAxis* a : {&x(), &y()}) {
            EXPECT_FLOAT_EQ(a->Origin, c.origin) << c.width << " " << c.title;
            EXPECT_FLOAT_EQ(a->Bottom, c.bottom) << c.width << " " << c.title;
            EXPECT_FLOAT_EQ(a->Length, c.length) << c.width << " " << c.title;
        }
    }
    EXPECT_FLOAT_EQ(x().Origin, 250);
}

TEST_F(AxisTransformsTest, LinearAxesPlaceValidPointsOnly) {
    point(1) = Valid(50, 30);
    // The starting 7 and 8 are no result of the transform, so a point that was moved by mistake
    // would show.
    point(2) = {.DevX = 7, .DevY = 8, .DataX = 50, .DataY = 30, .Valid = 0};
    graphTables().GraphStates[1].CoordsStale = -1;
    Transform("PIPER");
    EXPECT_FLOAT_EQ(point(1).DevX, 1100);  // 500 + 50 x 12
    EXPECT_FLOAT_EQ(point(1).DevY, 1300);  // 2000 - 400 - 30 x 10
    EXPECT_EQ(point(2).DevX, 7);           // Valid 0 keeps both
    EXPECT_EQ(point(2).DevY, 8);
    EXPECT_EQ(graphTables().GraphStates[1].CoordsStale, 0);
}

TEST_F(AxisTransformsTest, LogarithmicAxesOnScatterAndTimeGraphsOnly) {
    // Decades 0.1 to 100 over 1200 twips: 0.0025 decades a twip.
    x().Start = -1;
    x().End = 2;
    x().Scale = 0.0025f;
    x().IsLog = -1;
    for (const char* type : {"SCATTER", "TIME"}) {
        point(1) = Valid(10, 30);
        point(2) = Valid(0, 30);
        Transform(type);
        EXPECT_FLOAT_EQ(point(1).DevX, 1300) << type;  // 500 + (1 + 1) / 0.0025: two thirds along
        EXPECT_FLOAT_EQ(point(2).DevX, 900) << type;   // 0 is placed linearly: 500 + (0 + 1) / 0.0025
    }
    point(1) = Valid(10, 30);
    Transform("LL");
    EXPECT_FLOAT_EQ(point(1).DevX, 4900);  // linear whatever IsLog: 500 + (10 + 1) / 0.0025
}

TEST_F(AxisTransformsTest, ASchoellerPointWithoutAValueKeepsItsHeight) {
    // The point is valid but its Y is missing: X is placed as usual, and the 77 shows that DevY
    // isn't written.
    point(1) = {.DevY = 77, .DataX = 2, .DataY = -999, .Valid = -1};
    point(2) = Valid(3, 20);
    Transform("SCHOELLER");
    EXPECT_FLOAT_EQ(point(1).DevX, 524);  // 500 + 2 x 12
    EXPECT_EQ(point(1).DevY, 77);
    EXPECT_FLOAT_EQ(point(2).DevY, 1400);  // 2000 - 400 - 20 x 10
}

TEST_F(AxisTransformsTest, AZeroScaleStopsTheTransformWithItsMessage) {
    point(1) = Valid(50, 30);
    graphTables().GraphStates[1].CoordsStale = -1;
    x().Scale = 0;
    Transform("SCATTER");
    EXPECT_EQ(ui->texts(),
              std::vector<std::string>{"Error in sub TransformToScreenCoordinates: Division by zero"});
    // The stale flag is cleared by a transform that runs through, as in the linear test; after an
    // error it stays at -1.
    EXPECT_EQ(graphTables().GraphStates[1].CoordsStale, -1);
}

TEST_F(AxisTransformsTest, TextCoordinatesGoBothWays) {
    float outX = -1, outY = -1;
    TransFormTextCoordinate(1, 1, 50, 30, outX, outY);
    EXPECT_FLOAT_EQ(outX, 1100);  // (50 - 0) x 12 + 500
    EXPECT_FLOAT_EQ(outY, 1300);  // 2000 - (30 x 10 + 400)
    // Direction 1 goes from data to device coordinates; 0 and 2 both go back. A coordinate of -999
    // leaves its output alone while the other is still converted, so the last call below still
    // finds the 1300 of the call before it.
    TransFormTextCoordinate(1, 0, 1100, 1300, outX, outY);
    EXPECT_FLOAT_EQ(outX, 50);  // (1100 - 500) / 12
    EXPECT_FLOAT_EQ(outY, 30);  // (2000 - 1300 - 400) / 10
    outX = outY = -1;
    TransFormTextCoordinate(1, 1, -999, 30, outX, outY);
    EXPECT_EQ(outX, -1);
    EXPECT_FLOAT_EQ(outY, 1300);
    TransFormTextCoordinate(1, 2, 1100, -999, outX, outY);
    EXPECT_FLOAT_EQ(outX, 50);
    EXPECT_FLOAT_EQ(outY, 1300);
}

TEST_F(AxisTransformsTest, TrianglePercentages) {
    struct Case {
        // Element 0 isn't used; the percentages are elements 1 to 3. A full share puts the point
        // on a corner: the first at (0, 0), the second at (100, 0), the third at (50, 86.6).
        std::array<float, 4> p;
        float x, y;
    };
    const Case cases[] = {
        {{0, 20, 30, 50}, 55, 43.3f},  // foot 100 x 30 / 50 = 60; 60 + 50 x (50 - 60) / 100; 0.866 x 50
        {{0, 100, 0, 0}, 0, 0},
        {{0, 0, 100, 0}, 100, 0},
        {{0, 0, 0, 100}, 50, 86.6f},
        {{0, 50, 50, 0}, 50, 0},
        {{0, 0, 25, 75}, 62.5f, 64.95f},  // foot 100: 100 + 75 x (50 - 100) / 100; 0.866 x 75
    };
    for (const Case& c : cases) {
        float x = -1, y = -1;
        TransformPercToXY(c.p, x, y);
        EXPECT_FLOAT_EQ(x, c.x) << c.p[1] << " " << c.p[2] << " " << c.p[3];
        EXPECT_FLOAT_EQ(y, c.y) << c.p[1] << " " << c.p[2] << " " << c.p[3];
    }
    EXPECT_TRUE(ui->messages.empty());
    float x = 5, y = 6;
    // Without any share there is no place in the triangle: both outputs keep their values and one
    // message appears. The apex case above, whose first two shares are also 0, passes without one.
    TransformPercToXY({0, 0, 0, 0}, x, y);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
    EXPECT_EQ(ui->messages.size(), 1u);
}

TEST_F(AxisTransformsTest, InsideGraphOnItsBordersAndOnALogarithmicAxis) {
    x().Start = -1;  // 0.1 to 100
    x().End = 2;
    x().IsLog = -1;
    y().End = 10;
    struct Case {
        float x, y;
        bool inside;
    };
    // The point is given in data values while the limits are exponents: 0.09 has the logarithm
    // -1.05, just below -1. The borders themselves count as inside on both axes.
    const Case cases[] = {{100, 5, true},    {0.1f, 5, true},  {100.5f, 5, false}, {0.09f, 5, false},
                          {50, 0, true},     {50, 10, true},   {50, 10.01f, false}, {50, -0.01f, false}};
    for (const Case& c : cases) EXPECT_EQ(InsideGraph(c.x, c.y, 1), c.inside) << c.x << " " << c.y;
}

TEST_F(AxisTransformsTest, InsideMapOnItsBorders) {
    // x 500 to 1700; y from 2000 - 400 - 1000 = 600 (top) to 1600 (X axis line).
    struct Case {
        double x, y;
        bool inside;
    };
    // Here the point is in device coordinates, so the smaller Y is the upper border.
    const Case cases[] = {{500, 1600, true},   {1700, 600, true},  {1700.01, 1000, false},
                          {499.99, 1000, false}, {1000, 599.99, false}, {1000, 1600.01, false}};
    for (const Case& c : cases) EXPECT_EQ(InsideMap(c.x, c.y, 1, "SCREEN"), c.inside) << c.x << " " << c.y;
    // Graph 4 has no axes in the tables: the answer is false with one message, and the cases above
    // have added none.
    EXPECT_FALSE(InsideMap(1000, 1000, 4, "SCREEN"));
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"Error in sub InsideMap: Subscript out of range"});
}

}  // namespace
}  // namespace tembrel
