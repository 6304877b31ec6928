// The Scatter, Langelier-Ludwig and Ternary options without a window, against the graph engine
// with recorded redraws and the wells database's settings file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OptionFormFixture.h"
#include "diagrams/LLOptionsForm.h"
#include "diagrams/ScatterOptionsForm.h"
#include "diagrams/TernaryOptionsForm.h"

namespace tembrel {
namespace {

class CartesianTernaryOptions : public testing::OptionFormFixture {
protected:
    void SetUp() override {
        OptionFormFixture::SetUp();
        RecordRedraws({"Refresh_Scatter", "Refresh_LL", "Refresh_Ternary"});
    }
};

void SetCommon(OptionFormCommon& f) {
    f.Label = 2;
    f.Legend = true;
    f.Grid = false;
    f.SelectedOnly = true;
    f.Title = "Wells of the valley";
    f.Position = 1;
    f.Alignment = 2;
    f.Shift = "2.5";
    f.PropPar = "Cl";
    f.MinSymbolSize = "0.1";
    f.MaxSymbolSize = "0.4";
    f.ParStart = "Auto";
    f.ParEnd = "250";
    f.TitleFont = {"COURIER", 14, 0, -1};
    f.TickLabelFont = {"ARIAL", 7, -1, 0};
    f.LegendFont = {"TIMES", 10, 0, 0};
    f.LabelFont = {"ARIAL", 5, 0, -1};
    f.AxisTitleFont = {"ARIAL", 9, -1, -1};
}

ScatterOptionsForm EveryScatterFieldChanged() {
    ScatterOptionsForm f;
    SetCommon(f);
    f.X = {"Ca", "5", "1000", "Auto", "Auto", "0.0E+00", "", true};
    f.Y = {"PH", "6", "9", "0.5", "4", "0.00", "Acidity", false};
    f.Unit = 2;
    return f;
}

TEST_F(CartesianTernaryOptions, ScatterAppliesItsAxesUnitAndSymbols) {
    ScatterOptionsForm form = EveryScatterFieldChanged();
    ASSERT_TRUE(ApplyOptionDialog(frame, ScatterApplySteps(form)));
    const int id = frame.GraphStateID;
    EXPECT_EQ(calls, (std::vector<std::string>{"fill 1", "Refresh_Scatter 1"}));
    EXPECT_EQ(State(id).DiagramType, "SCATTER");
    EXPECT_EQ(State(id).UnitCode, 3);
    EXPECT_EQ(State(id).SymbolMode, 1);
    EXPECT_EQ(State(id).ShowSymbols, -1);
    EXPECT_EQ(State(id).ConnectLines, 0);
    EXPECT_EQ(X(id).Title, "Ca (meq/l)");
    EXPECT_FLOAT_EQ(X(id).End, 3);
    EXPECT_TRUE(LinesEnabled(frame));

    // No proportional parameter: mode 0, the range and sizes stay as they were.
    form.PropPar = "";
    form.MaxSymbolSize = "0.9";
    ASSERT_TRUE(ApplyOptionDialog(frame, ScatterApplySteps(form)));
    EXPECT_EQ(State(id).SymbolMode, 0);
    EXPECT_EQ(State(id).PropParameter, "");
    EXPECT_FLOAT_EQ(State(id).MaxSymbolSize, 0.4F);
    EXPECT_FALSE(LinesEnabled(OptionDialogFrame::ForNewGraph()));
}

// Limits that CheckAxes refuses: its warning, and neither a graph nor a redraw.
TEST_F(CartesianTernaryOptions, ScatterLimitsRefusedWriteNothing) {
    ScatterOptionsForm form;
    form.Y.Start = "10";
    form.Y.End = "5";
    EXPECT_FALSE(ApplyOptionDialog(frame, ScatterApplySteps(form)));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Axes start >= Axes end");
    EXPECT_EQ(graphTables().SlotsInUse(), 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(frame.IsNewGraph);
}

TEST_F(CartesianTernaryOptions, ScatterRoundTrips) {
    const ScatterOptionsForm form = EveryScatterFieldChanged();
    ASSERT_TRUE(ApplyOptionDialog(frame, ScatterApplySteps(form)));
    ScatterOptionsForm expected = form;
    expected.X.Title = "Ca (meq/l)";
    expected.Y.MTicks = "4";
    expected.X.MTicks = "0";  // "Auto" is stored as no minor ticks

    const GraphTables read = ThroughAGraphFile();
    ScatterOptionsForm back;
    GetGraphstate(back, read.GraphStates[1], read.XAxes[1], read.YAxes[1]);
    EXPECT_EQ(back, expected);

    ScatterOptionsForm fresh;
    InitGraphstate(fresh, ThroughTheDefaults(frame, diagram_default::Scatter));
    // A new graph starts on Auto axes that are not logarithmic, without a title text.
    ScatterOptionsForm loaded = expected;
    loaded.Title = "";
    for (AxisOptionsForm* a : {&loaded.X, &loaded.Y}) {
        a->Start = a->End = a->LTicks = a->Format = "Auto";
        a->MTicks = "1";
        a->Log = false;
    }
    EXPECT_EQ(fresh, loaded);
}

TEST_F(CartesianTernaryOptions, LLListsTitlesAndPlus) {
    EXPECT_EQ(LLAxisTitle("Na,K,Ca"), "Na+K+Ca (%)");
    EXPECT_EQ(LLAxisTitle(" Na , K,"), "Na+K (%)");

    std::string list = "HCO3,SO4";
    std::string title = "Anions";
    const BoxLeave plus = LeaveLLList(list, title, "Na+K", "HCO3,SO4");
    EXPECT_TRUE(plus.Refused);
    EXPECT_EQ(plus.Text, "HCO3,SO4");
    EXPECT_EQ(title, "Anions");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Use comma as delimiter");
    EXPECT_EQ(ui->messages[0].title, ProductName);

    const BoxLeave same = LeaveLLList(list, title, "HCO3,SO4", "HCO3,SO4");
    EXPECT_FALSE(same.DataChanged);
    EXPECT_EQ(title, "Anions");
    // Names the database lacks are the point computation's business, not the box's.
    const BoxLeave other = LeaveLLList(list, title, "HCO3,SO4,NOTHING", "HCO3,SO4");
    EXPECT_FALSE(other.Refused);
    EXPECT_TRUE(other.DataChanged);
    EXPECT_EQ(list, "HCO3,SO4,NOTHING");
    EXPECT_EQ(title, "");
}

TEST_F(CartesianTernaryOptions, LLAppliesListsAndRoundTrips) {
    LLOptionsForm form;
    SetCommon(form);
    form.XPar = "Na,Ca";
    form.YTitle = "Anions";
    ASSERT_TRUE(ApplyOptionDialog(frame, LLApplySteps(form)));
    const int id = frame.GraphStateID;
    EXPECT_EQ(calls, (std::vector<std::string>{"fill 1", "Refresh_LL 1"}));
    EXPECT_EQ(State(id).DiagramType, "LL");
    EXPECT_EQ(X(id).Parameter, "Na,Ca");
    EXPECT_EQ(X(id).Title, "Na+Ca (%)");
    EXPECT_EQ(Y(id).Title, "Anions");

    LLOptionsForm expected = form;
    expected.XTitle = "Na+Ca (%)";
    const GraphTables read = ThroughAGraphFile();
    LLOptionsForm back;
    GetGraphstate(back, read.GraphStates[1], read.XAxes[1], read.YAxes[1]);
    EXPECT_EQ(back, expected);

    LLOptionsForm fresh;
    InitGraphstate(fresh, ThroughTheDefaults(frame, diagram_default::LangelierLudwig));
    LLOptionsForm loaded = expected;
    loaded.Title = "";
    const LLOptionsForm design;
    loaded.PropPar = design.PropPar;
    loaded.MinSymbolSize = design.MinSymbolSize;
    loaded.MaxSymbolSize = design.MaxSymbolSize;
    loaded.ParStart = design.ParStart;
    loaded.ParEnd = design.ParEnd;
    EXPECT_EQ(fresh, loaded);
}

// A slot freed with its lines still in it (the close of its window was not seen): a new scatter
// or LL graph taking it starts without them.
TEST_F(CartesianTernaryOptions, ANewScatterOrLLInAFreedSlotStartsWithoutItsLines) {
    const ScatterOptionsForm scatter;
    const LLOptionsForm ll;
    ASSERT_TRUE(ApplyOptionDialog(frame, ScatterApplySteps(scatter)));
    const int id = frame.GraphStateID;
    for (const OptionApplySteps& steps : {LLApplySteps(ll), ScatterApplySteps(scatter)}) {
        SCOPED_TRACE(steps.Keyword);
        Lines(id)[1].Kind = 1;
        Lines(id)[2].Kind = 1;
        State(id).SlotFree = -1;
        frame = OptionDialogFrame::ForNewGraph();
        ASSERT_TRUE(ApplyOptionDialog(frame, steps));
        ASSERT_EQ(frame.GraphStateID, id);
        EXPECT_EQ(State(id).DiagramType, steps.Keyword);
        EXPECT_EQ(Lines(id)[1].Kind, 0);
        EXPECT_EQ(Lines(id)[2].Kind, 0);
        // An open graph keeps the lines the user added.
        Lines(id)[1].Kind = 1;
        ASSERT_TRUE(ApplyOptionDialog(frame, steps));
        EXPECT_EQ(Lines(id)[1].Kind, 1);
    }
}

// The LL proportional parameter: a new name starts its range at an upper limit of "Auto"; the
// same name keeps the typed one; an unknown name is refused and changes nothing.
TEST_F(CartesianTernaryOptions, LLProportionalParameterResetsTheUpperLimitOfANewName) {
    LLOptionsForm form;
    form.PropPar = "Cl";
    form.ParEnd = "250";
    struct Case {
        const char* typed;
        const char* old;
        const char* shown;  // nullptr: refused
        const char* parEnd;
    };
    for (const Case& c : {Case{" Cl ", "Cl", "Cl", "250"}, Case{"Na2", "Cl", nullptr, "250"},
                          Case{"Ca", "Cl", "Ca", "Auto"}, Case{"", "Cl", "", "Auto"}}) {
        SCOPED_TRACE(c.typed);
        form.ParEnd = "250";
        const BoxLeave leave = LeaveLLPropParameter(form, c.typed, c.old);
        EXPECT_EQ(leave.Refused, c.shown == nullptr);
        EXPECT_EQ(leave.Text, c.shown ? c.shown : c.old);
        EXPECT_EQ(leave.DataChanged, c.shown != nullptr);
        EXPECT_EQ(form.ParEnd, c.parEnd);
    }
}

TernaryOptionsForm EveryTernaryFieldChanged() {
    TernaryOptionsForm f;
    SetCommon(f);
    f.Ion = {"Cl", "SO4", "Na"};
    f.IonFact = {"1", "10", "0.1"};
    f.Unit = 1;
    f.LabelTicks = true;
    return f;
}

// The axes are 0 to 100 by 10 whatever the graph held; unknown corners warn one by one, keep
// their previous codes, and the redraw still runs.
TEST_F(CartesianTernaryOptions, TernaryFixedAxesAndUnknownCorners) {
    TernaryOptionsForm form = EveryTernaryFieldChanged();
    ASSERT_TRUE(ApplyOptionDialog(frame, TernaryApplySteps(form)));
    const int id = frame.GraphStateID;
    EXPECT_EQ(Ions(id).FactorsA, (std::array<float, 4>{0, 1, 10, 0.1F}));
    graphTables().XAxes[Slot(id)].End = 55;
    graphTables().YAxes[Slot(id)].MajorStep = -999;
    const IonSet before = Ions(id);

    form.Ion = {"Ca2", "Na", "Mg9"};
    form.IonFact = {"3", "4", "5"};
    calls.clear();
    ASSERT_TRUE(ApplyOptionDialog(frame, TernaryApplySteps(form)));
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[0].text, "Ca2 : Element not found");
    EXPECT_EQ(ui->messages[1].text, "Mg9 : Element not found");
    EXPECT_EQ(ui->messages[1].title, "ERROR");
    EXPECT_EQ(Ions(id).ParamsA[1], before.ParamsA[1]);
    EXPECT_EQ(Ions(id).FactorsA[1], before.FactorsA[1]);
    EXPECT_EQ(Ions(id).FactorsA[2], 4.0F);
    EXPECT_EQ(Ions(id).ParamsA[3], before.ParamsA[3]);
    EXPECT_EQ(calls, std::vector<std::string>{"Refresh_Ternary 1"});
    for (const GraphAxis* a : {&X(id), &Y(id)}) {
        EXPECT_EQ(a->Start, 0);
        EXPECT_EQ(a->End, 100);
        EXPECT_EQ(a->MajorStep, 10);
        EXPECT_EQ(a->LabelTicks, -1);
        EXPECT_EQ(a->IsLog, 0);
    }
}

TEST_F(CartesianTernaryOptions, TernaryRoundTripsAndTakesSizesOnlyFromProportionalDefaults) {
    const TernaryOptionsForm form = EveryTernaryFieldChanged();
    ASSERT_TRUE(ApplyOptionDialog(frame, TernaryApplySteps(form)));
    const GraphTables read = ThroughAGraphFile();
    TernaryOptionsForm back;
    GetGraphstate(back, read.GraphStates[1], read.XAxes[1], read.IonSets[1]);
    EXPECT_EQ(back, form);

    TernaryOptionsForm fresh;
    InitGraphstate(fresh, ThroughTheDefaults(frame, diagram_default::Ternary));
    TernaryOptionsForm loaded = form;
    const TernaryOptionsForm design;
    loaded.Title = design.Title;
    loaded.PropPar = design.PropPar;
    loaded.ParStart = design.ParStart;
    loaded.ParEnd = design.ParEnd;
    EXPECT_EQ(fresh, loaded);  // the sizes come with the proportional record

    TernaryOptionsForm plain;
    InitGraphstate(plain, StoredGraphState{});
    EXPECT_EQ(plain.MinSymbolSize, "0.05");
    EXPECT_EQ(plain.MaxSymbolSize, "0.2");
}

TEST_F(CartesianTernaryOptions, TernaryBoxesBeepOnRefusal) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    for (const Case& c :
         {Case{"5000", "5000"}, Case{"0.1", "0.1"}, Case{"5001", nullptr}, Case{"0", nullptr}, Case{"x", nullptr}}) {
        const BoxLeave leave = LeaveTernaryFactorBox(c.typed, "1");
        EXPECT_EQ(leave.Refused, c.shown == nullptr) << c.typed;
        EXPECT_EQ(leave.Beep, c.shown == nullptr) << c.typed;
        EXPECT_EQ(leave.Text, c.shown ? c.shown : "1") << c.typed;
    }
    EXPECT_TRUE(LeaveCornerBox("Na2", "Na").Beep);
    EXPECT_EQ(LeaveCornerBox("Na2", "Na").Text, "Na");
    EXPECT_TRUE(LeaveCornerBox(" Cl ", "Na").DataChanged);
}

}  // namespace
}  // namespace tembrel
