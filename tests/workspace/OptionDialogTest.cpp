// The option dialogs' frame and the Piper/Durov form against the graph engine, with windows that
// have no screen, recorded redraws and the wells database's settings file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SettingsTestSupport.h"
#include "base/LocaleSettings.h"
#include "chemistry/ParameterCodes.h"
#include "database/ProgramMode.h"
#include "diagrams/OptionDialogFrame.h"
#include "diagrams/PiperOptionsForm.h"
#include "graph/DiagramDefaults.h"
#include "graph/DiagramProcedures.h"
#include "graph/GraphFile.h"
#include "graph/GraphTables.h"
#include "workspace/OptionDialogDefaults.h"
#include "workspace/SettingsFile.h"
#include "workspace/SettingsFileFormat.h"

namespace tembrel {
namespace {

using testing::SettingsFixture;
namespace cfg = testing::cfg;

class OptionDialog : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        AddRecords(3);
        MakeFreshFile();
        ResetGraphTables();
        ResetGraphMode();
        for (const char* name : {"Refresh_Piper", "Refresh_Durov"})
            Diagrams().Refresh[name] = [this, name](std::string_view device, int id) {
                redraws.push_back(std::string(name) + " " + std::string(device) + " " + std::to_string(id));
            };
        Diagrams().FillXYData = [this](int id) { redraws.push_back("fill " + std::to_string(id)); };
        form.Cation = {"Na", "Ca", "Ca"};
        form.Anion = {"Cl", "SO4", "Cl"};
    }
    void TearDown() override {
        ResetGraphTables();
        ResetGraphMode();
        SettingsFixture::TearDown();
    }
    bool Apply(TriangleKind kind = TriangleKind::Piper) { return ApplyOptionDialog(frame, PiperApplySteps(form, kind)); }
    const GraphState& State(int id) const { return graphTables().GraphStates[static_cast<std::size_t>(id)]; }

    std::vector<std::string> redraws;
    OptionDialogFrame frame = OptionDialogFrame::ForNewGraph();
    PiperOptionsForm form;
    DiagramProceduresScope procedures;
};

// Creation mode is the opener's: a click into a graph window empties GraphMode meanwhile, and the
// first Apply still makes exactly one graph; the second writes into it.
TEST_F(OptionDialog, CreationModeSurvivesAnEmptiedGraphModeAndMakesOneGraph) {
    GraphMode() = "PIPERNEW";
    GraphMode() = "";
    ASSERT_TRUE(Apply());
    const int id = frame.GraphStateID;
    EXPECT_GT(id, 0);
    EXPECT_FALSE(frame.IsNewGraph);
    EXPECT_EQ(State(id).DiagramType, "PIPER");
    EXPECT_EQ(State(id).CoordsStale, -1);
    form.CatFact[0] = "2";
    ASSERT_TRUE(Apply());
    EXPECT_EQ(frame.GraphStateID, id);
    EXPECT_EQ(graphTables().SlotsInUse(), 1);
    EXPECT_EQ(redraws, (std::vector<std::string>{"fill " + std::to_string(id), "Refresh_Piper SCREEN " + std::to_string(id),
                                                 "Refresh_Piper SCREEN " + std::to_string(id)}));
    EXPECT_EQ(graphTables().IonSets[static_cast<std::size_t>(id)].FactorsA[1], 2.0F);
}

TEST_F(OptionDialog, AnEditedDurovGraphRedrawsAsDurov) {
    frame.IsNewGraph = true;
    ASSERT_TRUE(Apply(TriangleKind::Durov));
    redraws.clear();
    OptionDialogFrame edit = OptionDialogFrame::ForGraph(frame.GraphStateID);
    ASSERT_TRUE(ApplyOptionDialog(edit, PiperApplySteps(form, TriangleKind::Piper)));
    EXPECT_EQ(redraws, std::vector<std::string>{"Refresh_Durov SCREEN " + std::to_string(edit.GraphStateID)});
}

// The ions are checked Cation 1, Anion 1, Cation 2, ...: the first unknown one is reported under
// its title and nothing is written, so no graph is made.
TEST_F(OptionDialog, TheIonCheckReportsTheFirstUnknownIonAndWritesNothing) {
    form.Anion[1] = "Mg2";   // anion 2
    form.Cation[2] = "Na2";  // cation 3, later in the order
    EXPECT_FALSE(Apply());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Mg2 : Element not found");
    EXPECT_EQ(ui->messages[0].title, "ERROR");
    EXPECT_EQ(graphTables().SlotsInUse(), 0);
    EXPECT_TRUE(redraws.empty());
    EXPECT_FALSE(frame.SetDefaultEnabled());

    form.Anion[1] = "SO4";
    EXPECT_FALSE(Apply());
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[1].text, "Na2 : Element not found");
    EXPECT_EQ(ui->messages[1].title, ProductName);
}

// A refused text brings back the remembered one with a reason; an accepted one is shown as the
// number it holds, in the system's separator.
TEST_F(OptionDialog, LeaveRulesOfTheBoxes) {
    struct Case {
        char separator;
        const char* rule;
        const char* typed;
        const char* shown;  // nullptr: refused
    };
    const Case cases[] = {
        {'.', "factor", " 2.5 ", "2.5"},  {'.', "factor", "1000", "1000"},   {'.', "factor", "0", nullptr},
        {'.', "factor", "-2", nullptr},   {'.', "factor", "1500", nullptr},  {'.', "factor", "2.5x", nullptr},
        {',', "factor", "1,5", "1,5"},    {',', "factor", "1.5", "1,5"},     {'.', "range", "auto", "Auto"},
        {'.', "range", "Max", "Auto"},    {'.', "range", "-999", "Auto"},    {'.', "range", "12", "12"},
        {'.', "range", "", nullptr},      {'.', "number", "1e39", nullptr},  {',', "number", "0,05", "0,05"},
        {'.', "ion", " Ca ", "Ca"},       {'.', "ion", "Na2", nullptr},      {'.', "prop", "", ""},
        {'.', "prop", "Cl", "Cl"},        {'.', "prop", "Cl2", nullptr},
    };
    for (const Case& c : cases) {
        LocaleSettings locale;
        locale.decimalSeparator = c.separator;
        ScopedLocale scope(locale);
        const std::string rule = c.rule;
        const BoxLeave leave = rule == "factor"   ? LeaveFactorBox(c.typed, "7")
                               : rule == "range"  ? LeaveRangeBox(c.typed, "7")
                               : rule == "number" ? LeaveNumberBox(c.typed, "7")
                               : rule == "ion"    ? LeaveParameterBox(c.typed, "7")
                                                  : LeavePropParameterBox(c.typed, "7");
        SCOPED_TRACE(rule + " [" + c.typed + "] " + c.separator);
        if (c.shown == nullptr) {
            EXPECT_TRUE(leave.Refused);
            EXPECT_EQ(leave.Text, "7");
            EXPECT_FALSE(leave.Reason.empty());
        } else {
            EXPECT_FALSE(leave.Refused);
            EXPECT_EQ(leave.Text, c.shown);
        }
    }
}

PiperOptionsForm EveryFieldChanged() {
    PiperOptionsForm f;
    f.Cation = {KnownElLabel(Parindex("Ca")).value_or("?"), KnownElLabel(Parindex("Na")).value_or("?"),
                KnownElLabel(Parindex("Na")).value_or("?")};
    f.Anion = {KnownElLabel(Parindex("SO4")).value_or("?"), KnownElLabel(Parindex("Cl")).value_or("?"),
               KnownElLabel(Parindex("SO4")).value_or("?")};
    f.CatFact = {"2", "3.5", "0.25"};
    f.AnFact = {"4", "1000", "0.5"};
    f.Label = 2;
    f.PropPar = "Cl";
    f.MinSymbolSize = "0.1";
    f.MaxSymbolSize = "0.4";
    f.ParStart = "Auto";
    f.ParEnd = "250";
    f.Legend = true;
    f.Grid = false;
    f.LabelTicks = true;
    f.SelectedOnly = true;
    f.Title = "Wells of the valley";
    f.Position = 1;
    f.Alignment = 2;
    f.Shift = "2.5";
    f.TitleFont = {"COURIER", 14, 0, -1};
    f.TickLabelFont = {"ARIAL", 7, -1, 0};
    f.LegendFont = {"TIMES", 10, 0, 0};
    f.LabelFont = {"ARIAL", 5, 0, -1};
    f.AxisTitleFont = {"ARIAL", 9, -1, -1};
    return f;
}

// Apply and GetGraphstate give back every field; Set Default stores the applied graph into its
// own record only, and a new graph's form from that record is the same for what it loads.
TEST_F(OptionDialog, FormRoundTripsThroughTheGraphAndTheDefaultsRecord) {
    form = EveryFieldChanged();
    ASSERT_TRUE(Apply(TriangleKind::Durov));
    const int id = frame.GraphStateID;
    PiperOptionsForm back;
    GetGraphstate(back, State(id), graphTables().XAxes[static_cast<std::size_t>(id)],
                  graphTables().IonSets[static_cast<std::size_t>(id)]);
    EXPECT_EQ(back, form);

    const std::string before = SettingsBytes();
    form.Title = "not applied";
    ASSERT_TRUE(SetOptionDefault(frame, TriangleDefaultIndex(TriangleKind::Durov)));
    const std::string after = SettingsBytes();
    ASSERT_EQ(after.size(), before.size());
    const std::size_t at = cfg::Diagram(1);  // Durov is the first record of the file
    EXPECT_EQ(after.substr(0, at), before.substr(0, at));
    EXPECT_EQ(after.substr(at + cfg::DiagramSize), before.substr(at + cfg::DiagramSize));
    // The Schoeller list field keeps its bytes.
    EXPECT_EQ(after.substr(at + cfg::DiagramSize - 100, 100), before.substr(at + cfg::DiagramSize - 100, 100));

    ResetTables();
    ASSERT_TRUE(ReadDefaults());
    PiperOptionsForm fresh;
    InitGraphstate(fresh, diagramDefaults()[diagram_default::Durov]);
    PiperOptionsForm expected = EveryFieldChanged();
    // A new graph starts with the design title and proportional boxes.
    expected.Title = "";
    expected.PropPar = "";
    expected.MinSymbolSize = "0.05";
    expected.MaxSymbolSize = "0.2";
    expected.ParStart = "0";
    expected.ParEnd = "Auto";
    EXPECT_EQ(fresh, expected);
}

// A Piper graph saved in a graph file and opened again shows the same form, next to a Durov graph
// saved with it.
TEST_F(OptionDialog, FormRoundTripsThroughAGraphFile) {
    form = EveryFieldChanged();
    ASSERT_TRUE(Apply(TriangleKind::Durov));
    frame = OptionDialogFrame::ForNewGraph();
    form.Title = "Second graph";
    form.CatFact = {"7", "0.125", "999"};
    ASSERT_TRUE(Apply(TriangleKind::Piper));
    ASSERT_EQ(frame.GraphStateID, 2);

    const std::string path = tmp.file("WELLS.GRF");
    ASSERT_TRUE(SaveGraphFile(path, "WELLS", graphTables(), {}, {}));
    GraphFileContext context;
    context.RecordCount = 3;
    const std::optional<GraphFileContents> read = OpenGraphFile(path, context);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->Tables.SlotsInUse(), 2);

    const GraphTables& t = read->Tables;
    EXPECT_EQ(t.GraphStates[1].DiagramType, "DUROV");
    EXPECT_EQ(t.GraphStates[2].DiagramType, "PIPER");
    PiperOptionsForm back;
    GetGraphstate(back, t.GraphStates[2], t.XAxes[2], t.IonSets[2]);
    EXPECT_EQ(back, form);
    PiperOptionsForm first;
    GetGraphstate(first, t.GraphStates[1], t.XAxes[1], t.IonSets[1]);
    EXPECT_EQ(first.Title, "Wells of the valley");
    EXPECT_EQ(first.CatFact, (std::array<std::string, 3>{"2", "3.5", "0.25"}));
}

TEST_F(OptionDialog, SetDefaultNeedsAnAppliedGraphInUse) {
    const std::string before = SettingsBytes();
    EXPECT_FALSE(SetOptionDefault(frame, diagram_default::Piper));
    OptionDialogFrame onZero = OptionDialogFrame::ForGraph(0);
    onZero.Applied = true;
    EXPECT_FALSE(SetOptionDefault(onZero, diagram_default::Piper));
    EXPECT_EQ(SettingsBytes(), before);

    CancelOptionDialog();
    EXPECT_EQ(GraphMode(), "");
    EXPECT_EQ(graphTables().SlotsInUse(), 0);
}

}  // namespace
}  // namespace tembrel
