// The triangle diagrams of the demo database as they look: drawn through the diagram code with
// the program's text metrics, rendered at 96 dpi and compared with their control images (8 of 255
// per channel, at most 0.5 % of the pixels beyond, for the glyphs of the texts).
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "DemoDatabase.h"
#include "DemoGraphs.h"
#include "ProgramTables.h"
#include "RenderCheck.h"
#include "ScopedEnvironment.h"
#include "ScopedParameterCodes.h"
#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "base/PathHelpers.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/TemplateFile.h"
#include "diagrams/DurovDiagram.h"
#include "diagrams/PiperDiagram.h"
#include "diagrams/PointComputation.h"
#include "diagrams/TernaryDiagram.h"
#include "graph/DiagramDefaults.h"
#include "graph/DrawingContext.h"
#include "graph/GraphTables.h"
#include "graph/TextMetrics.h"
#include "graph/ui/PictureExport.h"
#include "graph/ui/QtTextMetrics.h"
#include "workspace/SettingsFile.h"

namespace tembrel {
namespace {

using testing::LooksLike;
using testing::TempFolder;

// A window of 9000 by 7200 twips (600 by 480 pixels): room for the legend right of the plot.
constexpr WindowGeometry kWindow{9000, 7200, 9000, 7200, 15, 15};

class TriangleRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::ResetProgramTables();
        ASSERT_TRUE(demo::MakeDemoDatabase(PathText(tmp.path())));
        ASSERT_TRUE(demo::OpenDemoDatabase(PathText(tmp.path())));
        ui->messages.clear();
    }
    void TearDown() override { testing::ResetProgramTables(); }

    // A graph of a diagram default, with its grid, tick labels and legend, in the window.
    static int Graph(int index) {
        const int g = demo::OpenDefaultGraph(index);
        GraphState& state = graphTables().GraphStates[static_cast<std::size_t>(g)];
        state.ShowGrid = -1;
        state.ShowLegend = -1;
        graphTables().XAxes[static_cast<std::size_t>(g)].LabelTicks = -1;
        Drawing().pictures.Find(g)->geometry = kWindow;
        return g;
    }
    ::testing::AssertionResult Looks(int g, const char* name) {
        EXPECT_TRUE(ui->messages.empty()) << ui->texts().front();
        TempFolder folder;
        const QImage image = RenderPicture(Drawing().pictures.Find(g)->list(), QSizeF(kWindow.width, kWindow.height), 96);
        return LooksLike(image, name, folder, 8, 0.005);
    }

    TempFolder tmp;
    testing::ScopedScriptedUI ui;
    TextMetricsSlot::Scope<> metrics{std::make_unique<QtTextMetrics>()};

private:
    testing::ScopedEnvironmentVariable dataHome_{"XDG_DATA_HOME", "/data"};
    testing::ScopedParameterCodes codes_;
};

TEST_F(TriangleRenderTest, PiperWithGridAndLabels) {
    const int g = Graph(diagram_default::Piper);
    Refresh_Piper("SCREEN", g);
    EXPECT_TRUE(Looks(g, "triangles_piper"));
}

TEST_F(TriangleRenderTest, Durov) {
    const int g = Graph(diagram_default::Durov);
    Refresh_Durov("SCREEN", g);
    EXPECT_TRUE(Looks(g, "triangles_durov"));
}

// The K-Mg-Na triangle as the geothermometer dialog sets it up: K/100, the square root of Mg and
// Na/1000 at the corners, with the full-equilibrium line.
TEST_F(TriangleRenderTest, PotassiumMagnesiumSodiumTriangleWithItsLine) {
    const int g = Graph(diagram_default::Ternary);
    const auto at = static_cast<std::size_t>(g);
    GraphTables& t = graphTables();
    t.GraphStates[at].DiagramType = "THERMOMETER2";
    t.GraphStates[at].UnitCode = 1;
    const int mg = Parindex("MG");
    t.IonSets[at].ParamsA = {0, Parindex("K"), 50000 + 100 * mg, Parindex("NA")};
    t.IonSets[at].FactorsA = {0, 0.01f, 1, 0.001f};
    for (GraphAxis* a : {&t.XAxes[at], &t.YAxes[at]}) a->Start = 0, a->End = 100, a->MajorStep = 10;
    Curve& line = t.Curves[at][1];
    line.Kind = 11;
    line.Color = kRed;
    line.Width = 1;
    FillXYData(g);
    Refresh_Ternary("SCREEN", g);
    EXPECT_TRUE(Looks(g, "triangles_kmgna"));
}

}  // namespace
}  // namespace tembrel
