// The water-type symbols of samples of the wells database drawn on the page, each compared with
// the shapes drawn straight through PlotSymbol at the same point.
#include <gtest/gtest.h>

#include <string>

#include "DatabaseTestSupport.h"
#include "database/DatabaseFile.h"
#include "database/RecordTable.h"
#include "diagrams/WaterTypeSymbols.h"
#include "graph/DrawingContext.h"
#include "graph/GraphTables.h"
#include "graph/SymbolShapes.h"

namespace tembrel {
namespace {

class WaterTypeSymbolsTest : public testing::DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        ResetGraphTables();
        ResetDrawing();
        OpenWells();
        AddRecords(1);
        Records().ListOrder = {0, 1};
        GraphTables& t = graphTables();
        t.ResizeSlots(1, 4);
        t.SizePointTables(1, 1, 4, false);
        for (auto* axis : {&t.XAxes[1], &t.YAxes[1]}) axis->Start = 0, axis->End = 100;
        t.SymbolGroups.assign(3, SymbolGroup{});
        t.SymbolGroups[1].Size = 0.2f;  // 113.4 twips
        t.SymbolGroups[2].Size = 1;     // the sample's own group plays no part
        Records().RecordTable[1].GroupNumber = 2;
        Point() = {.DevX = 3000, .DevY = 2000, .DataX = 50, .DataY = 50, .Record = 1, .Valid = -1};
    }
    void TearDown() override {
        ResetGraphTables();
        ResetDrawing();
        DatabaseFixture::TearDown();
    }
    static PlotPoint& Point() { return graphTables().PlotPoints[1][1]; }
    static void SetWaterType(const std::string& type) {
        SampleHeader h;
        ASSERT_TRUE(GetHeader(1, h));
        h.WTYPE = type;
        ASSERT_TRUE(SaveHeader(1, h));
    }
    static std::string Drawn() {
        Drawing().page.OpenPage();
        PlotWaterType("PREVIEW", 1, 1);
        return Drawing().page.drawing().Dump();
    }
    // The same shapes drawn straight; anion 0 for none.
    static std::string Shapes(int cation, int anion, float anionSize) {
        Drawing().page.OpenPage();
        PlotSymbol(3000, 2000, cation, "PREVIEW", 113.4f, 1);
        if (anion != 0) PlotSymbol(3000, 2000, anion, "PREVIEW", anionSize, 1);
        return Drawing().page.drawing().Dump();
    }
};

TEST_F(WaterTypeSymbolsTest, CationAndAnionShapesFollowTheWaterType) {
    const float s = 113.4f;
    struct Case {
        const char* type;
        int cation, anion;
        float anionSize;
    } cases[] = {
        {"Na-HCO3", 1, 5, 0.8f * s},        // circle, then the cross smaller after Na
        {"Ca-HCO3", 2, 5, s},                //
        {"Ca-Mg-SO4-Cl", 2, 7, s},           // SO4 comes before Cl
        {"Ca-Cl", 2, 8, s / 2},              //
        {"", 2, 0, 0},                       // Na and Ca both absent: square, no anion
        {"NaCl", 1, 8, s / 2},               // without separators
        {"na-so4", 1, 7, s},                 // read in capitals
        {"Mg", 2, 0, 0},                     // no anion named
    };
    for (const Case& c : cases) {
        SetWaterType(c.type);
        EXPECT_EQ(Drawn(), Shapes(c.cation, c.anion, c.anionSize)) << c.type;
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(WaterTypeSymbolsTest, NothingOutsideTheAxesForAnInvalidPointOrAnUnreadableRecord) {
    SetWaterType("Na-Cl");
    Point().DataX = 150;
    EXPECT_TRUE(Drawn().empty()) << "outside the axes";
    Point().DataX = 50;
    Point().Valid = 0;
    EXPECT_TRUE(Drawn().empty()) << "invalid";
    Point().Valid = -1;
    Records().ListOrder = {0, 7};
    EXPECT_TRUE(Drawn().empty()) << "record beyond the file";
    EXPECT_FALSE((Records().ListOrder = {0, 1}, Drawn()).empty());
}

}  // namespace
}  // namespace tembrel
