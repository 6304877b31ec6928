// Pies, radial and Stiff glyphs at the points of a map of wells samples, drawn on the page by the
// engine's point drawing, which has the glyph values of every listed sample read at once before
// the first glyph: the display lists are those of the glyphs read and drawn one by one.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "DatabaseTestSupport.h"
#include "database/DatabaseFile.h"
#include "database/RecordTable.h"
#include "diagrams/RegisterDiagramTypes.h"
#include "graph/DiagramProcedures.h"
#include "graph/DrawingContext.h"
#include "graph/GraphTables.h"
#include "graph/PointDrawing.h"

namespace tembrel {
namespace {

using namespace testing::wells;

class MapGlyphsTest : public testing::DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        ResetGraphTables();
        ResetDrawing();
        OpenWells();
        RegisterDiagramTypes();
        // Three samples; the list shows record 3 first and twice, and leaves record 2 out.
        const std::vector<std::map<int, float>> samples = {
            {{Na, 46}, {Ca, 20}, {Cl, 71}, {SO4, 48}},
            {{Na, 999}, {Ca, 999}, {Cl, 999}, {SO4, 999}},
            {{Na, 23}, {Ca, 60}, {Cl, -35.5f}},
        };
        AddRecords(3);
        for (std::size_t r = 0; r < samples.size(); ++r)
            for (const auto& [code, v] : samples[r]) {
                ValueSlot slot{.Qualifier = 0, .Value = v};
                ASSERT_TRUE(SaveElement(static_cast<int>(r + 1), code, 1, slot));
            }
        Records().ListOrder = {0, 3, 1, 3};
        for (int r = 1; r <= 3; ++r)
            Records().RecordTable[r].ListState = r == 2 ? list_state::NotListed : list_state::Listed;
        Records().RecordTable[1].ListState = list_state::Selected;
        GraphTables& t = graphTables();
        t.ResizeSlots(1, 4);
        t.SizePointTables(1, 3, 4, false);
        for (auto* axis : {&t.XAxes[1], &t.YAxes[1]}) axis->Start = 0, axis->End = 100;
        t.SymbolGroups.assign(1, SymbolGroup{});
        t.SymbolGroups[0].Symbol = 1, t.SymbolGroups[0].Size = 0.2f, t.SymbolGroups[0].Visible = 1;
        auto& row = t.PlotPoints[1];
        const int records[] = {0, 3, 1, 3};
        for (int p = 1; p <= 3; ++p)
            row[static_cast<std::size_t>(p)] = {.DevX = 1000.0f * p,
                                                .DevY = 2000,
                                                .DataX = 10.0f * p,
                                                .DataY = 50,
                                                .Record = static_cast<std::int16_t>(records[p]),
                                                .Valid = -1};
    }
    void TearDown() override {
        ResetGraphTables();
        ResetDrawing();
        DatabaseFixture::TearDown();
    }
    static GraphState& State() { return graphTables().GraphStates[1]; }
    // The map in a symbol mode with three sectors, spokes or rows, its maxima Auto or the given End.
    static void Mode(int mode, float end) {
        GraphState& s = State();
        s.DiagramType = "MAP";
        s.SymbolMode = static_cast<std::int16_t>(mode);
        s.UnitCode = 1;
        s.GlyphSize = 0.5f;
        s.GlyphParamCount = 3;
        s.GlyphParams = {0, Na, Ca, Cl};
        s.GlyphListA = mode == 6 ? GlyphList{0, Na, Ca, SO4} : GlyphList{0, 0, 0, 5};
        s.GlyphListB = mode == 6 ? GlyphList{0, Cl, SO4, Ca} : GlyphList{0, 255, 65280, 16711680};
        s.GlyphFillColor = 65535;
        s.PropParameter = "SO4";
        s.PropEnd = end;
        GraphAxis& glyph = s.GlyphAxis;
        glyph.Length = 0.5f * 567;
        glyph.Start = mode == 6 ? -10 : 0;
        glyph.End = end;
        glyph.Scale = mode == 6 ? 20 / glyph.Length : 0;
    }
    static std::string Drawn() {
        Drawing().page.OpenPage();
        int which = 0;
        PlotXY("PREVIEW", graphTables().PlotPoints, 1, which);
        return Drawing().page.drawing().Dump();
    }
    DiagramProceduresScope procedures;
};

// Positions 1 to 3 show records 3, 1 and 3 at x 1000, 2000 and 3000 twips. Each glyph's values are
// its own sample's, and an Auto maximum is the largest over the listed records 3 and 1 (record 2 is
// not listed): SO4 48 for the pies' inner circle, 71 (Cl of record 1) for the radial and Stiff
// axes. A radial axis at Auto gets 71 before its first glyph, so every glyph is drawn at 141.75
// twips of radius for 71: record 3's spokes Na 23, Ca 60 and Cl 35.5 reach 45.92, 119.79 and
// 70.88 twips at 0, 120 and 240 degrees, the first glyph's polygon (1046 2000) (940.10 1896.26)
// (964.56 2061.38) as the third's. On the page every glyph's outline has the points' pen of 2, the
// radial ones included, not only the first. Stiff rows of record 3 in meq/l: Na 1 and Cl 1, Ca 2.99, SO4 none, at
// 14.175 twips per meq/l.
TEST_F(MapGlyphsTest, EveryGlyphShowsItsOwnSampleAndTheMaximumOfTheList) {
    constexpr float Auto = -999;
    const struct {
        int mode;
        float end;
        const char* dump;
        float propEnd, glyphEnd;  // as stored back
    } cases[] = {
        {4, Auto,
         "circle 1000 2000 284 pen=0/11.34/0 fill=16777215/solid\n"
         "pie 716.5 1716.5 1284 2284 from 0.05048085 sweep 69.789505 pen=0/11.34/0 fill=255/solid\n"
         "pie 716.5 1716.5 1284 2284 from 0.05048085 sweep 69.789505 pen=0/11.34/0 fill=255/transparent\n"
         "pie 716.5 1716.5 1284 2284 from 69.83999 sweep 182.23633 pen=0/11.34/0 fill=65280/solid\n"
         "pie 716.5 1716.5 1284 2284 from 69.83999 sweep 182.23633 pen=0/11.34/0 fill=65280/transparent\n"
         "pie 716.5 1716.5 1284 2284 from 252.07632 sweep 107.974335 pen=0/11.34/0 fill=16711680/downward\n"
         "pie 716.5 1716.5 1284 2284 from 252.07632 sweep 107.974335 pen=0/11.34/0 fill=16711680/transparent\n"
         "circle 1000 2000 0 pen=0/11.34/0 fill=16777215/solid\n"
         "circle 2000 2000 284 pen=0/11.34/0 fill=16777215/solid\n"
         "pie 1716.5 1716.5 2284 2284 from 0.05048085 sweep 120.791885 pen=0/11.34/0 fill=255/solid\n"
         "pie 1716.5 1716.5 2284 2284 from 0.05048085 sweep 120.791885 pen=0/11.34/0 fill=255/transparent\n"
         "pie 1716.5 1716.5 2284 2284 from 120.84237 sweep 52.639263 pen=0/11.34/0 fill=65280/solid\n"
         "pie 1716.5 1716.5 2284 2284 from 120.84237 sweep 52.639263 pen=0/11.34/0 fill=65280/transparent\n"
         "pie 1716.5 1716.5 2284 2284 from 173.48163 sweep 186.56903 pen=0/11.34/0 fill=16711680/downward\n"
         "pie 1716.5 1716.5 2284 2284 from 173.48163 sweep 186.56903 pen=0/11.34/0 fill=16711680/transparent\n"
         "circle 2000 2000 142 pen=0/11.34/0 fill=16777215/solid\n"
         "circle 3000 2000 284 pen=0/11.34/0 fill=16777215/solid\n"
         "pie 2716.5 1716.5 3284 2284 from 0.05048085 sweep 69.789505 pen=0/11.34/0 fill=255/solid\n"
         "pie 2716.5 1716.5 3284 2284 from 0.05048085 sweep 69.789505 pen=0/11.34/0 fill=255/transparent\n"
         "pie 2716.5 1716.5 3284 2284 from 69.83999 sweep 182.23633 pen=0/11.34/0 fill=65280/solid\n"
         "pie 2716.5 1716.5 3284 2284 from 69.83999 sweep 182.23633 pen=0/11.34/0 fill=65280/transparent\n"
         "pie 2716.5 1716.5 3284 2284 from 252.07632 sweep 107.974335 pen=0/11.34/0 fill=16711680/downward\n"
         "pie 2716.5 1716.5 3284 2284 from 252.07632 sweep 107.974335 pen=0/11.34/0 fill=16711680/transparent\n"
         "circle 3000 2000 0 pen=0/11.34/0 fill=16777215/solid\n",
         48, Auto},
        {5, Auto,
         "polygon 1046 2000 940 1896 965 2061 1046 2000 fill=65535/solid\n"
         "polygon 1046 2000 940 1896 965 2061 1046 2000 pen=0/11.34/0\n"
         "line 1000 2000 1142 2000 pen=0/0.567/0\n"
         "line 1000 2000 1142 2000 pen=0/0.567/0\n"
         "line 1000 2000 929 1877 pen=0/0.567/0\n"
         "line 1000 2000 929 2123 pen=0/0.567/0\n"
         "polygon 2092 2000 1980 1965 1929 2123 2092 2000 fill=65535/solid\n"
         "polygon 2092 2000 1980 1965 1929 2123 2092 2000 pen=0/11.34/0\n"
         "line 2000 2000 2142 2000 pen=0/0.567/0\n"
         "line 2000 2000 2142 2000 pen=0/0.567/0\n"
         "line 2000 2000 1929 1877 pen=0/0.567/0\n"
         "line 2000 2000 1929 2123 pen=0/0.567/0\n"
         "polygon 3046 2000 2940 1896 2965 2061 3046 2000 fill=65535/solid\n"
         "polygon 3046 2000 2940 1896 2965 2061 3046 2000 pen=0/11.34/0\n"
         "line 3000 2000 3142 2000 pen=0/0.567/0\n"
         "line 3000 2000 3142 2000 pen=0/0.567/0\n"
         "line 3000 2000 2929 1877 pen=0/0.567/0\n"
         "line 3000 2000 2929 2123 pen=0/0.567/0\n",
         Auto, 71},
        {5, 100,
         "polygon 1033 2000 957 1926 975 2044 1033 2000 fill=65535/solid\n"
         "polygon 1033 2000 957 1926 975 2044 1033 2000 pen=0/11.34/0\n"
         "line 1000 2000 1142 2000 pen=0/0.567/0\n"
         "line 1000 2000 1142 2000 pen=0/0.567/0\n"
         "line 1000 2000 929 1877 pen=0/0.567/0\n"
         "line 1000 2000 929 2123 pen=0/0.567/0\n"
         "polygon 2065 2000 1986 1975 1950 2087 2065 2000 fill=65535/solid\n"
         "polygon 2065 2000 1986 1975 1950 2087 2065 2000 pen=0/11.34/0\n"
         "line 2000 2000 2142 2000 pen=0/0.567/0\n"
         "line 2000 2000 2142 2000 pen=0/0.567/0\n"
         "line 2000 2000 1929 1877 pen=0/0.567/0\n"
         "line 2000 2000 1929 2123 pen=0/0.567/0\n"
         "polygon 3033 2000 2957 1926 2975 2044 3033 2000 fill=65535/solid\n"
         "polygon 3033 2000 2957 1926 2975 2044 3033 2000 pen=0/11.34/0\n"
         "line 3000 2000 3142 2000 pen=0/0.567/0\n"
         "line 3000 2000 3142 2000 pen=0/0.567/0\n"
         "line 3000 2000 2929 1877 pen=0/0.567/0\n"
         "line 3000 2000 2929 2123 pen=0/0.567/0\n",
         100, 100},
        {6, Auto,
         "polygon 986 1858 958 2000 1000 2142 1042 2142 1000 2000 1014 1858 986 1858 fill=65535/solid\n"
         "polygon 986 1858 958 2000 1000 2142 1042 2142 1000 2000 1014 1858 986 1858 pen=0/11.34/0\n"
         "line 1000 1858 1000 2142 pen=0/11.34/0\n"
         "polygon 1972 1858 1986 2000 1986 2142 2014 2142 2014 2000 2028 1858 1972 1858 fill=65535/solid\n"
         "polygon 1972 1858 1986 2000 1986 2142 2014 2142 2014 2000 2028 1858 1972 1858 pen=0/11.34/0\n"
         "line 2000 1858 2000 2142 pen=0/11.34/0\n"
         "polygon 2986 1858 2958 2000 3000 2142 3042 2142 3000 2000 3014 1858 2986 1858 fill=65535/solid\n"
         "polygon 2986 1858 2958 2000 3000 2142 3042 2142 3000 2000 3014 1858 2986 1858 pen=0/11.34/0\n"
         "line 3000 1858 3000 2142 pen=0/11.34/0\n",
         Auto, 71},
    };
    for (const auto& c : cases) {
        Mode(c.mode, c.end);
        const std::string what = "mode " + std::to_string(c.mode) + ", End " + std::to_string(c.end);
        EXPECT_EQ(Drawn(), c.dump) << what;
        EXPECT_EQ(State().PropEnd, c.propEnd) << what;
        EXPECT_EQ(State().GlyphAxis.End, c.glyphEnd) << what;
    }
    EXPECT_TRUE(ui->messages.empty());
}

}  // namespace
}  // namespace tembrel
