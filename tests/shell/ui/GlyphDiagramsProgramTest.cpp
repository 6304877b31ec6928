// The one-sample pie, radial and Stiff diagrams in the running program on the demo database, for
// a seawater and the world's mean river water: each shows in its graph window and exports to
// PNG, SVG and PDF. With TEMBREL_SCREENSHOTS set the PNGs are kept there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSizeF>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "DemoGraphs.h"
#include "GraphScreenProgramTest.h"
#include "diagrams/RegisterDiagramTypes.h"
#include "graph/DiagramDefaults.h"
#include "graph/DiagramProcedures.h"
#include "graph/DrawingContext.h"
#include "graph/GraphCaption.h"
#include "graph/GraphSlots.h"
#include "graph/GraphTables.h"
#include "graph/ListGraphs.h"
#include "graph/RedrawDispatch.h"
#include "graph/ui/PictureExport.h"
#include "graph/ui/QtTextMetrics.h"
#include "graph/ui/frmGraphScrType.h"
#include "shell/ShellState.h"

namespace tembrel {
namespace {

// Records of the demo: a seawater and the mean river water of the world.
constexpr int Seawater = 1, River = 5;

class GlyphDiagramsInTheProgram : public testing::GraphScreenProgramTest {
protected:
    // A one-sample graph of a record from the demo's default, as its dialog makes one.
    int Open(int index, int record) {
        const int g = demo::OpenDefaultGraph(index);
        EXPECT_GT(g, 0);
        GraphState& state = graphTables().GraphStates[static_cast<std::size_t>(g)];
        state.GlyphSample = record;
        state.RedrawEnabled = -1;
        state.CoordsStale = -1;
        state.LabelField = index == diagram_default::Pie ? 3 : -1;
        for (GraphAxis* a : {&graphTables().XAxes[static_cast<std::size_t>(g)], &graphTables().YAxes[static_cast<std::size_t>(g)]}) {
            a->Start = a->End = a->MajorStep = -999;
            a->Format = "Auto";
        }
        Diagrams().FillXYData(g);
        Show(g);
        return g;
    }
    // The width of each Stiff row in meq/l: its anion's value less its cation's.
    static std::vector<float> RowWidths(int g) {
        const auto& row = graphTables().GlyphPoints[static_cast<std::size_t>(g)];
        const int n = graphTables().GraphStates[static_cast<std::size_t>(g)].GlyphParamCount;
        std::vector<float> widths;
        for (int i = 1; i <= n; ++i) widths.push_back(row[static_cast<std::size_t>(n + i)].DataX - row[static_cast<std::size_t>(i)].DataX);
        return widths;
    }
};

TEST_F(GlyphDiagramsInTheProgram, EachOneSampleDiagramShowsAndExports) {
    for (const auto& [record, name] : {std::pair{Seawater, "seawater"}, std::pair{River, "river"}}) {
        const int pie = Open(diagram_default::Pie, record);
        EXPECT_NE(Dump(pie).find("pie "), std::string::npos) << name;
        EXPECT_NE(Dump(pie).find(" %\""), std::string::npos) << name;
        Export(pie, std::string("glyph-pie-") + name);

        const int radial = Open(diagram_default::Radial, record);
        EXPECT_NE(Dump(radial).find("polygon "), std::string::npos) << name;
        EXPECT_NE(Dump(radial).find("meq/l\""), std::string::npos) << name << ": the unit at the end of the scale";
        Export(radial, std::string("glyph-radial-") + name);

        // Rows Na/Cl, Ca/HCO3, Mg/SO4: seawater is widest in its Na/Cl row, river water in its
        // Ca/HCO3 row, as their water types say.
        const int stiff = Open(diagram_default::Stiff, record);
        const std::vector<float> widths = RowWidths(stiff);
        ASSERT_EQ(widths.size(), 3u);
        const auto widest = std::max_element(widths.begin(), widths.end()) - widths.begin();
        EXPECT_EQ(widest, record == Seawater ? 0 : 1) << name;
        EXPECT_NE(Dump(stiff).find("(meq/l)\""), std::string::npos) << name;
        Export(stiff, std::string("glyph-stiff-") + name);
    }
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

}  // namespace
}  // namespace tembrel
