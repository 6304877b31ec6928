// Graph configuration files from the menus: a working set saved and opened again through the
// file dialogs, the database-name question, and files that are refused while everything stays.
#include "graph/GraphConfiguration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GraphEngineFixture.h"
#include "GraphLinkDoubles.h"
#include "ReaderFixtures.h"
#include "RecordListTestSupport.h"
#include "base/ByteCodec.h"
#include "base/PathHelpers.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "graph/DiagramProcedures.h"
#include "graph/GraphCaption.h"
#include "graph/GraphSlots.h"
#include "graph/GraphTables.h"
#include "graph/GraphWindows.h"
#include "graph/ListGraphs.h"
#include "graph/StoredGraphRecords.h"
#include "records/ListBox.h"
#include "records/ListSelection.h"
#include "records/RecordList.h"

namespace tembrel {
namespace {

using namespace testing;

// Everything the user sees of a working set, to compare before and after.
struct WorkingSet {
    std::vector<GraphState> states;
    std::vector<GraphAxis> xAxes;
    std::vector<CurveSlots> curves;
    std::vector<std::vector<std::int32_t>> schoeller;
    std::vector<SymbolGroup> groups;
    std::vector<int> listOrder;
    std::vector<std::string> lines;
    std::vector<std::int16_t> listStates, groupNumbers;
    std::vector<bool> selected;
    std::vector<std::string> captions;
    bool operator==(const WorkingSet&) const = default;
};

WorkingSet Snapshot() {
    const GraphTables& t = graphTables();
    WorkingSet w;
    w.states = t.GraphStates;
    w.xAxes = t.XAxes;
    w.curves = t.Curves;
    w.schoeller = t.SchoellerElements;
    w.groups = t.SymbolGroups;
    w.listOrder = Records().ListOrder;
    for (int n = 1; n <= Records().RecordTable.Count(); ++n) {
        const RecordEntry& e = Records().RecordTable[n];
        w.lines.push_back(e.ListText());
        w.listStates.push_back(e.ListState);
        w.groupNumbers.push_back(e.GroupNumber);
    }
    for (int p = 1; p <= LineCount(); ++p) w.selected.push_back(LineSelected(p));
    for (int g = 1; g <= t.SlotCount(); ++g)
        w.captions.push_back(graphWindows().Window(g) ? graphWindows().Window(g)->Caption() : "-");
    return w;
}

class GraphConfigurationTest : public RecordListFixture {
protected:
    void SetUp() override {
        RecordListFixture::SetUp();
        ResetGraphTables();
        Settings().CurrentSettings.SchoellerParamCount = 10;
        OpenRecords({Site("ALPHA"), Site("BRAVO"), Site("CHARLIE"), Site("DELTA"), Site("ECHO"), Site("FOXTROT")});
        Database().WorkPath = PathText(tmp.path());
    }
    void TearDown() override {
        ResetGraphTables();
        RecordListFixture::TearDown();
    }

    // A graph of a type in a new slot, named as its dialog names it.
    static int Graph(const std::string& type) {
        const int id = NewPlotProc();
        GraphState& s = graphTables().GraphStates[static_cast<std::size_t>(id)];
        s.DiagramType = type;
        s.RedrawEnabled = -1;
        s.UnitCode = 1;
        NameGraph(id);
        return id;
    }
    // Lists exactly these records, with these groups.
    static void List(const std::vector<std::pair<int, int>>& records) {
        RecordTable& table = Records().RecordTable;
        for (int n = 1; n <= table.Count(); ++n)
            if (table[n].ListState > 0) table[n].ListState = list_state::NotListed;
        for (auto [n, group] : records) {
            table[n].ListState = list_state::Listed;
            table[n].GroupNumber = static_cast<std::int16_t>(group);
        }
        DataChangedProc();
    }
    void Save(const std::string& name) {
        ui->files.push_back(tmp.file(name));
        SaveGraphProc();
    }
    void Open(const std::string& name) {
        ui->files.push_back(tmp.file(name));
        OpenGraphProc();
    }
    // The set saved by the tests: a scatter with two lines, a Schoeller of Ca, Cl, Na, a closed
    // slot between them, the list of records 1, 2, 4 and 5 in groups 0, 4 and 50.
    void SaveSampleSet() {
        GraphTables& t = graphTables();
        const int scatter = Graph("SCATTER");
        t.XAxes[1].Parameter = "CA";
        t.Curves[1][1] = {1, {1, 2}, 0, 255, 2, "first", -999, 10};
        t.Curves[1][2] = {2, {0, 1, 0.5f}, 1, 0, 1, "second", 0, 5};
        const int pie = Graph("PIE");
        const int schoeller = Graph("SCHOELLER");
        graphWindows().Window(pie)->Close();
        t.XAxes[3].End = 3;
        t.SchoellerElements[3] = {0, wells::Ca, wells::Cl, wells::Na, 0, 0, 0, 0, 0, 0, 0};
        t.SymbolGroups[4].Legend = "Springs             ";
        t.SymbolGroups[4].Visible = 1;
        t.SymbolGroups[50].Legend = "Last                ";
        t.SymbolGroups[50].Symbol = 7;
        List({{1, 0}, {2, 4}, {4, 50}, {5, 4}});
        ASSERT_EQ(scatter, 1);
        ASSERT_EQ(schoeller, 3);
        Save("set.GRF");
        ASSERT_TRUE(ui->messages.empty()) << ui->texts().front();
    }

    DiagramProceduresScope procedures;
    GraphWindowFactorySlot::Scope<NotedWindows> windows{std::make_unique<NotedWindows>()};
    PrintOptionsSlot::Scope<CountedPrintOptions> printOptions{std::make_unique<CountedPrintOptions>()};
    ListGraphSlot::Scope<ListGraphLink> engine{MakeListGraphLink()};
};

TEST_F(GraphConfigurationTest, ASavedSetComesBackWithItsGraphsGroupsAndListAndSavesToTheSameBytes) {
    SaveSampleSet();
    const FileDialogRequest& dialog = ui->fileRequests.at(0);
    EXPECT_EQ(dialog.title, "Save Graph...");
    EXPECT_EQ(dialog.filter, "All Files (*.*)|*.*|Graph Config (*.GRF)|*.GRF");
    EXPECT_EQ(dialog.filterIndex, 2);
    EXPECT_EQ(dialog.fileName, tmp.file("*.GRF"));
    const std::string saved = tmp.read("set.GRF");
    EXPECT_EQ(saved.substr(0, 12), "WELLS.QX3   ");

    // Everything changes before the file is opened: other graphs, other groups, another list,
    // and record 2 deleted since.
    const std::vector<SymbolGroup> groups = graphTables().SymbolGroups;
    const GraphState scatter = graphTables().GraphStates[1];
    CloseGraphScreens();
    Graph("TERNARY");
    graphTables().SymbolGroups[4].Legend = "changed";
    List({{3, 1}, {6, 1}, {1, 2}});
    Records().RecordTable[2].ListState = list_state::Deleted;
    const int optionsClosed = printOptions->optionsCloses;
    Open("set.GRF");

    EXPECT_TRUE(ui->messages.empty()) << ui->texts().front();
    EXPECT_EQ(ui->fileRequests.at(1).title, "Open Graph...");
    EXPECT_EQ(ui->fileRequests.at(1).flags, fd::FileMustExist);
    const GraphTables& t = graphTables();
    ASSERT_EQ(t.SlotCount(), 2) << "the closed slot is not stored";
    GraphState expected = scatter;
    EXPECT_EQ(t.GraphStates[1], expected);
    EXPECT_EQ(t.GraphStates[2].DiagramType, "SCHOELLER");
    EXPECT_EQ(GetNumberOfCurves(t.Curves[1]), 2);
    EXPECT_EQ(t.Curves[1][2].Name, "second");
    EXPECT_EQ(t.SchoellerElements[2],
              (std::vector<std::int32_t>{0, wells::Ca, wells::Cl, wells::Na, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(t.SymbolGroups, groups) << "the whole group table, the last group included";
    for (int g : {1, 2}) {
        ASSERT_NE(graphWindows().Window(g), nullptr);
        EXPECT_EQ(graphWindows().Window(g)->GraphStateID(), g);
        EXPECT_FALSE(graphWindows().Window(g)->Caption().empty());
    }
    // Records 1, 4 and 5 listed with their groups; 2 stays deleted; 3 and 6 end unlisted.
    EXPECT_EQ(ListedRecords(), (std::vector<int>{1, 4, 5}));
    EXPECT_EQ(Records().RecordTable[2].ListState, list_state::Deleted);
    EXPECT_EQ(Records().RecordTable[3].ListState, list_state::NotListed);
    EXPECT_EQ(Records().RecordTable[4].GroupNumber, 50);
    EXPECT_NE(Records().RecordTable[4].ListText().find(" (50)"), std::string::npos)
        << Records().RecordTable[4].ListText();
    EXPECT_NE(Records().RecordTable[5].ListText().find(" (04)"), std::string::npos)
        << Records().RecordTable[5].ListText();
    EXPECT_EQ(printOptions->optionsCloses, optionsClosed + 1) << "the sheet's graphs are replaced";

    // Saved again, the set gives the same bytes but for the deleted record's pair.
    Records().RecordTable[2].ListState = list_state::Listed;
    Records().RecordTable[2].GroupNumber = 4;
    List({{1, 0}, {2, 4}, {4, 50}, {5, 4}});
    Save("again.GRF");
    EXPECT_EQ(tmp.read("again.GRF"), saved);
}

TEST_F(GraphConfigurationTest, RefusedAndDamagedFilesLeaveGraphsListSelectionAndGroupsAsTheyWere) {
    SaveSampleSet();
    const std::string good = tmp.read("set.GRF");
    std::string other = good;
    other.replace(0, 12, "OTHER.QX3   ");
    std::string manyGroups = good;
    // 1,002 groups: the count says so and the bytes are there.
    PutInteger(manyGroups, 12, 1002);
    manyGroups.insert(16 + 51 * StoredSymbolGroup::RecordSize,
                      std::string((1002 - 51) * StoredSymbolGroup::RecordSize, '\0'));
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<int> answers;
        const char* message;
    };
    const Case cases[] = {
        {"another database, answered No", other, {vbNo}, "This Graph file was not created with the current database"},
        {"cut short", good.substr(0, good.size() - 3), {}, "Error in sub OpenGraphProc: "},
        {"empty", "", {}, "Error in sub OpenGraphProc: "},
        {"garbage", std::string(700, '\xA5'), {}, "Error in sub OpenGraphProc: "},
        {"trailing bytes", good + "xyz", {}, "Error in sub OpenGraphProc: "},
        {"more than 1,001 groups", manyGroups, {}, "1002 symbol groups"},
    };
    // The working set the user has now: another graph, a selection, a changed group.
    CloseGraphScreens();
    Graph("TERNARY");
    List({{3, 1}, {6, 2}});
    Select({2});
    graphTables().SymbolGroups[2].Legend = "kept";
    const WorkingSet before = Snapshot();
    for (const Case& c : cases) {
        tmp.write("bad.GRF", c.bytes);
        ui->messages.clear();
        ui->answers.assign(c.answers.begin(), c.answers.end());
        Open("bad.GRF");
        ASSERT_EQ(ui->messages.size(), 1u) << c.what;
        EXPECT_NE(ui->messages[0].text.find(c.message), std::string::npos) << c.what << ": " << ui->messages[0].text;
        EXPECT_TRUE(Snapshot() == before) << c.what;
    }
    ui->messages.clear();
    ui->files.push_back(std::nullopt);
    OpenGraphProc();
    EXPECT_TRUE(Snapshot() == before) << "a cancelled dialog";
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GraphConfigurationTest, AFileOfAnotherDatabaseOpensOnYes) {
    SaveSampleSet();
    std::string other = tmp.read("set.GRF");
    other.replace(0, 12, "OTHER.QX3   ");
    tmp.write("other.GRF", other);
    ui->answers.push_back(vbYes);
    Open("other.GRF");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "This Graph file was not created with the current database\rContinue anyway? ");
    EXPECT_EQ(ui->messages[0].style, mb::YesNo | mb::Exclamation);
    EXPECT_EQ(graphTables().SlotCount(), 2);
    EXPECT_EQ(ListedRecords(), (std::vector<int>{1, 2, 4, 5}));
}

TEST_F(GraphConfigurationTest, PairsOutsideTheDatabaseAreCountedOnceAndRangesArePutRight) {
    GraphTables& t = graphTables();
    const int g = Graph("PIE");
    GraphState& s = t.GraphStates[static_cast<std::size_t>(g)];
    s.GlyphSample = 99;
    s.UnitCode = 9;
    s.SymbolMode = 12;
    s.LabelField = 500;
    const int h = Graph("SCATTER");
    t.GraphStates[static_cast<std::size_t>(h)].LabelField = wells::FirstValueParameter;
    t.GraphStates[static_cast<std::size_t>(h)].SymbolMode = 7;
    t.GraphStates[static_cast<std::size_t>(h)].UnitCode = 5;
    EncodedGraphFile file = EncodeGraphFile("WELLS.QX3", t, {{1, 0}, {77, 0}, {2, 0}, {3, 999}}, {});
    ASSERT_TRUE(file.ok());
    tmp.write("set.GRF", file.Bytes);
    Open("set.GRF");
    ASSERT_EQ(ui->texts().size(), 1u);
    EXPECT_EQ(ui->texts()[0].substr(0, 2), "2 ");
    const GraphState& pie = t.GraphStates[1];
    EXPECT_EQ(pie.GlyphSample, 0);
    EXPECT_EQ(pie.UnitCode, 1);
    EXPECT_EQ(pie.SymbolMode, 0);
    EXPECT_EQ(pie.LabelField, 0);
    const GraphState& scatter = t.GraphStates[2];
    EXPECT_EQ(scatter.LabelField, wells::FirstValueParameter) << "values in range stay";
    EXPECT_EQ(scatter.SymbolMode, 7);
    EXPECT_EQ(scatter.UnitCode, 5);
    EXPECT_EQ(ListedRecords(), (std::vector<int>{1, 2}));
}

// The files of the graph-opening fuzz target, read and put in place over six records: a file is
// accepted when its graphs open without a message (the database-name question, answered Yes, is
// not counted), refused when it is turned down with one and nothing changes.
TEST_F(GraphConfigurationTest, FixtureFilesOpenOrAreRefusedWithOneMessage) {
    ExpectFixtureOutcomes("fuzz_graph_open", [&](const FixtureInput& in) {
        ui->messages.clear();
        ui->answers = {vbYes};
        const WorkingSet before = Snapshot();
        GraphFileReading reading = DecodeGraphFile(in.bytes, CurrentGraphFileContext());
        const bool accepted = reading.ok() && ApplyGraphFile(reading.Contents);
        int messages = reading.ok() ? 0 : 1;
        for (const auto& m : ui->messages) messages += (m.style & mb::ButtonMask) != mb::YesNo;
        if (!accepted) {
            EXPECT_TRUE(Snapshot() == before) << "a refused file changes nothing";
        }
        return ReaderOutcome{accepted, messages};
    });
}

}  // namespace
}  // namespace tembrel
