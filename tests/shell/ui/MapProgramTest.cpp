// The map in the running program: the wells of Liu et al. (2021) at their coordinates over a
// base map drawn for the test at those coordinates and converted by the real library, shown in
// its graph window and exported to PNG, SVG and PDF. With TEMBREL_SCREENSHOTS set the PNGs are
// kept there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DemoGraphs.h"
#include "GraphScreenProgramTest.h"
#include "SampleDatabases.h"
#include "base/PathHelpers.h"
#include "diagrams/BaseMap.h"
#include "diagrams/DxfConverter.h"
#include "diagrams/ui/KestrinLibrary.h"
#include "graph/AxisTransforms.h"
#include "graph/DiagramDefaults.h"
#include "graph/GraphTables.h"

namespace tembrel {
namespace {

int Count(const std::string& dump, std::string_view what) {
    int n = 0;
    for (std::size_t at = dump.find(what); at != std::string::npos; at = dump.find(what, at + 1)) ++n;
    return n;
}

// The study area around the wells (x 4026739 to 4070711, y 241640 to 260218): its border as a
// closed polyline in blue, a river of three lines, a town as a circle with its name, and a
// lake shore as an arc; as an ASCII DXF of release 12.
std::string StudyArea() {
    std::ostringstream d;
    d << "0\nSECTION\n2\nENTITIES\n";
    d << "0\nPOLYLINE\n8\nBORDER\n62\n5\n66\n1\n70\n1\n";
    for (auto [x, y] : {std::pair{4024000, 240500}, {4074000, 240500}, {4074000, 262500}, {4024000, 262500}})
        d << "0\nVERTEX\n8\nBORDER\n10\n" << x << "\n20\n" << y << "\n";
    d << "0\nSEQEND\n8\nBORDER\n";
    const int river[][2] = {{4025000, 255000}, {4038000, 251500}, {4052000, 253000}, {4073000, 247000}};
    for (int i = 0; i < 3; ++i)
        d << "0\nLINE\n8\nRIVER\n62\n4\n10\n" << river[i][0] << "\n20\n" << river[i][1] << "\n11\n" << river[i + 1][0]
          << "\n21\n" << river[i + 1][1] << "\n";
    d << "0\nCIRCLE\n8\nTOWN\n62\n1\n10\n4049000\n20\n246000\n40\n1200\n";
    d << "0\nTEXT\n8\nTOWN\n62\n1\n10\n4050500\n20\n246500\n40\n900\n1\nTown\n";
    d << "0\nARC\n8\nLAKE\n62\n3\n10\n4062000\n20\n257000\n40\n3000\n50\n200\n51\n340\n";
    d << "0\nENDSEC\n0\nEOF\n";
    return d.str();
}

class MapOfWells : public testing::GraphScreenProgramTest {
protected:
    std::string DatabaseToOpen() override { return testing::BuildSampleDatabase(tmp, "LiuMap", testing::LiuMapDataset(), 378); }
    DxfConverterSlot::Scope<> library{MakeKestrinLibrary(
        KestrinLibraryCandidates(PathText(std::filesystem::path(KESTRIN_LIBRARY_PATH).parent_path())))};
};

TEST_F(MapOfWells, ShowsTheWellsOverTheirBaseMapAndExports) {
    std::filesystem::create_directories(tmp.path() / "maps");
    std::ofstream(tmp.path() / "maps" / "study area.dxf") << StudyArea();
    const int g = demo::OpenDefaultGraph(diagram_default::Map);
    ASSERT_GT(g, 0);
    GraphTables& t = graphTables();
    const auto at = static_cast<std::size_t>(g);
    GraphState& state = t.GraphStates[at];
    state.RedrawEnabled = -1;
    state.DiagramType = "MAP";
    state.BaseMapFile = tmp.file("maps/study area.dxf");
    state.Title.Text = "Wells of Liu et al. (2021)";
    for (GraphAxis* a : {&t.XAxes[at], &t.YAxes[at]}) {
        a->Start = a->End = a->MajorStep = -999;
        a->Format = "Auto";
    }
    t.XAxes[at].Title = "X (m)";
    t.YAxes[at].Title = "Y (m)";
    Diagrams().FillXYData(g);
    Show(g);
    const std::string dump = Dump(g);

    // The limits around the wells, one scale, every well inside the plot.
    const GraphAxis& x = t.XAxes[at];
    const GraphAxis& y = t.YAxes[at];
    EXPECT_EQ(x.Start, 4020000);
    EXPECT_EQ(x.End, 4080000);
    EXPECT_EQ(x.Scale, y.Scale);
    int wells = 0;
    for (const PlotPoint& p : t.PlotPoints[at])
        if (p.Valid != 0) {
            ++wells;
            EXPECT_TRUE(InsideMap(p.DevX, p.DevY, g, "SCREEN")) << p.Record;
        }
    EXPECT_EQ(wells, 378);
    // The base map: the border's four sides in blue, the river's three lines, the town and its
    // name in red, the lake shore as an open arc in green.
    EXPECT_EQ(Count(dump, "pen=8388608/"), 4) << "border";
    EXPECT_EQ(Count(dump, "pen=8421376/"), 3) << "river";
    std::istringstream lines(dump);
    int towns = 0;
    for (std::string line; std::getline(lines, line);)
        towns += line.rfind("circle ", 0) == 0 && line.find("pen=255/") != std::string::npos;
    EXPECT_EQ(towns, 1);
    EXPECT_NE(dump.find("\"Town\" colour=255 font=Arial/6"), std::string::npos);
    EXPECT_EQ(Count(dump, "arc "), 1);
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "maps" / "study area.map"));
    Export(g, "map-wells");
    EXPECT_TRUE(Messages().empty()) << Messages().front();

    // The same wells as water-type symbols: no conversion again, the base map as before.
    state.SymbolMode = 3;
    Diagrams().FillXYData(g);
    RefreshWindow(g);
    EXPECT_EQ(Count(Dump(g), "pen=8388608/"), 4) << "border";
    Export(g, "map-wells-water-types");
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

}  // namespace
}  // namespace tembrel
