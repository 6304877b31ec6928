// Straight lines, polynomials and the K-Mg-Na line of a graph with axes 0 .. 10 by 0 .. 10 laid
// out at 100 twips per unit: x_dev = 1000 + 100 x, y_dev = 5000 - 1000 - 100 y.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "ScriptedUserInterface.h"
#include "graph/CurveDrawing.h"
#include "graph/DrawingContext.h"
#include "graph/GraphTables.h"

namespace tembrel {
namespace {

using testing::ScopedScriptedUI;

class CurveDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGraphTables();
        ResetDrawing();
        graphTables().ResizeSlots(1, 4);
        Drawing().pictures.Open(1);
        Drawing().YShift = 5000;
        for (GraphAxis* axis : {&graphTables().XAxes[1], &graphTables().YAxes[1]}) {
            axis->Origin = 1000;
            axis->Bottom = 1000;
            axis->Scale = 0.01f;
            axis->Start = 0;
            axis->End = 10;
        }
        graphTables().GraphStates[1].TickLabelFont = {"ARIAL", 8, 0, 0};
    }
    void TearDown() override {
        ResetGraphTables();
        ResetDrawing();
    }
    static Curve& Slot(int i) { return graphTables().Curves[1][static_cast<std::size_t>(i)]; }
    static Curve Line(float c0, float c1, float from, float to) {
        Curve c;
        c.Kind = 1;
        c.Coefficients = {c0, c1, 0, 0, 0, 0};
        c.XFrom = from;
        c.XTo = to;
        c.Width = 1;
        return c;
    }
    static std::string Dump() { return Drawing().pictures.Find(1)->list().Dump(); }

    ScopedScriptedUI ui;
};

struct LineCase {
    const char* name;
    Curve curve;
    const char* drawn;
    float from, to;  // kept afterwards
};

TEST_F(CurveDrawingTest, StraightLinesStayInsideThePlot) {
    const LineCase cases[] = {
        {"Auto y = 2x ends at the top", Line(0, 2, -999, -999), "line 1000 4000 1500 3000 pen=0/15/0\n", 0, 5},
        {"a typed start with an Auto end", Line(0, 2, 2, -999), "line 1200 3600 1500 3000 pen=0/15/0\n", 2, 5},
        {"an Auto start with a typed end", Line(0, 2, -999, 4), "line 1000 4000 1400 3200 pen=0/15/0\n", 0, 4},
        {"typed ends beyond the X axis", Line(1, 0.5f, -20, 30), "line 1000 3900 2000 3400 pen=0/15/0\n", 0, 10},
        {"a horizontal line outside is not clipped", Line(20, 0, -999, -999), "line 1000 2000 2000 2000 pen=0/15/0\n",
         0, 10},
        {"a line that misses the plot is not drawn", Line(100, 2, -999, -999), "", -999, -999},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing().pictures.Open(1).Clear();
        Slot(1) = c.curve;
        PlotCurves("SCREEN", 1);
        EXPECT_EQ(Dump(), c.drawn);
        EXPECT_FLOAT_EQ(Slot(1).XFrom, c.from);
        EXPECT_FLOAT_EQ(Slot(1).XTo, c.to);
    }
}

TEST_F(CurveDrawingTest, AFreeSlotEndsTheCurvesAndNegativeKindsAreSkipped) {
    Slot(1) = Line(1, 0, -999, -999);
    Slot(2) = Line(2, 0, -999, -999);
    Slot(2).Kind = -1;
    Slot(3) = Line(3, 0, -999, -999);
    Slot(5) = Line(5, 0, -999, -999);
    PlotCurves("SCREEN", 1);
    EXPECT_EQ(Dump(), "line 1000 3900 2000 3900 pen=0/15/0\nline 1000 3700 2000 3700 pen=0/15/0\n");
}

TEST_F(CurveDrawingTest, APolynomialIsJoinedAcrossTheGapWhereItLeavesTheRange) {
    // y = 12 - 4 (x - 5)^2 rises above the plot between x = 4.3 and 5.7 and re-enters it.
    Curve c;
    c.Kind = 2;
    c.Coefficients = {-88, 40, -4, 0, 0, 0};
    c.XFrom = -999;
    c.XTo = -999;
    Slot(1) = c;
    PlotCurves("SCREEN", 1);
    const std::string dump = Dump();
    int gaps = 0, segments = 0;
    for (std::size_t at = 0; (at = dump.find("line ", at)) != std::string::npos; ++at, ++segments) {
        float x1, y1, x2, y2;
        ASSERT_EQ(std::sscanf(dump.c_str() + at, "line %f %f %f %f", &x1, &y1, &x2, &y2), 4);
        EXPECT_GE(y2, 3000 - 0.5f);  // never above the top of the plot
        EXPECT_LE(y2, 4000 + 0.5f);
        if (x2 - x1 > 11) {  // more than one step of 0.1: the jump over the gap, 4.2 to 5.8
            ++gaps;
            EXPECT_NEAR(x1, 1420, 0.5);
            EXPECT_NEAR(x2, 1580, 0.5);
        }
    }
    EXPECT_EQ(gaps, 1);
    EXPECT_EQ(segments, 9 + 1 + 9);  // points 3.3 .. 4.2 and 5.8 .. 6.7, joined by the jump
}

TEST_F(CurveDrawingTest, TheEquilibriumLineKeepsBlackSegmentsDotsAndLabelsInARedCurve) {
    graphTables().IonSets[1].FactorsA = {0, 1, 1, 1};
    graphTables().XAxes[1].End = 100;
    graphTables().XAxes[1].Scale = 0.1f;
    graphTables().YAxes[1].End = 100;
    graphTables().YAxes[1].Scale = 0.1f;
    Curve c;
    c.Kind = 11;
    c.Color = kRed;
    c.Width = 1;
    Slot(1) = c;
    PlotCurves("SCREEN", 1);
    const DisplayList& list = Drawing().pictures.Find(1)->list();
    int dots = 0, segments = 0;
    std::string labels;
    for (const Primitive& p : list.primitives()) {
        if (p.kind == PrimitiveKind::Circle) {
            ++dots;
            EXPECT_FLOAT_EQ(p.x2, 28.35f);
            EXPECT_EQ(list.state(p.state).fillColor, kBlack);
            EXPECT_EQ(list.state(p.state).fill, FillPattern::Solid);
        }
        if (p.kind == PrimitiveKind::Line) {
            ++segments;
            EXPECT_EQ(list.state(p.state).foreColor, kBlack);
        }
        if (p.kind == PrimitiveKind::Text) labels += std::string(list.text(p)) + " ";
    }
    EXPECT_EQ(dots, 17);
    EXPECT_EQ(segments, 16);
    EXPECT_EQ(labels, "80 160 240 320 ");
    // Point 1 (20 degrees): terms 100, 331.48, 97900: x = p2 + p3 / 2, y = 0.866 p3.
    const Primitive& first = list.primitives().front();
    const double sum = 100 + std::sqrt(109880.0) + 97900;
    EXPECT_NEAR(first.x1, 1000 + (std::sqrt(109880.0) / sum * 100 + 97900 / sum * 50) * 10, 0.01);
    EXPECT_NEAR(first.y1, 4000 - 0.866 * 97900 / sum * 100 * 10, 0.01);
}

}  // namespace
}  // namespace tembrel
