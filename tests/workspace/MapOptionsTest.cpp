// The map options without a window, against the graph engine with a recorded redraw, the wells
// database with a few values, and a stand-in for the DXF library.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "SettingsTestSupport.h"
#include "base/PathHelpers.h"
#include "database/DatabaseFile.h"
#include "database/ProgramMode.h"
#include "database/RecordTable.h"
#include "diagrams/BaseMap.h"
#include "diagrams/DxfConverter.h"
#include "diagrams/MapOptionsForm.h"
#include "graph/DiagramDefaults.h"
#include "graph/DiagramProcedures.h"
#include "graph/GraphFile.h"
#include "graph/GraphTables.h"
#include "workspace/OptionDialogDefaults.h"
#include "workspace/SettingsFile.h"

namespace tembrel {
namespace {

namespace fs = std::filesystem;
using namespace testing::wells;
using testing::SettingsFixture;
using Outcome = DxfConversionResult::Outcome;

// The number that graph fields such as PropEnd, an axis Start or MajorStep hold while the form's
// box reads "Auto". The glyph ranges of pie, radial and Stiff symbols don't keep it: applying the
// form replaces it there with a computed limit.
constexpr float Auto = -999;

// Takes the place of the DXF library and counts how often a conversion is asked for. A test gives
// it behaviour through act; with act empty it answers Failed with no text, so a test that sets
// nothing gets no converted files.
class FakeConverter final : public DxfConverter {
public:
    DxfConversionResult Convert(const std::string& path) override {
        ++calls;
        return act ? act(path) : DxfConversionResult{Outcome::Failed, ""};
    }
    int calls = 0;
    std::function<DxfConversionResult(const std::string&)> act;
};

// Fixture for the map dialog: three listed records of which two have values, empty graph tables,
// and hooks that record filling and redrawing in calls. The tests edit a MapOptionsForm, apply it
// and read the graph's fields back through State, X and Y.
class MapOptions : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        AddRecords(3);
        MakeFreshFile();
        // Record 3 has no values; all three are listed.
        const float values[2][4] = {{46, 20, 71, 48}, {10, 5, 12, 3}};
        // Rows count from 0 and records from 1, so values[0] goes to record 1. The columns follow
        // codes: record 1 gets Na 46, Ca 20, Cl 71, SO4 48, and these are also the largest values
        // that the Auto limits find.
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 4; ++k) {
                const int codes[] = {Na, Ca, Cl, SO4};
                ValueSlot slot{.Qualifier = 0, .Value = values[r][k]};
                ASSERT_TRUE(SaveElement(r + 1, codes[k], 1, slot));
            }
        // The lists count from 1, so entry 0 is a filler and position n lists record n. The list
        // state must be set as well, because the Auto maxima are taken over the listed samples.
        Records().ListOrder = {0, 1, 2, 3};
        for (int r = 1; r <= 3; ++r) Records().RecordTable[r].ListState = list_state::Listed;
        ResetGraphTables();
        ResetGraphMode();
        ResetBaseMaps();
        // Both hooks append to the same vector, so a test can check their order as well as their
        // number. They capture this and are therefore usable just while the fixture lives.
        Diagrams().Refresh["Refresh_Map"] = [this](std::string_view, int id) {
            calls.push_back("Refresh_Map " + std::to_string(id));
        };
        Diagrams().FillXYData = [this](int id) { calls.push_back("fill " + std::to_string(id)); };
    }
    // The graph state, mode and base maps are process-wide, so they are cleared here to keep one
    // test's graph out of the next, before the settings fixture takes down its own part.
    void TearDown() override {
        ResetGraphTables();
        ResetGraphMode();
        ResetBaseMaps();
        SettingsFixture::TearDown();
    }
    // Returns a reference into the live tables, so it shows later changes too and must be read
    // again after a reset. Graph ids start at 1 here.
    static const GraphState& State(int id) { return graphTables().GraphStates[static_cast<std::size_t>(id)]; }
    static const GraphAxis& X(int id) { return graphTables().XAxes[static_cast<std::size_t>(id)]; }
    static const GraphAxis& Y(int id) { return graphTables().YAxes[static_cast<std::size_t>(id)]; }
    // Picks the four entries in the order map, pie, radial, Stiff. They are read at the moment of
    // the call, so a test that reloads the defaults must call this afterwards.
    static MapDefaults Defaults() {
        const auto& d = diagramDefaults();
        return {d[MapDefaultIndex], d[PieDefaultIndex], d[RadialDefaultIndex], d[StiffDefaultIndex]};
    }
    static void Entries(ParameterListEditor& list, std::vector<ListEntry> entries) { list.Assign(std::move(entries)); }

    std::vector<std::string> calls;
    // Starts as a dialog for a graph that does not exist yet. A successful apply puts the new
    // graph's number in GraphStateID, and a second apply with the same frame works on that graph.
    OptionDialogFrame frame = OptionDialogFrame::ForNewGraph();
    DiagramProceduresScope procedures;
    // Installs the fake for the life of the fixture. The static_cast in fake() is valid because of
    // this: DxfLibrary() then returns this very type.
    DxfConverterSlot::Scope<FakeConverter> converter{std::make_unique<FakeConverter>()};
    FakeConverter& fake() { return static_cast<FakeConverter&>(DxfLibrary()); }
};

// One row per symbol type and fallback: the form's own fields in, the graph's fields out.
TEST_F(MapOptions, EachSymbolTypeWritesItsFieldsWithItsFallbacks) {
    // edit changes a form that otherwise has its initial values, and check reads the graph that
    // results, so a row states just what matters to its symbol type.
    struct Case {
        const char* what;
        std::function<void(MapOptionsForm&)> edit;
        std::function<void(const GraphState&)> check;
    };
    const auto spokes = [](MapOptionsForm& f, std::vector<ListEntry> e) { Entries(f.Radial.Spokes, std::move(e)); };
    const Case cases[] = {
        {"plain symbols",
         [](MapOptionsForm& f) { f.SymbolType = map_symbol::Plain; },
         [](const GraphState& s) {
             EXPECT_EQ(s.SymbolMode, 0);
             EXPECT_EQ(s.GlyphParamCount, 0);
         }},
        {"proportional size",
         [](MapOptionsForm& f) {
             f.SymbolType = map_symbol::ProportionalSize;
             f.PropPar = "Cl";
             // The form's unit is a choice counted from 0 and the graph's code counts from 1:
             // choice 2 becomes code 3, and in the pie row below choice 1 becomes code 2.
             f.Unit = 2;
             f.ParStart = "1";
             // Here "Auto" is stored as the Auto number and not worked out on applying, unlike the
             // maximum of the pie's inner circle.
             f.ParEnd = "Auto";
             f.MinSymbolSize = "0.2";
             f.MaxSymbolSize = "0.7";
         },
         [](const GraphState& s) {
             EXPECT_EQ(s.SymbolMode, 1);
             EXPECT_EQ(s.PropParameter, "Cl");
             EXPECT_EQ(s.UnitCode, 3);
             EXPECT_FLOAT_EQ(s.PropStart, 1);
             EXPECT_FLOAT_EQ(s.PropEnd, Auto);
             EXPECT_FLOAT_EQ(s.MinSymbolSize, 0.2F);
             EXPECT_FLOAT_EQ(s.MaxSymbolSize, 0.7F);
         }},
        {"pie, inner maximum Auto: the largest SO4 of the listed samples",
         [](MapOptionsForm& f) {
             f.SymbolType = map_symbol::Pie;
             Entries(f.Pie.Sectors, {{"Na", 2, 255}, {"Ca", 5, 65280}});
             f.Pie.PropPar = "SO4";
             // SO4 is 48 in record 1 and 3 in record 2, and record 3 has none, so the range of the
             // inner circle becomes 0 to 48.
             f.Pie.MaxValue = "Auto";
             f.Pie.SymbolSize = "0.8";
             f.Pie.Unit = 1;
         },
         [](const GraphState& s) {
             EXPECT_EQ(s.SymbolMode, 4);
             EXPECT_EQ(s.GlyphParamCount, 2);
             // The glyph arrays are filled from index 1, in the order of the list. For a pie,
             // GlyphListA holds the sector's fill style and GlyphListB its colour; the Stiff rows
             // use the same two arrays for parameter codes.
             EXPECT_EQ(s.GlyphParams[1], Na);
             EXPECT_EQ(s.GlyphParams[2], Ca);
             EXPECT_EQ(s.GlyphListA[1], 2);
             EXPECT_EQ(s.GlyphListA[2], 5);
             EXPECT_EQ(s.GlyphListB[1], 255);
             EXPECT_EQ(s.GlyphListB[2], 65280);
             EXPECT_EQ(s.PropParameter, "SO4");
             EXPECT_FLOAT_EQ(s.PropStart, 0);
             EXPECT_FLOAT_EQ(s.PropEnd, 48);
             EXPECT_FLOAT_EQ(s.GlyphSize, 0.8F);
             EXPECT_EQ(s.UnitCode, 2);
         }},
        {"pie, a maximum of 0 becomes 1",
         [](MapOptionsForm& f) {
             f.SymbolType = map_symbol::Pie;
             // A maximum of 0 would leave a range from 0 to 0 with nothing to scale by, so it is
             // raised to 1.
             f.Pie.MaxValue = "0";
         },
         [](const GraphState& s) { EXPECT_FLOAT_EQ(s.PropEnd, 1); }},
        {"radial, linear, maximum Auto: the largest spoke value",
         [&spokes](MapOptionsForm& f) {
             f.SymbolType = map_symbol::Radial;
             spokes(f, {{"Na"}, {"Ca"}, {"Cl"}});
             f.Radial.Min = "0";
             // The maximum is taken over all spokes together: of Na 46, Ca 20 and Cl 71 it is 71,
             // which then serves as the end of the one axis the spokes share.
             f.Radial.Max = "Auto";
             f.Radial.SymbolSize = "2";
             f.Radial.Fill = {6, 65535};
         },
         [](const GraphState& s) {
             EXPECT_EQ(s.SymbolMode, 5);
             EXPECT_EQ(s.GlyphParamCount, 3);
             EXPECT_EQ(s.GlyphParams[3], Cl);
             EXPECT_EQ(s.UnitCode, 1);
             // The length is the symbol size times 567, so size 2 gives 1134. It is the diameter
             // of the glyph.
             EXPECT_FLOAT_EQ(s.GlyphAxis.Length, 1134);
             EXPECT_FLOAT_EQ(s.GlyphSize, 2);
             EXPECT_FLOAT_EQ(s.GlyphAxis.Start, 0);
             EXPECT_FLOAT_EQ(s.GlyphAxis.End, 71);
             // Values run from the centre outwards, so the range is spread over half the length:
             // 71 over 567 is about 0.125 per unit of length.
             EXPECT_FLOAT_EQ(s.GlyphAxis.Scale, 71.0F / 1134 * 2);
             EXPECT_EQ(s.GlyphAxis.IsLog, 0);
             EXPECT_FLOAT_EQ(s.GlyphAxis.MajorStep, 0);
             EXPECT_EQ(s.GlyphFillStyle, 6);
             EXPECT_EQ(s.GlyphFillColor, 65535);
         }},
        {"radial, log scale from 1 to 100",
         [&spokes](MapOptionsForm& f) {
             f.SymbolType = map_symbol::Radial;
             spokes(f, {{"Na"}, {"Ca"}});
             f.Radial.Log = true;
             f.Radial.Min = "1";
             f.Radial.Max = "100";
         },
         [](const GraphState& s) {
             // Switches are stored as -1 for on and 0 for off, in the glyph axis as in the graph's
             // own fields.
             EXPECT_EQ(s.GlyphAxis.IsLog, -1);
             EXPECT_FLOAT_EQ(s.GlyphAxis.End, 100);
             // On a log scale the range is counted in decades: from 1 to 100 is 2. The form's
             // untouched size gives a length of 567, and the radius is half of that, 283.5.
             EXPECT_FLOAT_EQ(s.GlyphAxis.Scale, 2.0F / 283.5F);
         }},
        {"radial, Auto without any value: a radius up to 1",
         [&spokes](MapOptionsForm& f) {
             f.SymbolType = map_symbol::Radial;
             // No record has a value for SIO2, so there is no largest value to take. The end falls
             // back to 1, which keeps the scale above 0.
             spokes(f, {{"SIO2"}});
         },
         [](const GraphState& s) {
             EXPECT_FLOAT_EQ(s.GlyphAxis.End, 1);
             EXPECT_FLOAT_EQ(s.GlyphAxis.Scale, 1.0F / 567 * 2);
         }},
        {"Stiff, more cations than anions, Auto without any value, size 0",
         [](MapOptionsForm& f) {
             f.SymbolType = map_symbol::Stiff;
             // The count is that of the longer list, here 2. The shorter list is filled up with
             // code 0, so GlyphListB[2] is 0 and both arrays can be walked with one count.
             Entries(f.Stiff.Cations, {{"Na"}, {"Ca"}});
             Entries(f.Stiff.Anions, {{"SIO2"}});
             // A size of 0 would give an axis without length, and the scale divides by that
             // length; it becomes 1, hence the length of 567.
             f.Stiff.SymbolSize = "0";
             f.Stiff.Fill = {3, 255};
             // The pie's choice 4 would come out as unit code 5 if the tabs were mixed up; the
             // check expects 3.
             f.Pie.Unit = 4;  // another tab's unit plays no part
         },
         [](const GraphState& s) {
             EXPECT_EQ(s.SymbolMode, 6);
             EXPECT_EQ(s.UnitCode, 3);
             EXPECT_EQ(s.GlyphParamCount, 2);
             // For Stiff, GlyphListA carries the cation codes and GlyphListB the anion codes, so
             // no fill style or colour is found there; the one fill is in GlyphFillStyle and
             // GlyphFillColor.
             EXPECT_EQ(s.GlyphListA[1], Na);
             EXPECT_EQ(s.GlyphListA[2], Ca);
             EXPECT_EQ(s.GlyphListB[1], SIO2);
             EXPECT_EQ(s.GlyphListB[2], 0);
             EXPECT_FLOAT_EQ(s.GlyphSize, 1);
             EXPECT_FLOAT_EQ(s.GlyphAxis.Length, 567);
             EXPECT_EQ(s.GlyphFillStyle, 3);
             EXPECT_EQ(s.GlyphFillColor, 255);
         }},
        {"Stiff, a typed maximum",
         [](MapOptionsForm& f) {
             f.SymbolType = map_symbol::Stiff;
             Entries(f.Stiff.Cations, {{"Na"}});
             Entries(f.Stiff.Anions, {{"Cl"}});
             // The typed maximum is mirrored to the left for the cations, giving -4 to 4. Size 0.5
             // makes the length 283.5, and the whole range of 8 is spread over the whole length,
             // where a radial axis uses half.
             f.Stiff.Max = "4";
             f.Stiff.SymbolSize = "0.5";
         },
         [](const GraphState& s) {
             EXPECT_FLOAT_EQ(s.GlyphAxis.Start, -4);
             EXPECT_FLOAT_EQ(s.GlyphAxis.End, 4);
             EXPECT_FLOAT_EQ(s.GlyphAxis.Scale, 8.0F / 283.5F);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tables are emptied and a new frame is made for each row, so that a field left over
        // from the previous symbol type can't make a check pass.
        ResetGraphTables();
        OptionDialogFrame f = OptionDialogFrame::ForNewGraph();
        MapOptionsForm form;
        c.edit(form);
        // MapApplySteps gets the same frame that ApplyOptionDialog works on, because the graph
        // number that the check below needs is found in that frame.
        ASSERT_TRUE(ApplyOptionDialog(f, MapApplySteps(form, f)));
        c.check(State(f.GraphStateID));
        EXPECT_EQ(State(f.GraphStateID).DiagramType, "MAP");
    }
}

// The Stiff Auto maximum with no value at all spans -10 to 10 meq/l.
TEST_F(MapOptions, AStiffAutoMaximumWithoutValuesBecomesTen) {
    // With values missing on both sides, the fallback is 10, mirrored to -10, and not the 1 that a
    // radial axis takes.
    MapOptionsForm form;
    form.SymbolType = map_symbol::Stiff;
    Entries(form.Stiff.Cations, {{"SIO2"}});
    Entries(form.Stiff.Anions, {{"SIO2"}});
    ASSERT_TRUE(ApplyOptionDialog(frame, MapApplySteps(form, frame)));
    EXPECT_FLOAT_EQ(State(frame.GraphStateID).GlyphAxis.Start, -10);
    EXPECT_FLOAT_EQ(State(frame.GraphStateID).GlyphAxis.End, 10);
}

TEST_F(MapOptions, TheAxesAreXAndYInMetresWithTheirLimitsAndTheDisplaySwitches) {
    MapOptionsForm form;
    form.X.Start = "4020000";
    form.X.End = "4080000";
    form.X.LTicks = "10000";
    // Minor ticks are a whole number in the graph: "2.5" is stored as 2.
    form.X.MTicks = "2.5";
    form.Y.Title = "Northing";
    form.Frame = false;
    form.Grid = false;
    form.Legend = true;
    form.LegendSize = "1.5";
    form.BaseMapFile = "maps/valley.dxf";
    form.Label = 3;
    form.SelectedOnly = true;
    form.Title = "Valley wells";
    ASSERT_TRUE(ApplyOptionDialog(frame, MapApplySteps(form, frame)));
    const int id = frame.GraphStateID;
    // The data must be filled before the redraw, and each happens once. Both get number 1, the
    // first graph in the empty tables.
    EXPECT_EQ(calls, (std::vector<std::string>{"fill 1", "Refresh_Map 1"}));
    EXPECT_EQ(X(id).Parameter, "X");
    EXPECT_EQ(Y(id).Parameter, "Y");
    EXPECT_EQ(X(id).Format, "0");
    EXPECT_EQ(X(id).Title, "X (m)");
    // A typed title is kept as it is, while X, whose title was left alone, has the name with its
    // unit.
    EXPECT_EQ(Y(id).Title, "Northing");
    EXPECT_FLOAT_EQ(X(id).Start, 4020000);
    EXPECT_FLOAT_EQ(X(id).MajorStep, 10000);
    EXPECT_EQ(X(id).MinorTicks, 2);
    // The Y limits were not touched in the form, so they reach the graph as the Auto number.
    EXPECT_FLOAT_EQ(Y(id).Start, Auto);
    EXPECT_FLOAT_EQ(Y(id).MajorStep, Auto);
    const GraphState& s = State(id);
    EXPECT_EQ(s.ShowFrame, 0);
    EXPECT_EQ(s.ShowGrid, 0);
    EXPECT_EQ(s.ShowLegend, -1);
    EXPECT_FLOAT_EQ(s.LegendGlyphSize, 1.5F);
    EXPECT_EQ(s.BaseMapFile, "maps/valley.dxf");
    EXPECT_EQ(s.LabelField, 3);
    EXPECT_EQ(s.SelectedOnly, -1);
    EXPECT_EQ(s.ShowSymbols, -1);
    EXPECT_EQ(s.Title.Text, "Valley wells");

    // Limits that CheckAxes refuses: nothing is written.
    form.Y.Start = "10";
    // Start 10 against end 5 is refused. The frame already belongs to graph 1, so an accepted
    // apply would show up in calls; the empty vector proves that neither fill nor redraw was
    // reached.
    form.Y.End = "5";
    calls.clear();
    EXPECT_FALSE(ApplyOptionDialog(frame, MapApplySteps(form, frame)));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ui->messages.back().text, "Axes start >= Axes end");
}

// The lower and upper limits of the proportional range check each other on leaving; "Auto" is
// no bound either way.
TEST_F(MapOptions, TheProportionalRangeChecksItsOtherLimitWithAutoAsNoBound) {
    // start and end are what the two boxes hold beforehand, typed is the new text for the box
    // being left, and refused tells whether the old text must come back. The start must lie
    // strictly below the end: against an end of 10, 5 passes while 10 and 12 are refused.
    struct Case {
        MapBox box;
        const char* start;
        const char* end;
        const char* typed;
        bool refused;
    } cases[] = {
        {MapBox::ParStart, "0", "Auto", "5", false},  {MapBox::ParStart, "0", "Auto", "auto", false},
        {MapBox::ParStart, "0", "10", "5", false},    {MapBox::ParStart, "0", "10", "10", true},
        {MapBox::ParStart, "0", "10", "12", true},    {MapBox::ParEnd, "Auto", "Auto", "-3", false},
        {MapBox::ParEnd, "5", "Auto", "7", false},    {MapBox::ParEnd, "5", "Auto", "5", true},
        {MapBox::ParEnd, "5", "Auto", "x", true},     {MapBox::ParEnd, "5", "10", "Max", false},
    };
    for (const Case& c : cases) {
        MapOptionsForm form;
        form.ParStart = c.start;
        form.ParEnd = c.end;
        // field is a reference, to see what leaving the box does to the form; old must be a copy,
        // or it would change along with the field and the comparison below would prove nothing.
        const std::string& field = c.box == MapBox::ParStart ? form.ParStart : form.ParEnd;
        const std::string old = field;
        const BoxLeave leave = LeaveMapBox(form, c.box, c.typed, old);
        EXPECT_EQ(leave.Refused, c.refused) << c.start << " " << c.end << " typed " << c.typed;
        // An accepted entry is stored in the form as the text that the call returns, which need
        // not be spelled as it was typed; a refused one leaves the previous text in place.
        EXPECT_EQ(field, c.refused ? old : leave.Text) << c.typed;
    }
}

TEST_F(MapOptions, TheRadialMinimumLiesAboveZeroOnALogScale) {
    MapOptionsForm form;
    form.Radial.Min = "0";
    // Turning the log scale on replaces a minimum of 0, which has no logarithm, with 0.01, and
    // returns true to ask for a beep. A minimum of 5 is already valid, so it stays and the result
    // is false.
    EXPECT_TRUE(SetRadialLog(form, true));  // beeps
    EXPECT_EQ(form.Radial.Min, "0.01");
    form.Radial.Min = "5";
    EXPECT_FALSE(SetRadialLog(form, true));
    EXPECT_EQ(form.Radial.Min, "5");
    for (const char* typed : {"0", "-2"}) {
        // The limit depends on the log switch set by the calls above, so the order of these steps
        // matters: 0 is refused here and accepted after the switch is turned off.
        const BoxLeave leave = LeaveMapBox(form, MapBox::RadialMin, typed, "5");
        EXPECT_TRUE(leave.Refused && leave.Beep) << typed;
        EXPECT_EQ(form.Radial.Min, "5");
    }
    EXPECT_FALSE(LeaveMapBox(form, MapBox::RadialMin, "0.5", "5").Refused);
    EXPECT_FALSE(SetRadialLog(form, false));
    EXPECT_FALSE(LeaveMapBox(form, MapBox::RadialMin, "0", "0.5").Refused);
    EXPECT_EQ(form.Radial.Min, "0");
}

TEST_F(MapOptions, LinkedControlsMoveTogether) {
    MapOptionsForm form;
    // The grid follows the frame both ways: switching the frame on again also brings the grid
    // back.
    SetFrame(form, false);
    EXPECT_FALSE(form.Grid);
    SetFrame(form, true);
    EXPECT_TRUE(form.Grid);

    // One legend size behind the three boxes; a refused size keeps it.
    EXPECT_FALSE(LeaveMapBox(form, MapBox::LegendSize, "2.5", "1").Refused);
    EXPECT_EQ(form.LegendSize, "2.5");
    EXPECT_TRUE(LeaveMapBox(form, MapBox::LegendSize, "big", "2.5").Refused);
    EXPECT_EQ(form.LegendSize, "2.5");

    // A new proportional parameter or unit makes the upper limit "Auto"; the same name does not.
    form.ParEnd = "300";
    // The name is compared with the one before: unchanged, it keeps the typed limit of 300. A
    // different name would leave a limit that belonged to another parameter, so that goes back to
    // "Auto".
    EXPECT_FALSE(LeaveMapBox(form, MapBox::MapPar, "Na", "Na").Refused);
    EXPECT_EQ(form.ParEnd, "300");
    // Blanks around the name are removed before it is looked up and stored.
    EXPECT_FALSE(LeaveMapBox(form, MapBox::MapPar, " Cl ", "Na").Refused);
    EXPECT_EQ(form.PropPar, "Cl");
    EXPECT_EQ(form.ParEnd, "Auto");
    const BoxLeave unknown = LeaveMapBox(form, MapBox::MapPar, "Xenon", "Cl");
    EXPECT_TRUE(unknown.Refused && unknown.Beep);
    EXPECT_EQ(form.PropPar, "Cl");
    // A number is put back first, since the limit is "Auto" by now and the effect of the unit
    // change could not be seen otherwise.
    form.ParEnd = "300";
    ChangeMapUnit(form, 2);
    EXPECT_EQ(form.ParEnd, "Auto");
    form.Radial.Max = "50";
    ChangeRadialUnit(form, 1);
    EXPECT_EQ(form.Radial.Max, "Auto");

    // A proportional type starts in mg/l; the others keep the unit.
    form.Unit = 2;
    // The unit is choice 2 here, so the two calls can be told apart: the pie leaves it at 2, the
    // proportional type sets it to 0.
    ChangeSymbolType(form, map_symbol::Pie);
    EXPECT_EQ(form.Unit, 2);
    ChangeSymbolType(form, map_symbol::ProportionalGrey);
    EXPECT_EQ(form.Unit, 0);

    // The pie's inner circle: empty or a parameter.
    EXPECT_FALSE(LeaveMapBox(form, MapBox::PiePropPar, "", "CO2").Refused);
    EXPECT_TRUE(LeaveMapBox(form, MapBox::PiePropPar, "Xenon", "").Beep);
}

TEST_F(MapOptions, EachSymbolTypeShowsItsFrames) {
    // GlyphTab is -1 for types 0 to 3, which have no glyph tab, and equals the type itself for 4
    // to 6. Those three show the preview and have the plain symbol choice disabled.
    struct Row {
        int type;
        bool parameter, radius, preview, symbols;
        int glyphTab;
    } rows[] = {
        {0, false, false, false, true, -1}, {1, true, true, false, true, -1},  {2, true, false, false, true, -1},
        {3, false, false, false, true, -1}, {4, false, false, true, false, 4}, {5, false, false, true, false, 5},
        {6, false, false, true, false, 6},
    };
    for (const Row& r : rows) {
        const MapSymbolDisplay d = SymbolDisplay(r.type);
        EXPECT_EQ(d.ParameterFrame, r.parameter) << r.type;
        EXPECT_EQ(d.RadiusFrame, r.radius) << r.type;
        EXPECT_EQ(d.PreviewFrame, r.preview) << r.type;
        EXPECT_EQ(d.SymbolsEnabled, r.symbols) << r.type;
        EXPECT_EQ(d.GlyphTab, r.glyphTab) << r.type;
    }
    // The caption is a C string, so its text is compared and not its pointer.
    EXPECT_STREQ(SymbolDisplay(5).PreviewCaption, "Radial diagram");
}

// The previews as primitives: equal pie sectors in their own fills, the radial polygon over
// dotted spokes, the fixed Stiff outline with its centre line.
TEST_F(MapOptions, ThePreviewsDrawTheirGlyphs) {
    const PreviewFill sectors[] = {{0, 255}, {4, 65280}, {6, 0}};
    const DisplayList pie = PlotPie(2000, 1500, sectors);
    ASSERT_EQ(pie.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const Primitive& p = pie.primitives()[i];
        EXPECT_EQ(p.kind, PrimitiveKind::Pie);
        // The circle is centred in the 2000 by 1500 box with a radius of 567: the left edge is
        // 1000 - 567 = 433 and the lower edge 750 + 567 = 1317.
        EXPECT_FLOAT_EQ(p.x1, 433);
        EXPECT_FLOAT_EQ(p.y2, 1317);
        // Three sectors get 120 degrees each, whatever their fill. The first starts a tiny 0.0001
        // radian, about 0.0057 degrees, past zero and the others keep that offset.
        EXPECT_NEAR(p.start, 0.0057296 + 120.0 * static_cast<double>(i), 1e-3);
        EXPECT_NEAR(p.sweep, 120, 1e-3);
        EXPECT_EQ(pie.state(p.state).fillColor, sectors[i].Color);
        EXPECT_EQ(pie.state(p.state).foreColor, kBlack);
    }
    EXPECT_EQ(pie.state(pie.primitives()[1].state).fill, FillPattern::UpwardDiagonal);
    // Without sectors there is no angle to divide 360 degrees into, so the list comes back empty.
    EXPECT_TRUE(PlotPie(2000, 1500, {}).empty());

    const DisplayList radial = PlotRadial(2000, 1500, 5, {7, 255}, 11);
    // The polygon comes first and the six lines follow it, so the lines are drawn over its fill.
    // The loop below relies on that order.
    ASSERT_EQ(radial.size(), 7u);
    const Primitive& polygon = radial.primitives()[0];
    ASSERT_EQ(polygon.kind, PrimitiveKind::Polygon);
    EXPECT_EQ(radial.points(polygon).size(), 5u);
    // The corners are rounded to whole units, which can carry one slightly past the radius of 567;
    // the limit of 568 leaves room for that.
    for (const PolyPoint& v : radial.points(polygon))
        EXPECT_LE(std::hypot(v.x - 1000.0, v.y - 750.0), 568.0);
    EXPECT_EQ(radial.state(polygon.state).fill, FillPattern::DiagonalCross);
    for (std::size_t i = 1; i < 7; ++i) {
        const Primitive& line = radial.primitives()[i];
        EXPECT_EQ(line.kind, PrimitiveKind::Line);
        EXPECT_EQ(radial.state(line.state).lineStyle, 2);
        EXPECT_NEAR(std::hypot(line.x2 - line.x1, line.y2 - line.y1), 567, 0.01);
    }
    EXPECT_FLOAT_EQ(radial.primitives()[1].x2, 1567);  // to the right first
    // The y axis points down, so an end above the centre has a y below 750.
    EXPECT_FLOAT_EQ(radial.primitives()[3].y2 < 750 ? 1 : 0, 1);  // the second spoke rises

    const DisplayList stiff = PlotStiff(2000, 1500, {5, 65535});
    // Two drawings with the same arguments must agree to the last primitive, since the outline
    // doesn't depend on any data or chance.
    EXPECT_EQ(stiff.Dump(), PlotStiff(2000, 1500, {5, 65535}).Dump());
    ASSERT_EQ(stiff.size(), 2u);
    const std::vector<PolyPoint> corners(stiff.points(stiff.primitives()[0]).begin(),
                                         stiff.points(stiff.primitives()[0]).end());
    // The outline reaches 283.5 above and below the middle at 750. Polygon points are whole
    // numbers, so 1033.5 becomes 1034 and 466.5 becomes 467, while the centre line below keeps the
    // halves.
    EXPECT_EQ(corners, (std::vector<PolyPoint>{{717, 1034}, {490, 750}, {943, 467}, {1085, 467}, {1454, 750},
                                               {1397, 1034}}));
    const Primitive& centre = stiff.primitives()[1];
    EXPECT_EQ(centre.kind, PrimitiveKind::Line);
    EXPECT_FLOAT_EQ(centre.x1, 1000);
    EXPECT_FLOAT_EQ(centre.y1, 1033.5F);
    EXPECT_FLOAT_EQ(centre.y2, 466.5F);
}

// ---- the base map "..."

class BaseMapPick : public MapOptions {
protected:
    // A drawing with its map and extents files, all written now; the drawing made older.
    std::string Drawing(const std::string& name, const char* extents = "100\n900\n-50\n450\n") {
        tmp.write(name + ".dxf", "0\nEOF\n");
        tmp.write(name + ".map", "");
        tmp.write(name + ".ext", extents);
        const std::string path = tmp.file(name + ".dxf");
        // The companion files count as current when they are not older than the drawing. Files
        // written in quick succession can get the same time, so the drawing is set back a minute
        // to make the order certain.
        fs::last_write_time(path, fs::last_write_time(path) - std::chrono::seconds(60));
        return path;
    }
    // In the order of the four lines of the extents file: X start, X end, Y start, Y end.
    static std::vector<std::string> Limits(const MapOptionsForm& f) { return {f.X.Start, f.X.End, f.Y.Start, f.Y.End}; }
};

TEST_F(BaseMapPick, CurrentCompanionFilesFillTheLimitsWithoutAConversion) {
    MapOptionsForm form;
    // These steps suited the old limits; the checks below expect "Auto" in their place, since with
    // a range of 800 a step of 14000 would leave no labels.
    form.X.LTicks = "14000";
    form.Y.LTicks = "20000";
    const std::string path = Drawing("valley");
    // The answer for the next file dialog. It is used up by the first call, so the second one
    // below finds none waiting and counts as cancelled.
    ui->files.push_back(path);
    ASSERT_TRUE(ChooseBaseMap(form, tmp.file("")));
    ASSERT_EQ(ui->fileRequests.size(), 1u);
    const FileDialogRequest& asked = ui->fileRequests[0];
    EXPECT_EQ(asked.title, "Base map file");
    EXPECT_EQ(asked.filter, "All Files (*.*)|*.*|DXF File (*.DXF)|*.DXF|");
    // The filter index counts from 1, so 2 selects the DXF entry.
    EXPECT_EQ(asked.filterIndex, 2);
    EXPECT_EQ(asked.flags, fd::FileMustExist);
    EXPECT_EQ(asked.fileName, tmp.file("*.dxf"));
    EXPECT_EQ(fake().calls, 0);
    EXPECT_EQ(Limits(form), (std::vector<std::string>{"100", "900", "-50", "450"}));
    EXPECT_EQ(form.X.LTicks, "Auto");
    EXPECT_EQ(form.Y.LTicks, "Auto");
    EXPECT_TRUE(ui->messages.empty());

    // Cancelled: nothing changes.
    form.BaseMapFile = "kept.dxf";
    EXPECT_FALSE(ChooseBaseMap(form, tmp.file("")));
    EXPECT_EQ(form.BaseMapFile, "kept.dxf");
}

TEST_F(BaseMapPick, AMissingOrOlderCompanionFileGivesOneConversion) {
    const std::string path = Drawing("valley");
    // One missing companion is enough to ask for a conversion, even though the extents file is
    // still there.
    fs::remove(tmp.file("valley.map"));
    // The new extents differ from those in the old file, so the limits below show that the file is
    // read after the conversion and not before it.
    fake().act = [this](const std::string&) {
        tmp.write("valley.map", "");
        tmp.write("valley.ext", "1\n2\n3\n4\n");
        return DxfConversionResult{Outcome::Converted, ""};
    };
    MapOptionsForm form;
    ASSERT_TRUE(TakeBaseMap(form, path));
    EXPECT_EQ(fake().calls, 1);
    EXPECT_EQ(Limits(form), (std::vector<std::string>{"1", "2", "3", "4"}));
    // The files written by the first conversion are newer than the drawing, so the second take
    // reads them and the count stays at 1.
    ASSERT_TRUE(TakeBaseMap(form, path));
    EXPECT_EQ(fake().calls, 1);
}

// A conversion that fails and leaves no extents file, a library that cannot be loaded, a file
// that is no DXF drawing, and a map without anything drawn: one message, and 0 in each box.
TEST_F(BaseMapPick, AFailedConversionIsSaidOnceAndTheLimitsAreZero) {
    const std::string emptyMap = "The base map ";
    // outcome is what the fake library reports, extents what it leaves on disk, and message the
    // start of the expected text. The map without anything drawn is reported as converted, so its
    // message must come from the extents themselves.
    struct Case {
        const char* what;
        const char* file;
        Outcome outcome;
        const char* extents;  // written by the conversion; nullptr: none
        std::string message;
    } cases[] = {
        {"failed", "broken.dxf", Outcome::Failed, nullptr, NotConvertedText},
        {"not loaded", "valley.dxf", Outcome::NotLoaded, nullptr, NotConvertedText},
        {"another suffix", "notes.txt", Outcome::Failed, nullptr, NotConvertedText},
        {"empty map", "empty.dxf", Outcome::Converted, "-99999999\n99999999\n-99999999\n99999999\n", emptyMap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Base maps, messages and the call count are cleared for each row, because the row expects
        // exactly one call and one message of its own.
        ResetBaseMaps();
        ui->messages.clear();
        fake().calls = 0;
        tmp.write(c.file, "0\nSECTION\n");
        fake().act = [&](const std::string& path) {
            // tmp.write takes a name inside the temporary folder, so the full path is first cut
            // down to the bare name without suffix.
            if (c.extents) tmp.write(fs::path(StripExtension(path)).filename().string() + ".ext", c.extents);
            if (c.extents) tmp.write(fs::path(StripExtension(path)).filename().string() + ".map", "");
            return DxfConversionResult{c.outcome, "no library"};
        };
        MapOptionsForm form;
        // A value other than 0, so that the zeros checked below must have been written by the
        // call.
        form.X.Start = "5";
        // A failed conversion doesn't refuse the choice: the call returns true and the drawing's
        // path stays in the form. A refusal is kept for paths that are too long.
        ASSERT_TRUE(TakeBaseMap(form, tmp.file(c.file)));
        EXPECT_EQ(fake().calls, 1);
        EXPECT_EQ(Limits(form), (std::vector<std::string>{"0", "0", "0", "0"}));
        ASSERT_EQ(ui->messages.size(), 1u);
        // The start of the text is compared, because the message about an empty map goes on after
        // these words.
        EXPECT_EQ(ui->messages[0].text.substr(0, c.message.size()), c.message);
        EXPECT_EQ(form.BaseMapFile, tmp.file(c.file));
    }
}

// The graph keeps 50 single-byte characters of a base-map path: a longer one is kept below the
// database's folder when that fits, and refused otherwise.
TEST_F(BaseMapPick, ALongPathIsKeptBelowTheDatabaseFolderOrRefused) {
    const std::string longFolder = "survey_maps_upper_valley";
    fs::create_directories(tmp.path() / longFolder / "sheets");
    // Relative to the database's folder this is 41 characters and fits in 50; the other name comes
    // to 76 even without the folder, so it cannot be stored in either form.
    const std::string below = longFolder + "/sheets/wells.dxf";
    const std::string tooLong = longFolder + "/sheets/" + std::string(40, 'w') + ".dxf";
    for (const std::string& name : {below, tooLong}) {
        tmp.write(name, "0\nEOF\n");
        tmp.write(StripExtension(name) + ".map", "");
        tmp.write(StripExtension(name) + ".ext", "1\n2\n3\n4\n");
    }
    // The test needs a full path that doesn't fit. With a very short temporary folder it would be
    // stored whole and the shortening would go untested.
    ASSERT_GT(tmp.file(below).size(), 50u);
    MapOptionsForm form;
    ASSERT_TRUE(TakeBaseMap(form, tmp.file(below)));
    EXPECT_EQ(form.BaseMapFile, below);
    // The way back: the stored relative path must lead to the same drawing again.
    EXPECT_EQ(FindBaseMapDrawing(form.BaseMapFile), tmp.file(below));

    // A mark to show that a refused path leaves the limits alone, although its extents file is
    // present and current.
    form.X.Start = "7";
    EXPECT_FALSE(TakeBaseMap(form, tmp.file(tooLong)));
    EXPECT_EQ(form.BaseMapFile, below);
    EXPECT_EQ(form.X.Start, "7");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find("longer than the 50 characters"), std::string::npos);
    EXPECT_EQ(fake().calls, 0);
}

// ---- round trips

MapOptionsForm EveryMapFieldChanged() {
    MapOptionsForm f;
    // The values go by position: parameter, start, end, label step, minor ticks, format, title and
    // a last switch. The Y axis gets an empty title on purpose, to show that reading the graph
    // back gives "Y (m)".
    f.X = {"X", "100", "900", "200", "4", "0", "Easting", false};
    f.Y = {"Y", "-50", "450", "Auto", "1", "0", "", false};
    f.BaseMapFile = "maps/valley.dxf";
    f.Frame = false;
    f.Grid = false;
    f.Legend = true;
    f.LegendSize = "1.5";
    f.Label = 2;
    f.SelectedOnly = true;
    f.Title = "Valley";
    f.Position = 1;
    f.Alignment = 2;
    f.Shift = "2";
    f.TitleFont = {"COURIER", 14, 0, -1};
    f.LabelFont = {"ARIAL", 5, 0, -1};
    // The symbol type decides which glyph tab is written to the graph, so it must be the pie for
    // the values below to survive the round trips.
    f.SymbolType = map_symbol::Pie;
    f.Pie.Sectors.Assign({{"Na", 2, 255}, {"Cl", 5, 65280}});
    f.Pie.PropPar = "SO4";
    f.Pie.MaxValue = "60";
    f.Pie.SymbolSize = "0.8";
    f.Pie.Unit = 2;
    return f;
}

// Compares what both round trips carry: the pie tab, the switches and the title's font and place.
// Limits, base map and title texts are left to the callers, since a graph file keeps them and the
// defaults start them anew.
void ExpectSamePie(const MapOptionsForm& got, const MapOptionsForm& want) {
    EXPECT_EQ(got.Pie.Sectors.Entries(), want.Pie.Sectors.Entries());
    EXPECT_EQ(got.Pie.PropPar, want.Pie.PropPar);
    EXPECT_EQ(got.Pie.MaxValue, want.Pie.MaxValue);
    EXPECT_EQ(got.Pie.SymbolSize, want.Pie.SymbolSize);
    EXPECT_EQ(got.Pie.Unit, want.Pie.Unit);
    EXPECT_EQ(got.SymbolType, want.SymbolType);
    EXPECT_EQ(got.Frame, want.Frame);
    EXPECT_EQ(got.Grid, want.Grid);
    EXPECT_EQ(got.Legend, want.Legend);
    EXPECT_EQ(got.LegendSize, want.LegendSize);
    EXPECT_EQ(got.Label, want.Label);
    EXPECT_EQ(got.SelectedOnly, want.SelectedOnly);
    EXPECT_EQ(got.TitleFont, want.TitleFont);
    EXPECT_EQ(got.Position, want.Position);
    EXPECT_EQ(got.Alignment, want.Alignment);
}

TEST_F(MapOptions, AMapRoundTripsThroughAGraphFile) {
    const MapOptionsForm form = EveryMapFieldChanged();
    ASSERT_TRUE(ApplyOptionDialog(frame, MapApplySteps(form, frame)));
    const std::string path = tmp.file("WELLS.GRF");
    ASSERT_TRUE(SaveGraphFile(path, "WELLS", graphTables(), {}, {}));
    GraphFileContext context;
    // The same number of records that the fixture adds.
    context.RecordCount = 3;
    const std::optional<GraphFileContents> read = OpenGraphFile(path, context);
    ASSERT_TRUE(read.has_value());
    MapOptionsForm back;
    // Reads from the tables that came out of the file. The live tables still hold the applied
    // graph and would pass even if the file had lost something.
    GetGraphstate(back, read->Tables.GraphStates[1], read->Tables.XAxes[1], read->Tables.YAxes[1], Defaults());
    ExpectSamePie(back, form);
    EXPECT_EQ(back.BaseMapFile, "maps/valley.dxf");
    EXPECT_EQ(back.X.Start, "100");
    EXPECT_EQ(back.X.End, "900");
    EXPECT_EQ(back.X.LTicks, "200");
    EXPECT_EQ(back.X.MTicks, "4");
    EXPECT_EQ(back.X.Title, "Easting");
    // The title was empty in the form, and the name with its unit took its place.
    EXPECT_EQ(back.Y.Title, "Y (m)");
    EXPECT_EQ(back.Title, "Valley");
}

// Set Default stores the applied map; a new map dialog starts from it, its glyph tab included,
// and the other glyph tabs from their diagrams' defaults.
TEST_F(MapOptions, SetDefaultAndInitGraphstateRoundTrip) {
    const MapOptionsForm form = EveryMapFieldChanged();
    // The frame has no graph yet, so there is nothing to store and the call returns false.
    EXPECT_FALSE(SetMapDefault(frame));
    ASSERT_TRUE(ApplyOptionDialog(frame, MapApplySteps(form, frame)));
    ASSERT_TRUE(SetMapDefault(frame));
    // The tables are reset and the defaults read again, so the checks below look at what was
    // stored and not at what was still in memory.
    ResetTables();
    ASSERT_TRUE(ReadDefaults());
    const StoredGraphState& stored = diagramDefaults()[MapDefaultIndex];
    // A map has no use for this fixed-length list, so it must be stored as blanks over its whole
    // length.
    EXPECT_EQ(stored.SchoellerList.bytes(), std::string(stored.SchoellerList.bytes().size(), ' '));
    MapOptionsForm fresh;
    InitGraphstate(fresh, Defaults());
    ExpectSamePie(fresh, form);
    // The limits, the base map and the title text start as designed.
    EXPECT_EQ(fresh.X.Start, "Auto");
    EXPECT_EQ(fresh.BaseMapFile, "");
    EXPECT_EQ(fresh.Title, "");
    // Unlike the limits and the map's title, an axis title is part of the defaults and comes back.
    EXPECT_EQ(fresh.X.Title, "Easting");
    // The radial glyph's range starts as the radial dialog's does, whatever its defaults hold.
    EXPECT_EQ(fresh.Radial.Min, "0");
    EXPECT_EQ(fresh.Radial.Max, "Auto");
    // The spokes come from the radial diagram's own stored defaults, since the stored map was a
    // pie and has none to give.
    EXPECT_EQ(fresh.Radial.Spokes.Count(),
              RestoreDefaults(diagramDefaults()[RadialDefaultIndex]).State.GlyphParamCount);
}

}  // namespace
}  // namespace tembrel
