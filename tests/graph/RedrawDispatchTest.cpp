// The redraw dispatch: which registered procedure each type keyword reaches, the gate, and the
// picture that selection redraws draw over.
#include "graph/RedrawDispatch.h"

#include <gtest/gtest.h>

#include "GraphEngineFixture.h"
#include "graph/DrawingLayer.h"

namespace tembrel {
namespace {

using testing::GraphEngineFixture;

const char* const kRedraws[] = {"Refresh_Scatter", "Refresh_Radial", "Refresh_Ternary", "Refresh_Piper",
                                "Refresh_Durov",   "Refresh_Schoeller", "Refresh_Histo", "Refresh_TimeSerie",
                                "Refresh_Map",     "Refresh_Pie",    "Refresh_Stiff"};

class RedrawDispatchTest : public GraphEngineFixture {
protected:
    void SetUp() override {
        GraphEngineFixture::SetUp();
        DiagramProcedures& d = Diagrams();
        // The lambda copies the name, since the loop variable changes while the registered
        // procedure lives on.
        for (const char* name : kRedraws)
            d.Refresh[name] = [this, name](std::string_view device, int g) { note(name, device, g); };
        // The point table is recognised by its address, because the type keyword decides whether
        // PlotPoints or TrianglePoints is handed over.
        d.PlotXY = [this](std::string_view device, PerGraph<PlotPoint>& points, int g, int& which) {
            note(&points == &graphTables().PlotPoints ? "PlotXY PlotPoints" : "PlotXY TrianglePoints", device, g,
                 which);
        };
        d.PlotHistoBars = [this](std::string_view device, PerGraph<PlotPoint>& classes, int g,
                                 std::vector<double>& values) {
            EXPECT_EQ(&classes, &graphTables().HistogramClasses);
            EXPECT_EQ(&values, &graphTables().HistogramValues);
            note("PlotHistoBars", device, g);
        };
        d.DrawSchLines = [this](std::string_view device, int g, PerGraph<PlotPoint>& glyphs, int which) {
            EXPECT_EQ(&glyphs, &graphTables().GlyphPoints);
            note("DrawSchLines", device, g, which);
        };
    }
    // A flag of -1 stands for a procedure without one and is left out of the entry. With a flag
    // the entry reads, for example, "PlotXY PlotPoints SCREEN 2 1".
    void note(std::string name, std::string_view device, int g, int flag = -1) {
        name += " " + std::string(device) + " " + std::to_string(g);
        if (flag != -1) name += " " + std::to_string(flag);
        calls.push_back(name);
    }
    // Graph 2 of the type (graph 1 is a Piper diagram that stays out of the way).
    int Second(const std::string& type) {
        OpenGraph("PIPER");
        const int id = OpenGraph(type);
        // Anything recorded while the two graphs were opened is dropped, so the log holds only the
        // redraws a test asks for.
        calls.clear();
        return id;
    }
    std::vector<std::string> calls;
};

struct KeywordCase {
    const char* type;
    const char* full;    // what RefreshWindow reaches
    const char* series;  // what RefreshPoints(id, 1) reaches; "" nothing
};

const KeywordCase kKeywords[] = {
    {"SCATTER", "Refresh_Scatter", "PlotXY PlotPoints"},
    {"LL", "Refresh_Scatter", "PlotXY PlotPoints"},
    {"THERMOMETER1", "Refresh_Scatter", "PlotXY PlotPoints"},
    {"RADIAL", "Refresh_Radial", ""},
    {"TERNARY", "Refresh_Ternary", "PlotXY PlotPoints"},
    {"THERMOMETER2", "Refresh_Ternary", "PlotXY PlotPoints"},
    {"THERMOMETER3", "Refresh_Ternary", "PlotXY PlotPoints"},
    {"PIPER", "Refresh_Piper", "PlotXY TrianglePoints"},
    {"durov", "Refresh_Durov", "PlotXY TrianglePoints"},  // compared in upper case
    {"SCHOELLER", "Refresh_Schoeller", "DrawSchLines"},
    {"HISTOGRAM", "Refresh_Histo", "PlotHistoBars"},
    {"TIME", "Refresh_TimeSerie", ""},  // shows all records: no selection redraw
    {"MAP", "Refresh_Map", "PlotXY PlotPoints"},
    {"PIE", "Refresh_Pie", ""},
    {"STIFF", "Refresh_Stiff", ""},
    {"BARCHART", "", ""},
};

TEST_F(RedrawDispatchTest, EachKeywordReachesItsProceduresOnTheScreen) {
    for (const KeywordCase& c : kKeywords) {
        // Frees the slots of the previous keyword, so that the graph under test is number 2 again,
        // as the expected entries assume.
        ResetGraphTables();
        const int id = Second(c.type);
        RefreshWindow(id);
        RefreshPoints(id, 1);
        std::vector<std::string> expected;
        if (*c.full) expected.push_back(std::string(c.full) + " SCREEN 2");
        if (*c.series) {
            // PlotHistoBars takes no pass flag, so its entry ends at the graph number.
            const bool flagged = std::string_view(c.series) != "PlotHistoBars";
            expected.push_back(std::string(c.series) + " SCREEN 2" + (flagged ? " 1" : ""));
        }
        EXPECT_EQ(calls, expected) << c.type;
    }
    // An unknown keyword such as BARCHART is passed over silently, not reported.
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(RedrawDispatchTest, ATimeSeriesOfSelectedSamplesRedrawsItsSelection) {
    const int id = Second("TIME");
    // This is the exception to the TIME row of the table: once the graph is limited to the
    // selected samples, a change of selection changes what it shows.
    graphTables().GraphStates[2].SelectedOnly = -1;
    RefreshPoints(id, 1);
    EXPECT_EQ(calls, std::vector<std::string>{"PlotXY PlotPoints SCREEN 2 1"});
}

TEST_F(RedrawDispatchTest, NothingIsDrawnForAFreeSlotARedrawSwitchedOffOrAnUnregisteredProcedure) {
    const int id = Second("SCATTER");
    GraphState& state = graphTables().GraphStates[2];
    state.RedrawEnabled = 0;
    RefreshWindow(id);
    RefreshPoints(id, 1);
    // Redraw is switched on again so that only the free slot can hold graph 2 back; graph 1 shows
    // that the loops over all graphs still run.
    state.RedrawEnabled = -1;
    state.SlotFree = -1;
    RefreshAllWindows();
    RefreshAllPoints();
    EXPECT_EQ(calls, (std::vector<std::string>{"Refresh_Piper SCREEN 1", "PlotXY TrianglePoints SCREEN 1 1"}));

    calls.clear();
    state.SlotFree = 0;
    // The two kinds of missing procedure are covered: no entry under the name, and an empty
    // function. Calling an empty std::function would throw.
    Diagrams().Refresh.erase("Refresh_Scatter");
    Diagrams().PlotXY = nullptr;
    RefreshWindow(id);
    RefreshPoints(id, 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(RedrawDispatchTest, AnIdWithoutASlotShowsOneMessagePerRedraw) {
    Second("SCATTER");
    // 9 lies beyond the open graphs, and 0 is refused too because graphs count from 1. Each
    // message names the function that was called.
    RefreshWindow(9);
    RefreshPoints(0, 1);
    EXPECT_EQ(ui->texts(), (std::vector<std::string>{"Error in function RefreshWindow: Subscript out of range",
                                                     "Error in function RefreshPoints: Subscript out of range"}));
    EXPECT_TRUE(calls.empty());
}

TEST_F(RedrawDispatchTest, AFullRedrawStartsOnAClearedPicture) {
    const int id = Second("SCATTER");
    Diagrams().Refresh["Refresh_Scatter"] = [](std::string_view device, int g) {
        for (int i = 0; i < 10; ++i) LineProc(device, g, 0, 0, 100, static_cast<float>(i), 0);
    };
    RefreshWindow(id);
    RefreshWindow(id);
    // Each redraw draws 10 lines, so a picture that was not cleared would hold 20 after the
    // second.
    EXPECT_EQ(Drawing().pictures.Find(id)->list().size(), 10u);
}

TEST_F(RedrawDispatchTest, SelectionRedrawsKeepThePictureBounded) {
    const int id = Second("SCATTER");
    int full = 0;
    Diagrams().Refresh["Refresh_Scatter"] = [&full](std::string_view device, int g) {
        ++full;
        for (int i = 0; i < 10; ++i) LineProc(device, g, 0, 0, 100, static_cast<float>(i), 0);
    };
    // Each selection redraw adds 3 lines over the picture, which would reach 310 after 100 clicks
    // if nothing ever started it afresh.
    Diagrams().PlotXY = [](std::string_view device, PerGraph<PlotPoint>&, int g, int&) {
        for (int i = 0; i < 3; ++i) LineProc(device, g, 0, 0, 50, static_cast<float>(i), 255);
    };
    RefreshWindow(id);
    std::size_t longest = 0;
    for (int click = 0; click < 100; ++click) {
        RefreshPoints(id, 1);
        longest = std::max(longest, Drawing().pictures.Find(id)->list().size());
    }
    // From 10 lines, four selection redraws fit under the bound of 23 (13, 16, 19, 22); a fifth
    // would make 25, so a full redraw has to come first.
    EXPECT_LE(longest, 2u * 10 + 3);
    // The RefreshWindow call before the loop accounts for one full redraw, so any further one was
    // started by RefreshPoints itself.
    EXPECT_GT(full, 1);
    EXPECT_LT(full, 40) << "most selection redraws draw over the picture";
}

}  // namespace
}  // namespace tembrel
