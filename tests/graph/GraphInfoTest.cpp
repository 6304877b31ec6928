// The Info window's caption and cells for each kind of graph, on a small wells database.
#include "graph/GraphInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GraphEngineFixture.h"
#include "RecordListTestSupport.h"
#include "base/NumberText.h"
#include "chemistry/ChemistryState.h"
#include "database/DatabaseFile.h"
#include "database/SampleText.h"
#include "graph/GraphSlots.h"

namespace tembrel {
namespace {

using namespace testing;
using Cells = std::vector<InfoCell>;

}  // namespace

void PrintTo(const InfoCell& c, std::ostream* out) { *out << "(" << c.Row << "," << c.Col << " \"" << c.Text << "\")"; }

namespace {

class GraphInfoTest : public RecordListFixture {
protected:
    void SetUp() override {
        RecordListFixture::SetUp();
        ResetGraphTables();
        SampleHeader first = Site("SPRING");
        first.SAMPLEID = "S-1";
        OpenRecords({first, Site("WELL")});
        // Record 1: Ca 40.08 mg/l (2 meq/l), Na 69 mg/l (3 meq/l), Cl 35.453 mg/l (1 meq/l); no SO4.
        Store(1, wells::Ca, 40.08f);
        Store(1, wells::Na, 68.97f);
        Store(1, wells::Cl, 35.453f);
        Store(2, wells::Ca, 1);
    }
    void TearDown() override {
        ResetGraphTables();
        RecordListFixture::TearDown();
    }
    static void Store(int n, int code, float mg) {
        ValueSlot slot{0, mg};
        ASSERT_TRUE(SaveElement(n, code, 1, slot));
    }
    static int Graph(const std::string& type) {
        const int g = NewPlotProc();
        GraphState& s = graphTables().GraphStates[static_cast<std::size_t>(g)];
        s.DiagramType = type;
        s.UnitCode = 1;
        return g;
    }
    static GraphState& State(int g) { return graphTables().GraphStates[static_cast<std::size_t>(g)]; }
    static void Glyph(int g, std::initializer_list<int> codes) {
        State(g).GlyphParamCount = static_cast<std::int32_t>(codes.size());
        int j = 1;
        for (int c : codes) State(g).GlyphParams[static_cast<std::size_t>(j++)] = c;
    }

    GraphWindowFactorySlot::Scope<NotedWindows> windows{std::make_unique<NotedWindows>()};
};

TEST_F(GraphInfoTest, APieSampleWithAMissingValueLeavesItsRowEmptyAndTheOthersMakeAHundredPercent) {
    const int g = Graph("PIE");
    Glyph(g, {wells::Ca, wells::SO4, wells::Na});
    const InfoContents info = showInfo(g, 0, 1, "PIE", 0, 0, 0, 0);
    EXPECT_EQ(info.Caption, "Info " + GetSampleID(1));
    EXPECT_EQ(info.Cells, (Cells{{0, 0, "El."},
                                 {0, 1, "mg/l%"},
                                 {0, 2, "mg/l"},
                                 {1, 0, "Ca"},
                                 {1, 1, "36.8 "},   // 40.08 / 109.05
                                 {1, 2, "40.08 "},
                                 {3, 0, "Na"},
                                 {3, 1, "63.2 "},
                                 {3, 2, "68.97 "}}));
    // The same rows below the position rows of a map drawn with pies.
    const int map = Graph("MAP");
    State(map).SymbolMode = 4;
    Glyph(map, {wells::Ca, wells::SO4, wells::Na});
    const InfoContents onMap = showInfo(map, 1, 1, "MAP", 0, 0, 0, 0);
    ASSERT_GE(onMap.Cells.size(), 7u);
    EXPECT_EQ(onMap.Cells[0], (InfoCell{0, 0, "Position"}));
    EXPECT_EQ(onMap.Cells[5], (InfoCell{3, 0, "El."}));
    EXPECT_EQ(onMap.Rows(), 7) << "rows 4 and 6 hold Ca and Na, row 5 stays empty";
}

TEST_F(GraphInfoTest, CellsForEachKindOfGraph) {
    const int scatter = Graph("SCATTER");
    graphTables().XAxes[1].Parameter = "CA";
    graphTables().YAxes[1].Parameter = "CL";
    PlotPoint& p = graphTables().PlotPoints[1][1];
    p.DataX = 0.5f;
    p.DataY = -2;
    EXPECT_EQ(showInfo(scatter, 1, 1, "SCATTER", 0, 0, 0, 0).Cells,
              (Cells{{0, 0, "Par"}, {0, 1, "mg/l"}, {1, 0, "CA"}, {1, 1, " .5"}, {2, 0, "CL"}, {2, 1, "-2"}}));

    const int piper = Graph("PIPER");
    IonSet& ions = graphTables().IonSets[static_cast<std::size_t>(piper)];
    ions.ParamsA = {0, wells::Ca, wells::Na, wells::SO4};
    ions.ParamsB = {0, wells::Cl, wells::SO4, wells::SO4};
    const Cells cells = showInfo(piper, 1, 1, "PIPER", 0, 0, 0, 0).Cells;
    ASSERT_EQ(cells.size(), 4u + 6 * 4 - 3);  // no mg/l where a value is missing
    EXPECT_EQ(cells[4], (InfoCell{1, 0, "Ca"}));
    EXPECT_EQ(cells[5], (InfoCell{1, 1, "40.0%    "}));  // 2 of 5 meq/l
    EXPECT_EQ(cells[6], (InfoCell{1, 2, "2."}));

    const int stiff = Graph("STIFF");
    State(stiff).GlyphParamCount = 1;
    State(stiff).GlyphListA[1] = wells::Na;
    State(stiff).GlyphListB[1] = wells::Cl;
    const InfoContents s = showInfo(stiff, 0, 2, "STIFF", 0, 0, 0, 0);
    EXPECT_EQ(s.Caption, "Info  2") << "the record number, as Str writes it";
    EXPECT_EQ(s.Cells, (Cells{{0, 0, "Cations"}, {0, 1, "meq/l"}, {1, 0, "Na"}, {2, 0, "Anions"}, {2, 1, "meq/l"}, {3, 0, "Cl"}}));

    const int time = Graph("TIME");
    GraphAxis& y = graphTables().YAxes[static_cast<std::size_t>(time)];
    y.Parameter = " CA ";
    y.Start = 10;
    y.Bottom = 500;
    y.Scale = 0.01f;
    graphTables().PlotPoints[static_cast<std::size_t>(time)][2].DevY = 1500;
    const InfoContents t = showInfo(time, 2, 2, "TIME", 0, 0, 0, 4000);
    EXPECT_EQ(t.Caption, "Info  2");
    ASSERT_EQ(t.Cells.size(), 3u) << "the record has no date";
    EXPECT_EQ(t.Cells[1], (InfoCell{0, 1, "CA mg/l"}));
    EXPECT_EQ(t.Cells[2], (InfoCell{1, 1, "30.0"}));  // 10 + (4000 - 1500 - 500) x 0.01
}

TEST_F(GraphInfoTest, AHistogramClickShowsTheClassAndItsHitsAndAThermometerTheTemperature) {
    const int h = Graph("HISTOGRAM");
    const InfoContents info = showInfo(h, 0, 0, "HISTOGRAM", 3, 10, 20, 0);
    EXPECT_EQ(info.Caption, "Info");
    EXPECT_EQ(info.Cells, (Cells{{0, 0, "Class"}, {0, 1, " 10 -  20 mg/l"}, {1, 0, "Hits"}, {1, 1, " 3"}}));

    Chemistry().Thermometers.Add(true, 1, "Na/Ca", "Na-Ca thermometer", "", "", 0, 0, 0, "Na", "Ca", 1, 0.5f, "NACA");
    const int th = Graph("THERMOMETER1");
    graphTables().YAxes[static_cast<std::size_t>(th)].Parameter = "NACA";
    PlotPoint& p = graphTables().PlotPoints[static_cast<std::size_t>(th)][1];
    p.DataX = static_cast<float>(1000 / (25 + 273.15));
    EXPECT_EQ(showInfo(th, 1, 1, "THERMOMETER1", 0, 0, 0, 0).Cells,
              (Cells{{0, 0, "Thermometer"}, {0, 1, "calc Temp (\xB0""C)"}, {1, 0, "Na-Ca thermometer"}, {1, 1, "25."}}));
    graphTables().XAxes[static_cast<std::size_t>(th)].Parameter = "5";
    p.DataX = static_cast<float>(1e6 / ((80 + 273.15) * (80 + 273.15)));
    EXPECT_EQ(showInfo(th, 1, 1, "THERMOMETER1", 0, 0, 0, 0).Cells.back(), (InfoCell{1, 1, "80."}));
}

}  // namespace
}  // namespace tembrel
