// Symbols, legends, curves and a graph with a highlighted selection as they look: drawn through
// the engine, rendered at 96 dpi and compared with their control images (8 of 255 per channel,
// at most 0.5 % of the pixels beyond, for the glyphs of the texts).
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <memory>
#include <numeric>

#include "RenderCheck.h"
#include "TempFolder.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "graph/CurveDrawing.h"
#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphTables.h"
#include "graph/GraphWindows.h"
#include "graph/LegendDrawing.h"
#include "graph/PointDrawing.h"
#include "graph/SymbolShapes.h"
#include "graph/ui/PictureExport.h"
#include "graph/TextMetrics.h"
#include "graph/ui/QtTextMetrics.h"
#include "records/ListBox.h"

namespace tembrel {
namespace {

using testing::LooksLike;
using testing::TempFolder;

constexpr Colour kOrange = 0x00A0FF;
constexpr Colour kBlue = 0xFF0000;
constexpr Colour kGreen = 0x008000;

class PointsRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGraphTables();
        ResetDrawing();
        graphTables().ResizeSlots(1, 4);
        graphTables().GraphStates[1].DiagramType = "SCATTER";
        Drawing().pictures.Open(1);
        SetDefault("SCREEN", 1);
        auto& groups = graphTables().SymbolGroups;
        groups.assign(3, SymbolGroup{});
        groups[0] = Group("Wells", 1, kBlue, 0);
        groups[1] = Group("Springs", 2, kOrange, 1);
        groups[2] = Group("Rivers", 8, kGreen, 0);
    }
    void TearDown() override {
        ResetGraphTables();
        ResetDrawing();
        ResetListBox();
        Records().ListOrder.assign(1, 0);
        Records().RecordTable.Resize(0);
        graphWindows().IdentifyMode = 0;
    }
    static SymbolGroup Group(const char* legend, std::int16_t symbol, Colour colour, std::int16_t fill) {
        SymbolGroup g;
        g.Legend = legend;
        g.Symbol = symbol;
        g.SymbolColor = colour;
        g.Fill = fill;
        g.Size = 0.15f;
        g.Visible = 1;
        g.LineWidth = 2;
        g.LineColor = colour;
        return g;
    }
    static void Axes(float origin, float bottom, float length, float start, float end) {
        for (GraphAxis* a : {&graphTables().XAxes[1], &graphTables().YAxes[1]}) {
            a->Origin = origin;
            a->Bottom = bottom;
            a->Length = length;
            a->Start = start;
            a->End = end;
            a->Scale = (end - start) / length;
        }
    }
    static ::testing::AssertionResult Looks(QSizeF extent, const char* name) {
        TempFolder folder;
        return LooksLike(RenderPicture(Drawing().pictures.Find(1)->list(), extent, 96), name, folder, 8, 0.005);
    }

    TextMetricsSlot::Scope<> metrics{std::make_unique<QtTextMetrics>()};
};

TEST_F(PointsRenderTest, ShapesInSolidAndTransparentFills) {
    for (int fill : {0, 1}) {
        SetFillStyle("SCREEN", 1, fill);
        SetFillColor("SCREEN", 1, kOrange);
        for (int k = 1; k <= 11; ++k) PlotSymbol(250.0f * k, 300.0f + 600 * fill, k, "SCREEN", 120, 1);
    }
    EXPECT_TRUE(Looks(QSizeF(3000, 1200), "points_shapes"));
}

TEST_F(PointsRenderTest, LegendsOfModesZeroToThree) {
    Drawing().YShift = 3000;
    GraphState& state = graphTables().GraphStates[1];
    state.LegendFont = {"ARIAL", 9, 0, 0};
    state.ShowSymbols = -1;
    state.PropParameter = "Depth";
    state.PropStart = 2;
    state.PropEnd = 40;
    state.MinSymbolSize = 0.1f;
    state.MaxSymbolSize = 0.4f;
    graphTables().YAxes[1].Bottom = 2000;
    graphTables().YAxes[1].Length = 800;
    for (std::int16_t mode = 0; mode <= 3; ++mode) {
        state.SymbolMode = mode;
        state.ConnectLines = mode == 0 ? -1 : 0;
        graphTables().XAxes[1].Origin = 1900.0f * mode;
        PlotLegend("SCREEN", 1);
    }
    EXPECT_TRUE(Looks(QSizeF(7600, 3000), "points_legends"));
}

TEST_F(PointsRenderTest, CurvesOfKindsOneTwoAndEleven) {
    Axes(200, 200, 2000, 0, 100);
    Drawing().YShift = 2400;
    graphTables().IonSets[1].FactorsA = {0, 0.1f, 1, 0.01f};
    graphTables().GraphStates[1].TickLabelFont = {"ARIAL", 7, 0, 0};
    auto& curves = graphTables().Curves[1];
    auto curve = [](std::int16_t kind, std::array<float, 6> c, Colour colour, std::int16_t style, std::int16_t width) {
        Curve k;
        k.Kind = kind;
        k.Coefficients = c;
        k.Color = colour;
        k.LineStyle = style;
        k.Width = width;
        k.XFrom = k.XTo = -999;
        return k;
    };
    curves[1] = curve(1, {10, 0.8f, 0, 0, 0, 0}, kRed, 0, 2);
    curves[2] = curve(2, {95, 0, -0.02f, 0, 0, 0}, kBlue, 1, 1);
    curves[3] = curve(11, {}, kRed, 0, 1);
    PlotCurves("SCREEN", 1);
    EXPECT_TRUE(Looks(QSizeF(2400, 2400), "points_curves"));
}

TEST_F(PointsRenderTest, ASmallGraphWithAHighlightedSelection) {
    Axes(200, 200, 1600, 0, 10);
    Drawing().YShift = 2000;
    constexpr int samples = 6;
    Records().RecordTable.Resize(samples);
    Records().ListOrder.resize(samples + 1);
    std::iota(Records().ListOrder.begin(), Records().ListOrder.end(), 0);
    ListBox().Selected.assign(samples + 1, 0);
    ListBox().Selected[2] = ListBox().Selected[5] = 1;
    graphWindows().IdentifyMode = 1;
    graphTables().SizePointTables(1, samples, 4, false);
    auto& row = graphTables().PlotPoints[1];
    for (int p = 1; p <= samples; ++p) {
        Records().RecordTable[p].ListPosition = p;
        Records().RecordTable[p].GroupNumber = static_cast<std::int16_t>(p % 3);
        const float v = 1.5f * static_cast<float>(p);
        row[static_cast<std::size_t>(p)] = {.DataX = v, .DataY = 10 - v, .Record = static_cast<std::int16_t>(p), .Valid = -1};
        row[static_cast<std::size_t>(p)].DevX = 200 + v * 160;
        row[static_cast<std::size_t>(p)].DevY = 2000 - 200 - (10 - v) * 160;
    }
    SquareProc("SCREEN", 1, 200, 200, 1800, 1800, "B");
    int which = 2;
    PlotXY("SCREEN", graphTables().PlotPoints, 1, which);
    EXPECT_TRUE(Looks(QSizeF(2000, 2000), "points_selection"));
}

}  // namespace
}  // namespace tembrel
