// The Schoeller, pie, radial and Stiff options without a window, against the graph engine with
// recorded redraws and the wells database's settings file: the graphs the one-sample dialogs
// make from the record list's selection, "Apply To All", the Stiff and radial axes, the
// Schoeller list and value axis, the "Sample" list, and each form's round trip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SettingsTestSupport.h"
#include "database/DatabaseFile.h"
#include "database/ProgramMode.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "diagrams/PieOptionsForm.h"
#include "diagrams/RadialOptionsForm.h"
#include "diagrams/SchoellerOptionsForm.h"
#include "diagrams/StiffOptionsForm.h"
#include "graph/DiagramDefaults.h"
#include "graph/DiagramProcedures.h"
#include "graph/GraphConfiguration.h"
#include "graph/GraphFile.h"
#include "graph/GraphTables.h"
#include "records/ListBox.h"
#include "records/ListLineText.h"
#include "workspace/OptionDialogDefaults.h"
#include "workspace/SettingsFile.h"

namespace tembrel {

// The PrintTo overloads stand in tembrel itself, outside the unnamed namespace below, because
// GoogleTest finds them by argument-dependent lookup, which does not look into a nested unnamed
// namespace. With them a failed comparison of two forms prints their fields.
void PrintTo(const ListEntry& e, std::ostream* os) { *os << e.Name << "/" << e.Pattern << "/" << e.Color; }
void PrintTo(const ParameterListEditor& l, std::ostream* os) {
    *os << "[";
    // The comma keeps both outputs in the one statement of the loop, the entry first and then its
    // separating blank.
    for (const ListEntry& e : l.Entries()) PrintTo(e, os), *os << " ";
    *os << "] selected " << l.Selected();
}
// The fields the option forms share; the overloads for the single forms call this one first and
// then add their own.
void PrintTo(const OptionFormCommon& f, std::ostream* os) {
    *os << "label " << f.Label << " legend " << f.Legend << " grid " << f.Grid << " title " << f.Title << " at "
        << f.Position << "/" << f.Alignment << "/" << f.Shift << " prop " << f.PropPar << " fonts " << f.TitleFont.Name
        << f.TitleFont.Size << " " << f.LabelFont.Name << f.LabelFont.Size << " " << f.AxisTitleFont.Name
        << f.AxisTitleFont.Size << " " << f.LegendFont.Name << f.TickLabelFont.Name;
}
void PrintTo(const PieOptionsForm& f, std::ostream* os) {
    // The cast selects the overload for the common part. Without it the call would choose this
    // same function again and recurse without end.
    PrintTo(static_cast<const OptionFormCommon&>(f), os);
    PrintTo(f.Sectors, os);
    *os << " unit " << f.Unit << " max " << f.MaxValue;
}
void PrintTo(const RadialOptionsForm& f, std::ostream* os) {
    PrintTo(static_cast<const OptionFormCommon&>(f), os);
    PrintTo(f.Spokes, os);
    *os << " " << f.Start << " " << f.End << " " << f.LTicks << " " << f.Format << " log " << f.Log << " unit "
        << f.Unit << " fill " << f.FillColor << "/" << f.Pattern;
}
void PrintTo(const StiffOptionsForm& f, std::ostream* os) {
    PrintTo(static_cast<const OptionFormCommon&>(f), os);
    PrintTo(f.Cations, os);
    PrintTo(f.Anions, os);
    *os << " " << f.MaxConcentration << " " << f.Ticks << " x " << f.ShowXAxis << " fill " << f.FillColor << "/"
        << f.Pattern;
}

namespace {

using testing::SettingsFixture;
// The number a graph axis holds for an automatic limit. The forms write it as "Auto" or as "-999",
// and both texts lead to this value.
constexpr float Auto = -999;

// Twelve sample records, a record list in a known order, and redraw procedures that only note
// their calls. The graph tables, the graph mode and the list box are global, so they are reset
// before and after each test.
class GlyphSchoellerOptions : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        // Samples W1 .. W12; the list shows them in record order but for records 3 and 1, swapped.
        for (int i = 1; i <= 12; ++i) {
            SampleHeader h;
            int n = 0;
            // NewRecord hands back the number of the record in n, and SaveHeader must get that
            // same number for the sample name to land in it.
            ASSERT_TRUE(NewRecord(h, n));
            h.SAMPLEID = "W" + std::to_string(i);
            ASSERT_TRUE(SaveHeader(n, h));
        }
        MakeFreshFile();
        ResetGraphTables();
        ResetGraphMode();
        Records().ListOrder = {0, 3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        // Same size as ListOrder, so that a line number indexes both without an offset.
        ListBox().Selected.assign(Records().ListOrder.size(), 0);
        // A redraw is noted as the procedure's name and the graph id, for example "Refresh_Pie 1".
        // The name is captured by value because the loop variable is gone when the procedure runs;
        // the string literal it points to stays.
        for (const char* name : {"Refresh_Pie", "Refresh_Radial", "Refresh_Stiff", "Refresh_Schoeller"})
            Diagrams().Refresh[name] = [this, name](std::string_view, int id) {
                calls.push_back(std::string(name) + " " + std::to_string(id));
            };
        // Noted as "fill 1" and so on. No points are computed, so a test that needs plotted values
        // has to write them into the tables itself.
        Diagrams().FillXYData = [this](int id) { calls.push_back("fill " + std::to_string(id)); };
    }
    // The reverse of SetUp: this fixture's own state goes first, the base fixture's last.
    void TearDown() override {
        ResetListBox();
        ResetGraphTables();
        ResetGraphMode();
        SettingsFixture::TearDown();
    }
    // Replaces the selection instead of adding to it. The numbers are list lines, not records:
    // Select({3}) marks the line that shows record 1.
    static void Select(std::initializer_list<int> lines) {
        ListBox().Selected.assign(Records().ListOrder.size(), 0);
        for (int p : lines) ListBox().Selected[static_cast<std::size_t>(p)] = 1;
    }
    // A graph id is also its index in the parallel tables for states, axes and points. Ids start
    // at 1.
    static std::size_t Slot(int id) { return static_cast<std::size_t>(id); }
    static const GraphState& State(int id) { return graphTables().GraphStates[Slot(id)]; }
    static const GraphAxis& X(int id) { return graphTables().XAxes[Slot(id)]; }
    // New graphs of the form's kind for the selected lines; the frame then edits the last.
    template <class Steps>
    static OptionDialogFrame Create(const Steps& steps, std::initializer_list<int> lines) {
        Select(lines);
        OptionDialogFrame frame = OptionDialogFrame::ForNewGraph();
        // EXPECT, not ASSERT, because a failing ASSERT returns without a value, which a function
        // returning a frame does not allow. The title is empty here, and each new graph gets the
        // name of its sample.
        EXPECT_TRUE(ApplyGlyphDialog(frame, steps, ""));
        return frame;
    }
    static PieOptionsForm ThreeSectors() {
        PieOptionsForm form;
        // Each entry is a name, a fill pattern and a colour.
        form.Sectors.Assign({{"Na", 2, 255}, {"Ca", 5, 65280}, {"Cl", 7, 16711680}});
        return form;
    }

    // The redraws, in order (a new slot also has every open graph's points computed anew).
    std::vector<std::string> Redraws() const {
        // Leaves out the "fill" notes, whose number depends on how many graphs are open when a
        // slot is added.
        std::vector<std::string> r;
        for (const std::string& c : calls)
            if (c.starts_with("Refresh")) r.push_back(c);
        return r;
    }

    std::vector<std::string> calls;
    DiagramProceduresScope procedures;
};

TEST_F(GlyphSchoellerOptions, CreationMakesAGraphPerSelectedLineInListOrderReusingAFreedSlotFirst) {
    // Two graphs open, the first then closed: its slot is free.
    Select({1});
    const PieOptionsForm form = ThreeSectors();
    OptionDialogFrame first = Create(PieApplySteps(form), {1, 2});
    ASSERT_EQ(first.GraphStateID, 2);
    // Flags in the graph tables are -1 for true, so this marks slot 1 as free while slot 2 stays
    // in use.
    graphTables().GraphStates[1].SlotFree = -1;
    calls.clear();

    // Lines 3 and 1 selected: list order gives records 3 (line 1) then 1 (line 3).
    OptionDialogFrame frame = Create(PieApplySteps(form), {3, 1});
    // The first record takes the freed slot 1. Slot 2 is still in use, so the second record gets a
    // new slot, 3.
    EXPECT_EQ(Redraws(), (std::vector<std::string>{"Refresh_Pie 1", "Refresh_Pie 3"}));
    EXPECT_EQ(frame.GraphStateID, 3);
    // Once it has created its graphs the frame is in edit mode, and the default button is enabled.
    EXPECT_FALSE(frame.IsNewGraph);
    EXPECT_TRUE(frame.SetDefaultEnabled());
    const struct {
        int id, record;
        const char* title;
    } made[] = {{1, 3, "W3"}, {3, 1, "W1"}};
    for (const auto& m : made) {
        EXPECT_EQ(State(m.id).DiagramType, "PIE");
        EXPECT_EQ(State(m.id).SymbolMode, 7);
        EXPECT_EQ(State(m.id).GlyphSample, m.record);
        EXPECT_EQ(State(m.id).Title.Text, m.title);
        EXPECT_EQ(State(m.id).GlyphParamCount, 3);
        // The glyph lists count from 1, so index 2 is the second sector, Ca, with the colour given
        // in ThreeSectors.
        EXPECT_EQ(State(m.id).GlyphListB[2], 65280);
        EXPECT_EQ(State(m.id).CoordsStale, -1);
    }
    EXPECT_EQ(GraphMode(), "");
}

// Ten lines are the most one dialog accepts. With eleven it makes no graph at all, not the first
// ten, and the frame stays as it was so that the user can correct the selection and apply again.
TEST_F(GlyphSchoellerOptions, CreationWithNoneOrMoreThanTenSelectedWarnsAndStaysInCreationMode) {
    const struct {
        std::initializer_list<int> lines;
        const char* warning;
    } cases[] = {
        {{}, "No records selected"},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, "More than  10 records have been selected"},
    };
    const StiffOptionsForm form;
    for (const auto& c : cases) {
        ui->messages.clear();
        Select(c.lines);
        OptionDialogFrame frame = OptionDialogFrame::ForNewGraph();
        EXPECT_FALSE(ApplyGlyphDialog(frame, StiffApplySteps(form), ""));
        ASSERT_EQ(ui->messages.size(), 1u);
        // Only part of the message is compared. The two blanks before 10 belong to the text.
        EXPECT_NE(ui->messages[0].text.find(c.warning), std::string::npos) << ui->messages[0].text;
        EXPECT_TRUE(frame.IsNewGraph);
        EXPECT_EQ(frame.GraphStateID, 0);
        EXPECT_FALSE(frame.SetDefaultEnabled());
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(graphTables().SlotCount(), 0);
    }
}

TEST_F(GlyphSchoellerOptions, ApplyToAllChangesEveryGraphOfTheKindAndKeepsItsTitle) {
    PieOptionsForm form = ThreeSectors();
    OptionDialogFrame frame = Create(PieApplySteps(form), {1, 2, 3});
    // A Stiff graph is left alone.
    const StiffOptionsForm stiff;
    // The returned frame is dropped on purpose: the pie frame still edits graph 3, and the apply
    // below goes through that one.
    Create(StiffApplySteps(stiff), {4});
    calls.clear();
    form.Sectors.Assign({{"SO4", 3, 0}});
    form.Unit = 2;
    form.Title = "typed in the dialog";
    ASSERT_TRUE(ApplyGlyphToAll(frame, PieApplySteps(form)));
    // For each graph in turn the points are computed before the redraw, since the redraw needs the
    // new values. The Stiff graph 4 appears in neither kind of call.
    EXPECT_EQ(calls, (std::vector<std::string>{"fill 1", "Refresh_Pie 1", "fill 2", "Refresh_Pie 2", "fill 3",
                                               "Refresh_Pie 3"}));
    const char* titles[] = {"", "W3", "W2", "W1"};
    for (int id = 1; id <= 3; ++id) {
        EXPECT_EQ(State(id).Title.Text, titles[id]);
        EXPECT_EQ(State(id).GlyphParamCount, 1);
        // The stored unit code is one above the form's choice: Unit 2 becomes 3.
        EXPECT_EQ(State(id).UnitCode, 3);
    }
    // The frame is back on the graph it edited before the loop over all of them.
    EXPECT_EQ(frame.GraphStateID, 3);
    EXPECT_EQ(State(4).DiagramType, "STIFF");
}

// Three radial graphs side by side can be compared only on the same axis, so automatic limits are
// replaced by one range over the points of all three before the form is applied to each.
TEST_F(GlyphSchoellerOptions, RadialApplyToAllFindsOneRangeForAutoLimitsAndKeepsTypedOnes) {
    RadialOptionsForm form;
    form.Spokes.Assign({{"Na"}, {"Ca"}, {"Cl"}});
    OptionDialogFrame frame = Create(RadialApplySteps(form), {1, 2, 3});
    // The spoke values of the three graphs: largest 12, 40 and 7, smallest 2, 5 and 1.
    const std::vector<std::vector<float>> spokes = {{12, 2, 6}, {40, 5, 20}, {7, 1, 3}};
    for (int id = 1; id <= 3; ++id) {
        auto& row = graphTables().GlyphPoints[Slot(id)];
        // Four points for three spokes, as index 0 is not used. The values are written by hand
        // because the recorded FillXYData computes none.
        row.assign(4, PlotPoint{});
        for (int k = 1; k <= 3; ++k) row[Slot(k)] = {.DataX = spokes[Slot(id - 1)][Slot(k - 1)], .Valid = -1};
    }
    // Range 1 .. 40 gives a decade step of 10: 40 rounded up (a value on a step moves up one)
    // is 50, 1 rounded down is 0.
    form.Start = "Auto";
    form.End = "-999";  // the automatic end a graph shows
    // Has to run before the apply: it writes the common limits into the form as text, and the
    // apply steps built from the form carry them to each graph.
    CommonRadialRange(form);
    EXPECT_EQ(form.End, "50");
    EXPECT_EQ(form.Start, "0");
    ASSERT_TRUE(ApplyGlyphToAll(frame, RadialApplySteps(form)));
    for (int id = 1; id <= 3; ++id) {
        EXPECT_EQ(X(id).Start, 0);
        EXPECT_EQ(X(id).End, 50);
    }
    // Typed limits are applied as they stand, whatever the data.
    form.Start = "2";
    form.End = "30";
    // Neither box is automatic now, so the call leaves both alone, although 30 is below the
    // largest value, 40.
    CommonRadialRange(form);
    ASSERT_TRUE(ApplyGlyphToAll(frame, RadialApplySteps(form)));
    for (int id = 1; id <= 3; ++id) {
        EXPECT_EQ(X(id).Start, 2);
        EXPECT_EQ(X(id).End, 30);
        // The y axis takes the same end as the x axis, so the two stay in one scale.
        EXPECT_EQ(graphTables().YAxes[Slot(id)].End, 30);
    }
}

// A logarithm needs a value above 0, so the minimum box follows a stricter rule while Log is set.
// The graph is made with limits 1 and 100, yet the form opened on it shows "Auto" in both boxes.
TEST_F(GlyphSchoellerOptions, RadialLogAxisOpensWithAutoLimitsAndRefusesAMinimumNotAbove0) {
    RadialOptionsForm form;
    form.Spokes.Assign({{"Na"}});
    form.Log = true;
    form.Start = "1";
    form.End = "100";
    OptionDialogFrame frame = Create(RadialApplySteps(form), {1});
    RadialOptionsForm opened;
    GetGraphstate(opened, State(frame.GraphStateID), X(frame.GraphStateID));
    EXPECT_TRUE(opened.Log);
    EXPECT_EQ(opened.Start, "Auto");
    EXPECT_EQ(opened.End, "Auto");
    EXPECT_FALSE(opened.StepBoxEnabled());
    // The last argument is the text the box held before. On a refusal it comes back in Text, so
    // the box returns to it.
    const BoxLeave zero = LeaveRadialBox(opened, RadialBox::Start, "0", "Auto");
    EXPECT_TRUE(zero.Refused);
    EXPECT_TRUE(zero.Beep);
    EXPECT_EQ(zero.Text, "Auto");
    EXPECT_FALSE(LeaveRadialBox(opened, RadialBox::Start, "0.5", "Auto").Refused);
    // Switching to a linear axis sets the minimum to 0, a value the log axis refused a moment ago,
    // and the box accepts it from then on.
    SetRadialLog(opened, false);
    EXPECT_EQ(opened.Start, "0");
    EXPECT_FALSE(LeaveRadialBox(opened, RadialBox::Start, "0", "Auto").Refused);
}

// One maximum sets both ends of the axis: "5" gives -5 to 5. An automatic maximum stores the same
// -999 at both ends, without a change of sign. The label field follows ShowXAxis, 1 for shown and
// 0 for hidden, whatever the maximum is.
TEST_F(GlyphSchoellerOptions, StiffMaximumGivesASymmetricAxisOrAutoAtBothEnds) {
    StiffOptionsForm form;
    form.Cations.Assign({{"Na"}, {"Ca"}});
    form.Anions.Assign({{"Cl"}, {"SO4"}});
    OptionDialogFrame frame = Create(StiffApplySteps(form), {1});
    const int id = frame.GraphStateID;
    const struct {
        const char* maximum;
        bool showXAxis;
        float start, end;
        int labelField;
    } cases[] = {
        {"5", true, -5, 5, 1},
        {"Auto", false, Auto, Auto, 0},
        {"-999", true, Auto, Auto, 1},
    };
    for (const auto& c : cases) {
        form.MaxConcentration = c.maximum;
        form.ShowXAxis = c.showXAxis;
        // The frame left creation mode in Create, so each of these applies changes the same graph
        // and id stays valid through the loop.
        ASSERT_TRUE(ApplyGlyphDialog(frame, StiffApplySteps(form), "t"));
        EXPECT_EQ(X(id).Start, c.start) << c.maximum;
        EXPECT_EQ(X(id).End, c.end) << c.maximum;
        EXPECT_EQ(State(id).LabelField, c.labelField) << c.maximum;
        // With two cations and two anions the y axis ends at 2, independent of the maximum.
        EXPECT_EQ(graphTables().YAxes[Slot(id)].End, 2);
    }
    // Opened on the graph: the automatic maximum shows -999, and the ticks "Auto".
    graphTables().XAxes[Slot(id)].MajorStep = 2;
    StiffOptionsForm opened;
    GetGraphstate(opened, State(id), X(id));
    EXPECT_EQ(opened.MaxConcentration, "-999");
    EXPECT_EQ(opened.Ticks, "Auto");
    // -999 is accepted although it is negative, because it means automatic; another negative
    // number such as -5 is refused.
    EXPECT_FALSE(LeaveStiffMaximum(opened, "-999", "-999").Refused);
    for (const char* refused : {"0", "-5", "x"})
        EXPECT_TRUE(LeaveStiffMaximum(opened, refused, "7").Refused) << refused;
    // Typing a maximum resets the ticks and marks the edited graph stale.
    graphTables().GraphStates[Slot(id)].CoordsStale = 0;
    opened.Ticks = "2";
    MaxConcentrationChanged(opened, frame, "8");
    EXPECT_EQ(opened.Ticks, "Auto");
    EXPECT_EQ(State(id).CoordsStale, -1);
}

// In the Stiff rows Apply needs as many cations as anions and at least one of each. ApplyToAll
// also needs equal lists, but accepts empty ones, and asks for edit mode and at least one graph in
// the sample list. OK goes with Apply.
TEST_F(GlyphSchoellerOptions, ExitButtonsFollowTheListsTheModeAndTheSamples) {
    // The buttons look at the frame's mode, so no graph has to be made for id 1. Both frames must
    // outlive the tables below, which hold pointers to them.
    const OptionDialogFrame creation = OptionDialogFrame::ForNewGraph(), edit = OptionDialogFrame::ForGraph(1);
    const struct {
        int cations, anions;
        const OptionDialogFrame* frame;
        int samples;
        bool applyToAll, apply;
    } stiff[] = {
        {3, 2, &edit, 2, false, false}, {3, 3, &edit, 2, true, true},  {3, 3, &creation, 0, false, true},
        {3, 3, &edit, 0, false, true},  {0, 0, &edit, 2, true, false}, {2, 3, &edit, 2, false, false},
    };
    for (const auto& c : stiff) {
        StiffOptionsForm form;
        // Only the number of entries matters here, so the lists are filled with copies of one
        // entry.
        form.Cations.Assign(std::vector<ListEntry>(static_cast<std::size_t>(c.cations), ListEntry{"Na"}));
        form.Anions.Assign(std::vector<ListEntry>(static_cast<std::size_t>(c.anions), ListEntry{"Cl"}));
        const GlyphExitButtons b = StiffExitButtons(form, *c.frame, c.samples);
        EXPECT_EQ(b.ApplyToAll, c.applyToAll) << c.cations << "/" << c.anions;
        EXPECT_EQ(b.Apply, c.apply) << c.cations << "/" << c.anions;
        EXPECT_EQ(b.OK, c.apply);
    }
    const struct {
        int sectors;
        const OptionDialogFrame* frame;
        int samples;
        bool applyToAll, apply;
    } pie[] = {{0, &edit, 2, true, false},
               {2, &edit, 2, true, true},
               {2, &creation, 2, false, true},
               {2, &edit, 0, false, true}};
    for (const auto& c : pie) {
        PieOptionsForm form;
        form.Sectors.Assign(std::vector<ListEntry>(static_cast<std::size_t>(c.sectors), ListEntry{"Na"}));
        const GlyphExitButtons b = PieExitButtons(form, *c.frame, c.samples);
        EXPECT_EQ(b.ApplyToAll, c.applyToAll);
        EXPECT_EQ(b.Apply, c.apply);
        EXPECT_EQ(b.OK, c.apply);
    }
}

// Makes pie 1, Stiff 2 and pie 3, so the ids in the pie list have a gap. A position in the list is
// therefore not a graph id, and GraphIds translates between them.
TEST_F(GlyphSchoellerOptions, TheSampleListShowsTheGraphsOfOneKindWithTheEditedOneSelected) {
    const PieOptionsForm form = ThreeSectors();
    Create(PieApplySteps(form), {1});
    const StiffOptionsForm stiff;
    Create(StiffApplySteps(stiff), {2});
    OptionDialogFrame frame = Create(PieApplySteps(form), {4});
    const SampleGraphList list = GlyphSamples(frame, "PIE");
    EXPECT_EQ(list.GraphIds, (std::vector<int>{1, 3}));
    // Selected counts from 0: position 1 is the second line, which is graph 3, the one the frame
    // edits.
    EXPECT_EQ(list.Selected, 1);
    std::string w4;
    ASSERT_TRUE(BuildRecListString(4, w4));
    ASSERT_EQ(list.Lines.size(), 2u);
    EXPECT_EQ(list.Lines[1], w4);
    EXPECT_NE(list.Lines[1].find("W4"), std::string::npos) << list.Lines[1];
    // A sample beyond the record table has an empty line; a graph not listed selects none.
    graphTables().GraphStates[1].GlyphSample = 99;
    // Graph 2 is the Stiff graph, which a list of pies does not contain, hence -1 for the
    // selection.
    const SampleGraphList outside = Fill_CB_Samples("PIE", 2);
    EXPECT_EQ(outside.Lines[0], "");
    EXPECT_EQ(outside.Selected, -1);
}

// A pie, a radial and a Stiff form with every field away from its design value.
struct OneSampleForms {
    PieOptionsForm pie;
    RadialOptionsForm radial;
    StiffOptionsForm stiff;
};
// A field left at its design value would compare equal even if it were lost on the way. A field
// added to one of these forms needs a value here too, or the round trips do not cover it.
OneSampleForms EveryOneSampleFieldChanged() {
    OneSampleForms forms;
    // Bound by reference, so the assignments below write into forms itself, which is then
    // returned.
    auto& [pie, radial, stiff] = forms;
    pie.Sectors.Assign({{"Na", 2, 255}, {"Ca", 5, 65280}, {"Cl", 7, 16711680}});
    pie.Unit = 2;
    pie.Label = 3;
    pie.Legend = true;
    pie.PropPar = "SO4";
    pie.MaxValue = "12.5";
    pie.Position = 1;
    pie.Alignment = 2;
    pie.Shift = "2";
    pie.LabelFont = {"COURIER", 7, 0, -1};
    radial.Spokes.Assign({{"Na"}, {"Cl"}});
    radial.Start = "1";
    radial.End = "30";
    radial.LTicks = "5";
    radial.Format = "0.0";
    radial.Unit = 2;
    radial.Grid = false;
    radial.Legend = true;
    radial.FillColor = 255;
    radial.Pattern = 4;
    stiff.Cations.Assign({{"Na"}, {"Ca"}});
    stiff.Anions.Assign({{"Cl"}, {"SO4"}});
    stiff.MaxConcentration = "6";
    stiff.Ticks = "2";
    stiff.ShowXAxis = false;
    stiff.FillColor = 65280;
    stiff.Pattern = 6;
    pie.Title = radial.Title = stiff.Title = "Well field";
    radial.Shift = stiff.Shift = "2";
    return forms;
}

// Takes each form through two paths: from the graph back into a form, where every field must
// return, and through the stored defaults into a new form, where some fields start afresh on
// purpose.
TEST_F(GlyphSchoellerOptions, OneSampleFormsRoundTripThroughTheGraphAndTheDefaults) {
    auto [pie, radial, stiff] = EveryOneSampleFieldChanged();

    // Pie entries come back with their style; the codes' labels are the template's short names.
    auto roundTrip = [&](auto form, auto steps, int index, auto get) -> decltype(form) {
        OptionDialogFrame frame = Create(steps(form), {1});
        // Create titled the graph by its sample. The second apply, now in edit mode, gives it the
        // form's title, which the comparison below expects.
        EXPECT_TRUE(ApplyGlyphDialog(frame, steps(form), form.Title));
        // Starts from design values, so a field that GetGraphstate fails to read shows up as a
        // difference.
        decltype(form) back;
        get(back, frame.GraphStateID);
        EXPECT_EQ(back, form);
        EXPECT_TRUE(SetOptionDefault(frame, index));
        // Clears the tables in memory, so the values found after ReadDefaults have come from the
        // settings file and are not left over from SetOptionDefault.
        ResetTables();
        EXPECT_TRUE(ReadDefaults());
        decltype(form) fromDefaults;
        InitGraphstate(fromDefaults, diagramDefaults()[Slot(index)]);
        return fromDefaults;
    };
    const PieOptionsForm pieDefaults = roundTrip(
        pie, [](const PieOptionsForm& f) { return PieApplySteps(f); }, PieDefaultIndex,
        [](PieOptionsForm& f, int id) { GetGraphstate(f, State(id)); });
    PieOptionsForm pieExpected = pie;
    pieExpected.Title.clear();  // a new pie is titled by its sample
    EXPECT_EQ(pieDefaults, pieExpected);

    const RadialOptionsForm radialDefaults = roundTrip(
        radial, [](const RadialOptionsForm& f) { return RadialApplySteps(f); }, RadialDefaultIndex,
        [](RadialOptionsForm& f, int id) { GetGraphstate(f, State(id), X(id)); });
    EXPECT_EQ(radialDefaults.Spokes, radial.Spokes);
    EXPECT_EQ(radialDefaults.End, "Auto");  // a new radial starts automatic
    EXPECT_EQ(radialDefaults.Pattern, 4);

    const StiffOptionsForm stiffDefaults = roundTrip(
        stiff, [](const StiffOptionsForm& f) { return StiffApplySteps(f); }, StiffDefaultIndex,
        [](StiffOptionsForm& f, int id) {
            f.MaxConcentration = "6";  // as the box shows it after the Apply
            GetGraphstate(f, State(id), X(id));
        });
    EXPECT_EQ(stiffDefaults.Anions, stiff.Anions);
    EXPECT_FALSE(stiffDefaults.ShowXAxis);
    EXPECT_EQ(stiffDefaults.MaxConcentration, "Auto");
}

TEST_F(GlyphSchoellerOptions, OneSampleGraphsRoundTripThroughAGraphFile) {
    const auto [pie, radial, stiff] = EveryOneSampleFieldChanged();
    const int ids[] = {Create(PieApplySteps(pie), {1}).GraphStateID, Create(RadialApplySteps(radial), {2}).GraphStateID,
                       Create(StiffApplySteps(stiff), {3}).GraphStateID};
    // The three kinds of steps share one type, which lets them stand in one list of pairs.
    for (const auto& [id, steps] : {std::pair{ids[0], PieApplySteps(pie)}, std::pair{ids[1], RadialApplySteps(radial)},
                                    std::pair{ids[2], StiffApplySteps(stiff)}}) {
        OptionDialogFrame frame = OptionDialogFrame::ForGraph(id);
        // Replaces the sample name that creation gave each graph by the title the forms hold, as
        // the whole forms are compared at the end.
        ASSERT_TRUE(ApplyGlyphDialog(frame, steps, "Well field"));
    }
    const std::string path = tmp.file("WELLS.GRF");
    // The last argument is the codec for Schoeller lists. It can stay empty, as none of the three
    // graphs is a Schoeller diagram.
    ASSERT_TRUE(SaveGraphFile(path, "WELLS", graphTables(), {}, {}));
    GraphFileContext context;
    context.RecordCount = 12;
    const std::optional<GraphFileContents> read = OpenGraphFile(path, context);
    ASSERT_TRUE(read.has_value());
    // These tables belong to the contents read from the file and are apart from the global ones,
    // so the comparisons cannot pick up the graphs still open in memory.
    const GraphTables& t = read->Tables;
    PieOptionsForm pieBack;
    GetGraphstate(pieBack, t.GraphStates[Slot(ids[0])]);
    EXPECT_EQ(pieBack, pie);
    RadialOptionsForm radialBack;
    GetGraphstate(radialBack, t.GraphStates[Slot(ids[1])], t.XAxes[Slot(ids[1])]);
    EXPECT_EQ(radialBack, radial);
    StiffOptionsForm stiffBack;
    stiffBack.MaxConcentration = "6";  // as the box shows it after the Apply
    GetGraphstate(stiffBack, t.GraphStates[Slot(ids[2])], t.XAxes[Slot(ids[2])]);
    EXPECT_EQ(stiffBack, stiff);
    EXPECT_EQ(t.GraphStates[Slot(ids[1])].GlyphSample, 2);
}

TEST_F(GlyphSchoellerOptions, CodesWithoutALabelShowAnEmptyEntry) {
    GraphState s;
    s.GlyphParamCount = 3;
    // Index 0 is the filler. The three codes are Na, 0 and 999, and the last two have no label.
    // Their entries stay in the list with an empty name, so the positions still match the codes.
    s.GlyphParams = {0, testing::wells::Na, 0, 999};
    const std::vector<ListEntry> entries = GlyphEntries(s.GlyphParams, s.GlyphParamCount);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].Name, "");
    EXPECT_EQ(entries[2].Name, "");
    EXPECT_FALSE(entries[0].Name.empty());
}

// Adds a frame that lives through the whole test: the first Apply creates the diagram and the
// later ones change that same diagram. No list lines are selected, unlike for the one-sample
// graphs.
class SchoellerOptions : public GlyphSchoellerOptions {
protected:
    void SetUp() override {
        GlyphSchoellerOptions::SetUp();
        // The greatest number of elements an apply takes over; the tests below rely on 3.
        Settings().CurrentSettings.SchoellerParamCount = 3;
    }
    int Apply(const SchoellerOptionsForm& form) {
        EXPECT_TRUE(ApplyOptionDialog(frame, SchoellerApplySteps(form, frame)));
        return frame.GraphStateID;
    }
    // Reads the columns in use: the x axis ends at their number, so an End of 3 gives entries 1 to
    // 3 of the row. Entry 0 is skipped.
    static std::vector<int> Elements(int id) {
        const auto& row = graphTables().SchoellerElements[Slot(id)];
        return {row.begin() + 1, row.begin() + 1 + static_cast<std::ptrdiff_t>(X(id).End)};
    }
    OptionDialogFrame frame = OptionDialogFrame::ForNewGraph();
};

// An empty name ends the list, so the Cl behind it is dropped. An unknown name does not: it keeps
// its column with code 0. The x axis starts at 1 in each case.
TEST_F(SchoellerOptions, ElementsUpToTheSettingStoppingAtAnEmptyEntry) {
    using namespace testing::wells;
    const struct {
        std::vector<ListEntry> list;
        std::vector<int> elements;
    } cases[] = {
        {{{"Ca"}, {"Na"}, {"Cl"}, {"SO4"}}, {Ca, Na, Cl}},  // the fourth is beyond the setting
        {{{"Ca"}, {""}, {"Cl"}}, {Ca}},
        {{{"Cl"}, {"Unknown"}}, {Cl, 0}},
    };
    for (const auto& c : cases) {
        SchoellerOptionsForm form;
        form.Elements.Assign(c.list);
        const int id = Apply(form);
        EXPECT_EQ(Elements(id), c.elements);
        EXPECT_EQ(X(id).Start, 1);
    }
    // A moved entry changes the order of the columns.
    SchoellerOptionsForm form;
    form.Elements.Assign({{"Ca"}, {"Na"}, {"Cl"}});
    // Select counts from 0, so 2 is Cl. Moving it up exchanges it with Na and gives Ca, Cl, Na.
    form.Elements.Select(2);
    form.Elements.MoveUp();
    const int id = Apply(form);
    EXPECT_EQ(Elements(id), (std::vector<int>{Ca, Cl, Na}));
    // Opened again: the labels of the applied codes, the unknown code left out.
    graphTables().SchoellerElements[Slot(id)][2] = 0;
    SchoellerOptionsForm opened;
    GetGraphstate(opened, id, State(id), X(id), graphTables().YAxes[Slot(id)]);
    EXPECT_EQ(opened.Elements.Names(), (std::vector<std::string>{"Ca", "Na"}));
    // An empty list cannot be applied.
    SchoellerOptionsForm empty;
    EXPECT_FALSE(SchoellerApplyEnabled(empty));
    EXPECT_FALSE(ApplyOptionDialog(frame, SchoellerApplySteps(empty, frame)));
}

// The minimum must be above 0 only on a log axis; a linear one may start at 0 or below. The
// refused maxima are 0 on a linear axis and -1 on a log one. "auto" passes in small letters too. A
// refusal beeps and returns the earlier text, here "7".
TEST_F(SchoellerOptions, ValueAxisRulesAndTheUnitsTitle) {
    SchoellerOptionsForm form;
    const struct {
        bool log;
        AxisBox box;
        const char* typed;
        bool refused;
    } cases[] = {
        {true, AxisBox::Start, "0", true},    {true, AxisBox::Start, "0.1", false}, {false, AxisBox::Start, "0", false},
        {false, AxisBox::Start, "-3", false}, {false, AxisBox::End, "0", true},     {true, AxisBox::End, "-1", true},
        {true, AxisBox::End, "auto", false},  {false, AxisBox::End, "500", false},
    };
    for (const auto& c : cases) {
        form.Y.Log = c.log;
        const BoxLeave r = LeaveSchoellerBox(form, c.box, c.typed, "7");
        EXPECT_EQ(r.Refused, c.refused) << c.typed;
        EXPECT_EQ(r.Beep, c.refused) << c.typed;
        if (c.refused) {
            EXPECT_EQ(r.Text, "7");
        }
    }
    // The title follows the unit: 2 stands for meq/l and 1, used further down, for mmol/l.
    ChangeSchoellerUnit(form, 2);
    EXPECT_EQ(form.Y.Title, "Concentration (meq/l)");
    EXPECT_EQ(form.Y.Start, "Auto");
    // An empty title gets the unit's default when applied; a log axis stores log10 of its limits.
    form.Elements.Assign({{"Ca"}});
    // In order: an unused text, minimum, maximum, major and minor ticks, format, title and the log
    // switch.
    form.Y = {"", "1", "1000", "Auto", "1", "Auto", "", true};
    form.Unit = 1;
    const int id = Apply(form);
    const GraphAxis& y = graphTables().YAxes[Slot(id)];
    EXPECT_EQ(y.Title, "Concentration (mmol/l)");
    // log10 of 1 is 0 and log10 of 1000 is 3.
    EXPECT_EQ(y.Start, 0);
    EXPECT_EQ(y.End, 3);
    EXPECT_EQ(y.IsLog, -1);
    EXPECT_EQ(State(id).ConnectLines, -1);
}

TEST_F(SchoellerOptions, NewDiagramsStartFromTheDefaultListAndSetDefaultStoresTheAppliedOne) {
    SchoellerOptionsForm form;
    InitGraphstate(form, diagramDefaults()[SchoellerDefaultIndex]);
    // All six names come through although the setting is 3: the limit acts when the form is
    // applied, not when it is filled from the defaults.
    EXPECT_EQ(form.Elements.Names(), (std::vector<std::string>{"MG", "Ca", "Na+K", "Cl", "SO4", "HCO3"}));
    EXPECT_TRUE(form.Y.Log);
    EXPECT_EQ(form.Unit, 2);
    form.Elements.Assign({{"Cl"}, {"Ca"}});
    Apply(form);
    form.Elements.Assign({{"Na"}});  // not applied
    // The default is taken from the diagram as last applied, not from the form, so the Na assigned
    // just above must not show up in the new list.
    ASSERT_TRUE(SetSchoellerDefault(frame));
    ResetTables();
    ASSERT_TRUE(ReadDefaults());
    SchoellerOptionsForm fresh;
    InitGraphstate(fresh, diagramDefaults()[SchoellerDefaultIndex]);
    EXPECT_EQ(fresh.Elements.Names(), (std::vector<std::string>{"Cl", "Ca"}));
}

// Every field away from its design value: through the graph, a graph file and the defaults. The
// file keeps the elements as their names, so the codes come back through the open database.
TEST_F(SchoellerOptions, TheFormRoundTripsThroughTheGraphAGraphFileAndTheDefaults) {
    SchoellerOptionsForm form;
    form.Elements.Assign({{"Cl"}, {"Ca"}, {"Na"}});
    form.Y = {"", "0.1", "1000", "Auto", "4", "0.0", "Meq", true};
    form.Unit = 1;
    form.Symbols = true;
    form.Legend = true;
    form.Grid = false;
    form.SelectedOnly = true;
    form.Title = "Wells";
    form.Position = 1;
    form.Alignment = 2;
    form.Shift = "2";
    form.TitleFont = {"COURIER", 14, 0, -1};
    form.TickLabelFont = {"TIMES", 7, -1, 0};
    form.LegendFont = {"COURIER", 8, 0, 0};
    form.AxisTitleFont = {"TIMES", 11, -1, -1};
    const int id = Apply(form);

    SchoellerOptionsForm back;
    GetGraphstate(back, id, State(id), X(id), graphTables().YAxes[Slot(id)]);
    EXPECT_EQ(back, form);

    const std::string path = tmp.file("WELLS.GRF");
    // The codec turns element codes into names on saving, and the context below carries one for
    // turning them back on opening. Both sides need it.
    ASSERT_TRUE(SaveGraphFile(path, "WELLS", graphTables(), {}, SchoellerListCodec()));
    GraphFileContext context;
    context.RecordCount = 12;
    context.Schoeller = SchoellerListCodec();
    std::optional<GraphFileContents> read = OpenGraphFile(path, context);
    ASSERT_TRUE(read.has_value());
    // Empties the global tables, so the diagram from the file takes slot 1, and the form read next
    // cannot come from the diagram applied above.
    ResetGraphTables();
    InstallGraphFile(*read, graphTables());
    SchoellerOptionsForm fromFile;
    GetGraphstate(fromFile, 1, State(1), X(1), graphTables().YAxes[1]);
    EXPECT_EQ(fromFile, form);

    // A new diagram takes the applied list, the unit, the switches, the axis title and the
    // fonts; its limits, steps and format start on Auto and it has no title text yet.
    frame = OptionDialogFrame::ForGraph(1);
    // This frame is new and has applied nothing itself, so the mark is set by hand before the
    // default is taken from graph 1.
    frame.Applied = true;
    ASSERT_TRUE(SetSchoellerDefault(frame));
    ResetTables();
    ASSERT_TRUE(ReadDefaults());
    SchoellerOptionsForm fresh;
    InitGraphstate(fresh, diagramDefaults()[SchoellerDefaultIndex]);
    SchoellerOptionsForm expected = form;
    expected.Title.clear();
    expected.Y.Start = expected.Y.End = expected.Y.LTicks = expected.Y.Format = "Auto";
    // The minor ticks have no "Auto" here: they fall back to 1 from the 4 that was applied.
    expected.Y.MTicks = "1";
    EXPECT_EQ(fresh, expected);
}

}  // namespace
}  // namespace tembrel
