// The graph data window's cells for every form, from small point tables written by hand, and the
// block its Copy takes.
#include "graph/GraphData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GraphEngineFixture.h"
#include "TableSheetGrid.h"
#include "base/DateText.h"
#include "database/DatabaseState.h"
#include "records/GridFile.h"

namespace tembrel {
namespace {

using namespace testing;
using Lines = std::vector<std::string>;

class GraphDataTest : public GraphEngineFixture {
protected:
    void SetUp() override {
        GraphEngineFixture::SetUp();
        SetListLength(4);
        // Records 1 to 4 in groups 0, 4, 0, 2.
        Records().RecordTable.Resize(4);
        const int groups[] = {0, 4, 0, 2};
        for (int n = 1; n <= 4; ++n) Records().RecordTable[n].GroupNumber = static_cast<std::int16_t>(groups[n - 1]);
        auto& g = graphTables().SymbolGroups;
        g[0].Legend = "Default";
        g[3].Legend = "Empty";
        g[4].Legend = "Springs";
        g[2].Visible = 0;
        g[3].Visible = 1;
        g[4].Visible = 1;
    }
    // The point tables were sized for the four records when the first graph opened.
    static int Graph(const std::string& type) { return OpenGraph(type); }
    static GraphState& State(int g) { return graphTables().GraphStates[static_cast<std::size_t>(g)]; }
    static PlotPoint& Point(PerGraph<PlotPoint>& table, int g, int k) {
        return table[static_cast<std::size_t>(g)][static_cast<std::size_t>(k)];
    }
    static void Set(PlotPoint& p, float x, float y, float prop = -999) {
        p.DataX = x;
        p.DataY = y;
        p.PropValue = prop;
        p.Valid = -1;
    }
    // The grid's first rows and columns, trailing empty cells of each row left off.
    Lines Shown(int rows) const {
        Lines out;
        for (int r = 0; r < rows; ++r) {
            std::string line;
            int last = -1;
            for (int c = 0; c < grid.Cols(); ++c)
                if (!grid.Text(r, c).empty()) last = c;
            for (int c = 0; c <= last; ++c) line += (c ? "|" : "") + grid.Text(r, c);
            out.push_back(line);
        }
        return out;
    }

    TableSheetGrid grid;
};

TEST_F(GraphDataTest, PointFormGivesABlockPerVisibleGroupWithLabelAndProportionalColumns) {
    const int g = Graph("SCATTER");
    State(g).LabelField = static_cast<std::int16_t>(Database().FirstValueParameter);
    State(g).SymbolMode = 1;
    State(g).PropParameter = "CA";
    auto& p = graphTables().PlotPoints;
    Set(Point(p, g, 1), 1.5f, 2, 40);
    Set(Point(p, g, 2), 0.25f, -3, -999);  // no proportional value shown
    Point(p, g, 3).Valid = 0;              // not plotted
    Set(Point(p, g, 4), 9, 9, 1);          // hidden group 2
    ShowGraphData(g, grid);
    EXPECT_EQ(grid.Rows(), 3 * 4 + 10);
    EXPECT_EQ(grid.Cols(), 4 * 50 + 10);
    // Groups 0, 3 and 4 in four columns each; group 3 keeps its headings without a point.
    EXPECT_EQ(Shown(3), (Lines{"Default|Default|DBINDEX|CA|Empty|Empty|DBINDEX|CA|Springs|Springs|DBINDEX|CA",
                               "1.5|2|1|40|||||0.25|-3|2",
                               ""}));
}

TEST_F(GraphDataTest, ModesWithoutProportionalValuesUseBlocksOfTwoOrThree) {
    const int g = Graph("LL");
    auto& p = graphTables().PlotPoints;
    Set(Point(p, g, 1), 1, 2);
    Set(Point(p, g, 2), 3, 4);
    struct Case {
        int mode, label;
        Lines shown;
    };
    const int dbindex = Database().FirstValueParameter;
    const Case cases[] = {
        {0, 0, {"Default|Default|Empty|Empty|Springs|Springs", "1|2|||3|4"}},
        {5, 0, {"Default|Default|Empty|Empty|Springs|Springs", "1|2|||3|4"}},
        {3, dbindex, {"Default|Default|DBINDEX|Empty|Empty|DBINDEX|Springs|Springs|DBINDEX", "1|2|1||||3|4|2"}},
    };
    for (const Case& c : cases) {
        State(g).SymbolMode = static_cast<std::int16_t>(c.mode);
        State(g).LabelField = static_cast<std::int16_t>(c.label);
        ShowGraphData(g, grid);
        EXPECT_EQ(Shown(2), c.shown) << c.mode;
    }
}

TEST_F(GraphDataTest, TriangleFormGivesThreeRowsPerSampleAndTimeFormDatesInDateOrder) {
    const int piper = Graph("PIPER");
    auto& t = graphTables().TrianglePoints;
    for (int e = 1; e <= 3; ++e) Set(Point(t, piper, e), static_cast<float>(e), 10 * e);
    Set(Point(t, piper, 4), 5, 5);  // record 2 (group 4)
    Set(Point(t, piper, 5), 6, 6);
    Set(Point(t, piper, 6), 7, 7);
    ShowGraphData(piper, grid);
    EXPECT_EQ(Shown(4), (Lines{"Default|Default|Empty|Empty|Springs|Springs", "1|10|||5|5", "2|20|||6|6",
                               "3|30|||7|7"}));

    const int time = Graph("TIME");
    graphTables().YAxes[static_cast<std::size_t>(time)].Parameter = "  CL  ";
    auto& p = graphTables().PlotPoints;
    const double day = DayNumber(std::chrono::year_month_day{std::chrono::year{2001}, std::chrono::month{3}, std::chrono::day{4}});
    Set(Point(p, time, 1), static_cast<float>(day), 1);
    Set(Point(p, time, 3), static_cast<float>(day - 10), 3);
    auto& order = graphTables().DateOrder[static_cast<std::size_t>(time)];
    order = {0, 3, 2, 1, 4};
    ShowGraphData(time, grid);
    EXPECT_EQ(Shown(3), (Lines{"Default|CL|Empty|CL|Springs|CL", GeneralDateText(day - 10) + "|3",
                               GeneralDateText(day) + "|1"}));
}

TEST_F(GraphDataTest, SchoellerShowsValuesOnALogAxisAndTheValuesThemselvesOnALinearOne) {
    const int g = Graph("SCHOELLER");
    graphTables().XAxes[static_cast<std::size_t>(g)].End = 2;
    auto& glyph = graphTables().GlyphPoints;
    const int n = Settings().CurrentSettings.SchoellerParamCount;  // 4
    Set(Point(glyph, g, 1), 1, std::log10(5.0f));                   // sample 1, parameter 1
    Set(Point(glyph, g, 2 + n), 2, 2);                               // sample 2, parameter 2
    for (int log : {-1, 0}) {
        graphTables().YAxes[static_cast<std::size_t>(g)].IsLog = static_cast<std::int16_t>(log);
        ShowGraphData(g, grid);
        EXPECT_EQ(grid.Rows(), 2 + 10);
        EXPECT_EQ(grid.Cols(), 4 + 10);
        EXPECT_EQ(grid.Text(0, 0), "Element");
        EXPECT_EQ(grid.Text(1, 1), log ? "5.E+00" : "6.99E-01") << log;
        EXPECT_EQ(grid.Text(2, 2), log ? "1.E+02" : "2.E+00") << log;
        EXPECT_EQ(grid.Text(2, 1), "");
    }
}

TEST_F(GraphDataTest, OneTableFormsAndASmallerGraphLeavesNothingOfTheLargerOne) {
    const int histogram = Graph("HISTOGRAM");
    graphTables().SetHistogramClassCount(4);
    GraphAxis& x = graphTables().XAxes[static_cast<std::size_t>(histogram)];
    x.Start = 0;
    x.End = 100;
    x.Parameter = "NA";
    for (int j = 1; j <= 4; ++j) Point(graphTables().HistogramClasses, histogram, j).DataY = static_cast<float>(j * j);
    const int stiff = Graph("STIFF");
    GraphState& s = State(stiff);
    s.GlyphParamCount = 2;
    auto& glyph = graphTables().GlyphPoints;
    Set(Point(glyph, stiff, 1), -1.5f, 0);
    Set(Point(glyph, stiff, 2), -2, 0);
    Set(Point(glyph, stiff, 3), 3, 0);
    Set(Point(glyph, stiff, 4), 4.25f, 0);

    // A point graph fills many cells first.
    const int scatter = Graph("SCATTER");
    for (int k = 1; k <= 4; ++k) Set(Point(graphTables().PlotPoints, scatter, k), 7, 7);
    ShowGraphData(scatter, grid);
    ShowGraphData(histogram, grid);
    EXPECT_EQ(Shown(6), (Lines{"class|NA", "12.5|1", "37.5|4", "62.5|9", "87.5|16", ""}));
    ShowGraphData(stiff, grid);
    EXPECT_EQ(Shown(6), (Lines{"Element|meq/l", "|1.5", "|2", "|3", "|4.25", ""})) << "codes the database lacks have no name";
}

TEST_F(GraphDataTest, TheFileHoldsEveryGroupAfterABlankLegendAndCopyTakesTheBlockFromEitherCorner) {
    graphTables().SymbolGroups[3].Legend = "";
    const int g = Graph("SCATTER");
    Set(Point(graphTables().PlotPoints, g, 2), 5, 6);
    ShowGraphData(g, grid);
    EXPECT_EQ(GridFileText(grid), "Default\tDefault\t\t\tSprings\tSprings\t\r\n\t\t\t\t5\t6\t\r\n\t\t\t\t\t\t\r\n");

    const std::string block = "Default\tDefault\r\n\t\r\n";
    EXPECT_EQ(CopiedBlock(grid, 0, 0, 1, 1), block);
    EXPECT_EQ(CopiedBlock(grid, 1, 1, 0, 0), block) << "started at the bottom-right corner";
    EXPECT_EQ(CopiedBlock(grid, 1, 4, 1, 5), "5\t6\r\n");
}

}  // namespace
}  // namespace tembrel
