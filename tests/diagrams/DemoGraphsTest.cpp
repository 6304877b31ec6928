// Every diagram type opened from the demo database's defaults: the computation runs on real
// analyses without a message, and the published water types land where they belong.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "DemoDatabase.h"
#include "DemoGraphs.h"
#include "ProgramTables.h"
#include "ScopedEnvironment.h"
#include "ScopedParameterCodes.h"
#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "base/PathHelpers.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "database/TemplateFile.h"
#include "diagrams/RegisterDiagramTypes.h"
#include "graph/DiagramDefaults.h"
#include "graph/DiagramProcedures.h"
#include "graph/GraphConfiguration.h"
#include "graph/GraphFile.h"
#include "graph/ListGraphs.h"
#include "graph/GraphSlots.h"
#include "graph/GraphTables.h"
#include "workspace/SettingsFile.h"

namespace tembrel {
namespace {

class DemoGraphsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::ResetProgramTables();
        RegisterDiagramTypes();
        ASSERT_TRUE(demo::MakeDemoDatabase(PathText(tmp.path())));
        ASSERT_TRUE(demo::OpenDemoDatabase(PathText(tmp.path())));
        ui->messages.clear();
    }
    void TearDown() override { testing::ResetProgramTables(); }

    testing::TempFolder tmp;
    testing::ScopedScriptedUI ui;
    DiagramProceduresScope procedures;

private:
    testing::ScopedEnvironmentVariable dataHome_{"XDG_DATA_HOME", "/data"};
    testing::ScopedParameterCodes codes_;
};

// The vertex of the Piper diamond nearest to a point: 0 top, 1 right (Na-Cl), 2 bottom, 3 left
// (Ca-HCO3).
int NearestDiamondVertex(const PlotPoint& p) {
    const std::array<std::array<float, 2>, 4> vertices{{{105, 181.87f}, {155, 95.26f}, {105, 8.66f}, {55, 95.26f}}};
    int best = 0;
    float bestDistance = 1e9f;
    for (int v = 0; v < 4; ++v) {
        const float d = std::hypot(p.DataX - vertices[v][0], p.DataY - vertices[v][1]);
        if (d < bestDistance) bestDistance = d, best = v;
    }
    return best;
}

TEST_F(DemoGraphsTest, EveryTypeOpensAndComputesWithoutAMessage) {
    int valid = 0;
    for (int index = 1; index <= diagram_default::Count; ++index) {
        const int g = demo::OpenDefaultGraph(index);
        ASSERT_GT(g, 0) << index;
        for (const PlotPoint& p : graphTables().PlotPoints[static_cast<std::size_t>(g)]) valid += p.Valid != 0;
    }
    AllDatadirty();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().front();
    EXPECT_GT(valid, 0);
}

TEST_F(DemoGraphsTest, SeawaterLiesInTheSodiumChlorideCornerAndRiverWaterInTheCalciumBicarbonateCorner) {
    const int g = demo::OpenDefaultGraph(diagram_default::Piper);
    ASSERT_GT(g, 0);
    const auto& row = graphTables().TrianglePoints[static_cast<std::size_t>(g)];
    // Records 1 and 2 are seawater, record 5 the world's mean river water.
    for (int rec : {1, 2}) {
        ASSERT_EQ(row[static_cast<std::size_t>(3 * rec)].Valid, -1) << rec;
        EXPECT_EQ(NearestDiamondVertex(row[static_cast<std::size_t>(3 * rec)]), 1) << rec;
    }
    ASSERT_EQ(row[15].Valid, -1);
    EXPECT_EQ(NearestDiamondVertex(row[15]), 3);
}

// The default Schoeller (Mg, Ca, Na+K, Cl, SO4, HCO3, logarithmic, meq/l) spans its six columns.
// Seawater in meq/l: Cl 546, Na+K 479, Mg 106, SO4 56, Ca 21, HCO3 2, so its columns rank
// 4, 3, 1, 5, 2, 6 from the top.
TEST_F(DemoGraphsTest, TheSchoellerOfTheDefaultListRanksTheSeawaterIons) {
    const int g = demo::OpenDefaultGraph(diagram_default::Schoeller);
    ASSERT_GT(g, 0);
    const GraphTables& t = graphTables();
    const auto at = static_cast<std::size_t>(g);
    EXPECT_EQ(t.XAxes[at].Start, 1);
    EXPECT_EQ(t.XAxes[at].End, 6);
    EXPECT_EQ(t.YAxes[at].IsLog, -1);
    EXPECT_EQ(t.YAxes[at].Start, -999);
    EXPECT_EQ(t.YAxes[at].Title, "Concentration (meq/l)");
    for (int k = 1; k <= 6; ++k) EXPECT_NE(t.SchoellerElements[at][static_cast<std::size_t>(k)], 0) << k;
    const int m = Settings().CurrentSettings.SchoellerParamCount;
    const auto& row = t.GlyphPoints[at];
    ASSERT_GE(static_cast<int>(row.size()), m + 7);
    std::vector<int> ranked = {1, 2, 3, 4, 5, 6};
    for (int k : ranked) ASSERT_EQ(row[static_cast<std::size_t>(k)].Valid, -1) << k;
    std::sort(ranked.begin(), ranked.end(), [&](int a, int b) {
        return row[static_cast<std::size_t>(a)].DataY > row[static_cast<std::size_t>(b)].DataY;
    });
    EXPECT_EQ(ranked, (std::vector<int>{4, 3, 1, 5, 2, 6}));
    // log10 of 546 meq/l.
    EXPECT_NEAR(row[4].DataY, 2.74, 0.02);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().front();
}

TEST_F(DemoGraphsTest, TheDemoGraphFileOpensItsTriangleCartesianOneSampleAndSchoellerGraphs) {
    const int records = static_cast<int>(RecordCount());
    const GraphFileContext context{.RecordCount = records,
                                   .SchoellerParamCount = Settings().CurrentSettings.SchoellerParamCount,
                                   .Schoeller = {}};
    ASSERT_TRUE(demo::MakeDemoGraphs(PathText(tmp.path())));
    std::optional<GraphFileContents> file = OpenGraphFile(tmp.file("Demo.GRF"), context);
    ASSERT_TRUE(file);
    EXPECT_TRUE(GraphFileMatchesDatabase(file->DatabaseName, tmp.file("Demo.QX3")));
    const GraphTables& t = file->Tables;
    ASSERT_EQ(t.SlotCount(), 11);
    const char* types[] = {"",          "PIPER",        "DUROV", "TERNARY", "SCATTER", "LL",
                           "HISTOGRAM", "THERMOMETER1", "PIE",   "RADIAL",  "STIFF",   "SCHOELLER"};
    for (int g = 1; g <= 11; ++g) EXPECT_EQ(t.GraphStates[static_cast<std::size_t>(g)].DiagramType, types[g]);
    for (int g = 8; g <= 10; ++g) EXPECT_EQ(t.GraphStates[static_cast<std::size_t>(g)].GlyphSample, 1) << "a seawater";
    EXPECT_EQ(t.GraphStates[8].SymbolMode, 7) << "a pie whose legend lists its sectors";
    EXPECT_EQ(t.XAxes[5].End, 50);                         // the fixed Langelier-Ludwig axes
    EXPECT_EQ(t.YAxes[6].Parameter, t.XAxes[6].Parameter);  // the histogram's parameter on both axes
    EXPECT_EQ(GetNumberOfCurves(t.Curves[7]), 2);           // quartz and chalcedony
    // The Schoeller's six columns, logarithmic, in meq/l.
    EXPECT_EQ(t.XAxes[11].End, 6);
    EXPECT_EQ(t.YAxes[11].IsLog, -1);
    EXPECT_EQ(t.GraphStates[11].UnitCode, 3);
    EXPECT_EQ(static_cast<int>(file->List.size()), records);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().front();
}

// As a new user opens it: the demo database open, Graphics > Open Configuration, Demo.GRF.
TEST_F(DemoGraphsTest, TheDemoGraphFileOpensFromTheMenuWithEveryGraphComputed) {
    ASSERT_TRUE(demo::MakeDemoGraphs(PathText(tmp.path())));
    ASSERT_TRUE(demo::OpenDemoDatabase(PathText(tmp.path())));
    ListGraphSlot::Scope<ListGraphLink> engine{MakeListGraphLink()};
    const int records = static_cast<int>(RecordCount());
    ui->messages.clear();
    ui->files.push_back(tmp.file("Demo.GRF"));
    OpenGraphProc();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().front();
    const GraphTables& t = graphTables();
    ASSERT_EQ(t.SlotCount(), 11);
    EXPECT_EQ(NoOfScreens(), 11);
    EXPECT_EQ(static_cast<int>(Records().ListOrder.size()) - 1, records);
    EXPECT_EQ(t.GraphStates[11].DiagramType, "SCHOELLER");
    // The Schoeller's six codes came back by name, and its lines were computed from them.
    int valid = 0;
    for (const PlotPoint& p : t.GlyphPoints[11]) valid += p.Valid != 0;
    EXPECT_GE(valid, records * 6 / 2);
    int plotted = 0;
    for (const PlotPoint& p : t.TrianglePoints[1]) plotted += p.Valid != 0;
    EXPECT_GT(plotted, 0) << "the Piper was computed";
}

}  // namespace
}  // namespace tembrel
