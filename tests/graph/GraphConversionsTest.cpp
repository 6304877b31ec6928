#include "graph/GraphConversions.h"

#include <gtest/gtest.h>

#include <string>

#include "GraphSamples.h"
#include "graph/SymbolGroupDefaults.h"

namespace tembrel {
namespace {

using namespace testing;

constexpr auto Store = AssignDirection::Store;
constexpr auto Restore = AssignDirection::Restore;

StoredGraphState StoreGraph(GraphState state, GraphAxis x, GraphAxis y, IonSet ions, std::string list) {
    StoredGraphState s;
    Assign_Graphstate(state, s, Store);
    Assign_Axes(x, s.XAxis, Store);
    Assign_Axes(y, s.YAxis, Store);
    Assign_Ternary(ions, s, Store);
    Assign_frmSchoellerParams(s, list, Store);
    return s;
}

StoredGraphState ReadGraph(const std::string& bytes) {
    StoredGraphState s;
    ByteReader in(bytes);
    Read(in, s);
    EXPECT_TRUE(in.ok());
    return s;
}

TEST(GraphConversions, AGraphComesBackFromItsStoredBytesEqualAndWritesTheSameBytes) {
    const GraphState state = SampleState(2, "SCHOELLER");
    const GraphAxis x = SampleAxis(1), y = SampleAxis(2);
    const IonSet ions = SampleIons(3);
    const std::string list = "MG, Ca, Na+K, Cl, SO4, HCO3";
    const std::string bytes = Bytes(StoreGraph(state, x, y, ions, list));
    ASSERT_EQ(bytes.size(), StoredGraphState::RecordSize);

    StoredGraphState stored = ReadGraph(bytes);
    GraphState state2;
    GraphAxis x2, y2;
    IonSet ions2;
    std::string list2;
    Assign_Graphstate(state2, stored, Restore);
    Assign_Axes(x2, stored.XAxis, Restore);
    Assign_Axes(y2, stored.YAxis, Restore);
    Assign_Ternary(ions2, stored, Restore);
    Assign_frmSchoellerParams(stored, list2, Restore);

    EXPECT_EQ(state2, state);
    EXPECT_EQ(x2, x);
    EXPECT_EQ(y2, y);
    EXPECT_EQ(ions2, ions);
    EXPECT_EQ(TrimBlanks(list2), list);  // the list comes back with its padding
    EXPECT_EQ(Bytes(StoreGraph(state2, x2, y2, ions2, list2)), bytes);
}

TEST(GraphConversions, SymbolGroupsAndCurvesComeBackEqualAndWriteTheSameBytes) {
    for (const SymbolGroup& g : DefaultSymbolGroups()) {
        const std::string bytes = Bytes(StoreSymbolGroup(g));
        ASSERT_EQ(bytes.size(), StoredSymbolGroup::RecordSize);
        StoredSymbolGroup stored;
        ByteReader in(bytes);
        Read(in, stored);
        EXPECT_EQ(RestoreSymbolGroup(stored), g);
        EXPECT_EQ(Bytes(StoreSymbolGroup(RestoreSymbolGroup(stored))), bytes);
    }
    for (int k = 1; k <= 15; ++k) {
        const Curve c = SampleCurve(k);
        const std::string bytes = Bytes(StoreCurve(c));
        ASSERT_EQ(bytes.size(), StoredCurve::RecordSize + c.Name.size());
        StoredCurve stored;
        ByteReader in(bytes);
        Read(in, stored);
        EXPECT_EQ(RestoreCurve(stored), c);
        EXPECT_EQ(Bytes(StoreCurve(RestoreCurve(stored))), bytes);
    }
}

TEST(GraphConversions, LongTextsAreCutToTheirWidthsAndComeBackCut) {
    GraphState g;
    g.DiagramType = "THERMOMETER1-EXTRA";
    g.PropParameter = "CONDUCTIVITY";
    g.BaseMapFile = "/home/user/projects/basin/maps/" + std::string(40, 'm') + ".dxf";
    g.Title.Text = std::string(35, 'T');
    g.TitleFont.Name = "A font name longer than twenty-five";
    GraphAxis a;
    a.Title = std::string(31, 'x');
    a.Format = "0.000E+00##";
    a.Parameter = "NA, K, CA, MG, CL, SO4, HCO3";
    std::string list(120, 'L');

    StoredGraphState s;
    Assign_Graphstate(g, s, Store);
    Assign_Axes(a, s.XAxis, Store);
    Assign_frmSchoellerParams(s, list, Store);
    GraphState g2;
    GraphAxis a2;
    std::string list2;
    Assign_Graphstate(g2, s, Restore);
    Assign_Axes(a2, s.XAxis, Restore);
    Assign_frmSchoellerParams(s, list2, Restore);

    EXPECT_EQ(g2.DiagramType, "THERMOMETER1-EX");
    EXPECT_EQ(g2.PropParameter, "CONDUCTIVI");
    EXPECT_EQ(g2.BaseMapFile, g.BaseMapFile.substr(0, 50));
    EXPECT_EQ(g2.Title.Text, std::string(30, 'T'));
    EXPECT_EQ(g2.TitleFont.Name, "A font name longer than t");
    EXPECT_EQ(a2.Title, std::string(30, 'x'));
    EXPECT_EQ(a2.Format, "0.000E+00#");
    EXPECT_EQ(a2.Parameter, "NA, K, CA, MG, CL, S");
    EXPECT_EQ(list2, std::string(100, 'L'));
}

// Fields never set hold NULs; a restored text stops at the first one, so a keyword or a font
// name compares equal to what the user typed.
TEST(GraphConversions, RestoredTextsStopAtTheFirstNul) {
    StoredGraphState s;  // every text NUL
    s.DiagramType.Set(std::string("PIPER\0\0\0", 8));
    s.TitleFont.Name.Set(std::string("ARIAL\0junk", 10));
    s.XAxis.Format.Set(std::string("Auto\0", 5));
    GraphState g;
    GraphAxis x, y;
    std::string list = "old";
    Assign_Graphstate(g, s, Restore);
    Assign_Axes(x, s.XAxis, Restore);
    Assign_Axes(y, s.YAxis, Restore);
    Assign_frmSchoellerParams(s, list, Restore);
    EXPECT_EQ(g.DiagramType, "PIPER");
    EXPECT_EQ(g.TitleFont.Name, "ARIAL");
    EXPECT_EQ(x.Format, "Auto");
    EXPECT_EQ(g.PropParameter, "");
    EXPECT_EQ(g.BaseMapFile, "");
    EXPECT_EQ(g.Title.Text, "");
    EXPECT_EQ(y.Title, "");
    EXPECT_EQ(y.Parameter, "");
    EXPECT_EQ(list, "");

    StoredSymbolGroup group;
    group.Legend.Set(std::string("Wells\0\0\0", 8));
    EXPECT_EQ(RestoreSymbolGroup(group).Legend, "Wells");
}

TEST(GraphConversions, ABaseMapPathLosesItsPaddingAndBackslashes) {
    struct Case {
        std::string stored;
        std::string restored;
    };
    for (const Case& c : std::vector<Case>{{"maps/base.dxf", "maps/base.dxf"},
                                           {"maps\\Jura\\base.dxf", "maps/Jura/base.dxf"},
                                           {"/data/my maps/base 1.dxf", "/data/my maps/base 1.dxf"},
                                           {std::string("base.dxf  \0\0", 12), "base.dxf"}}) {
        StoredGraphState s;
        s.BaseMapFile.Set(c.stored);  // blank-padded to 50
        GraphState g;
        Assign_Graphstate(g, s, Restore);
        EXPECT_EQ(g.BaseMapFile, c.restored) << c.stored;
    }
}

TEST(GraphConversions, EntryZeroAndTheWindowFlagsNeverPass) {
    GraphState live = SampleState(1);
    live.GlyphListA[0] = 11;
    live.GlyphListB[0] = 12;
    live.GlyphParams[0] = 13;
    live.CoordsStale = -1;
    live.SlotFree = -1;
    live.RedrawEnabled = -1;
    IonSet ions = SampleIons(1);
    ions.ParamsA[0] = 21;
    ions.FactorsB[0] = 2.5f;

    StoredGraphState s;
    s.GlyphListA[0] = 31;
    s.ParamsA[0] = 41;
    Assign_Graphstate(live, s, Store);
    Assign_Ternary(ions, s, Store);
    EXPECT_EQ(s.GlyphListA[0], 31);
    EXPECT_EQ(s.GlyphListB[0], 0);
    EXPECT_EQ(s.GlyphParams[0], 0);
    EXPECT_EQ(s.ParamsA[0], 41);
    EXPECT_EQ(s.FactorsB[0], 0.0f);

    GraphState back;
    back.GlyphListA[0] = 51;
    back.CoordsStale = 1;
    back.SlotFree = 0;
    back.RedrawEnabled = 0;
    IonSet ionsBack;
    ionsBack.ParamsA[0] = 61;
    Assign_Graphstate(back, s, Restore);
    Assign_Ternary(ionsBack, s, Restore);
    EXPECT_EQ(back.GlyphListA[0], 51);
    EXPECT_EQ(back.CoordsStale, 1);
    EXPECT_EQ(back.SlotFree, 0);
    EXPECT_EQ(back.RedrawEnabled, 0);
    EXPECT_EQ(ionsBack.ParamsA[0], 61);
    EXPECT_EQ(back.GlyphListA[10], live.GlyphListA[10]);
    EXPECT_EQ(ionsBack.FactorsB[3], ions.FactorsB[3]);
}

TEST(GraphConversions, ARestoredGlyphCountStaysWithinTheGlyphLists) {
    for (auto [stored, restored] :
         std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}, {6, 6}, {10, 10}, {11, 10}, {70000, 10}, {-1, 0}}) {
        StoredGraphState s;
        s.GlyphParamCount = stored;
        GraphState g;
        Assign_Graphstate(g, s, Restore);
        EXPECT_EQ(g.GlyphParamCount, restored) << stored;
    }
}

}  // namespace
}  // namespace tembrel
