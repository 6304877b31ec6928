#include "graph/GraphFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "ForeignNames.h"
#include "GraphSamples.h"
#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "graph/GraphConversions.h"
#include "graph/StoredGraphRecords.h"
#include "graph/SymbolGroupDefaults.h"

namespace tembrel {
namespace {

using namespace testing;

constexpr std::size_t HeaderSize = 16;
constexpr std::size_t GroupsSize = 51 * StoredSymbolGroup::RecordSize;

GraphFileContext Context(int records = 100) { return {records, 10, LabelCodec()}; }

std::string SampleFile() {
    EncodedGraphFile f = EncodeGraphFile("WATER.QX3", SampleTables(), SampleList, LabelCodec());
    EXPECT_TRUE(f.ok()) << f.Error;
    return f.Bytes;
}

// What reading gives for a slot of the sample: the same records, now redrawable.
void ExpectGraph(const GraphTables& read, std::size_t id, const GraphTables& saved, std::size_t slot) {
    GraphState state = saved.GraphStates[slot];
    state.RedrawEnabled = -1;
    EXPECT_EQ(read.GraphStates[id], state) << id;
    EXPECT_EQ(read.XAxes[id], saved.XAxes[slot]) << id;
    EXPECT_EQ(read.YAxes[id], saved.YAxes[slot]) << id;
    EXPECT_EQ(read.IonSets[id], saved.IonSets[slot]) << id;
    EXPECT_EQ(read.Curves[id], saved.Curves[slot]) << id;
}

TEST(GraphFile, SeveralGraphsAllGroupsAllLinesAndTheListReadBackEqual) {
    const GraphTables saved = SampleTables();
    const std::string bytes = SampleFile();
    const GraphFileReading r = DecodeGraphFile(bytes, Context());
    ASSERT_TRUE(r.ok()) << r.Error;
    const GraphTables& t = r.Contents.Tables;
    EXPECT_EQ(r.Contents.DatabaseName, "WATER.QX3");
    ASSERT_EQ(t.SlotCount(), 3) << "the closed slot is not stored; the others get ids 1 to 3";
    ExpectGraph(t, 1, saved, 1);
    ExpectGraph(t, 2, saved, 3);
    ExpectGraph(t, 3, saved, 4);
    EXPECT_EQ(t.SchoellerElements[2], saved.SchoellerElements[3]);
    EXPECT_EQ(t.SchoellerElements[1], std::vector<std::int32_t>(11, 0));
    EXPECT_EQ(t.SymbolGroups, saved.SymbolGroups) << "group 50 survives";
    EXPECT_EQ(r.Contents.List, SampleList);
    EXPECT_EQ(r.Contents.SkippedPairs, 0);

    // Written again, the file is the same to the byte.
    EncodedGraphFile again = EncodeGraphFile(r.Contents.DatabaseName, t, r.Contents.List, LabelCodec());
    EXPECT_EQ(again.Bytes, bytes);
}

TEST(GraphFile, TheFileLaysOutGroupsGraphsLinesAndPairsInOrder) {
    const std::string bytes = SampleFile();
    EXPECT_EQ(bytes.substr(0, 12), "WATER.QX3   ");
    EXPECT_EQ(GetInteger(bytes, 12), 51) << "every group, 0 to 50";
    EXPECT_EQ(GetInteger(bytes, 14), 3);
    const std::size_t graph1 = HeaderSize + GroupsSize;
    EXPECT_EQ(bytes.substr(graph1, 15), "SCATTER        ");
    EXPECT_EQ(GetInteger(bytes, graph1 + StoredGraphState::RecordSize), 15) << "all 15 lines";
    // The Schoeller graph stores its list; the others an empty one.
    EXPECT_EQ(bytes.substr(graph1 + 878, 100), std::string(100, ' '));
    const std::size_t schoellerAt = bytes.find("SCHOELLER");
    ASSERT_NE(schoellerAt, std::string::npos);
    EXPECT_EQ(TrimBlanks(bytes.substr(schoellerAt + 878, 100)), "P11,P12,P13,P14,P15,P16");
    const std::size_t list = bytes.size() - 2 - 3 * 4;
    EXPECT_EQ(GetInteger(bytes, list), 3);
    EXPECT_EQ(GetInteger(bytes, list + 2 + 4), 2);
    EXPECT_EQ(GetInteger(bytes, list + 2 + 6), 50);
}

TEST(GraphFile, WithoutGraphsTheFileHoldsTheNameGroupsAndList) {
    GraphTables t;
    const std::string bytes = EncodeGraphFile("averylongdatabase.qx3", t, SampleList, {}).Bytes;
    EXPECT_EQ(bytes.size(), HeaderSize + GroupsSize + 2 + 3 * 4);
    EXPECT_EQ(bytes.substr(0, 12), "averylongdat");
    EXPECT_EQ(GetInteger(bytes, 14), 0);
}

TEST(GraphFile, AFileWithoutTheLastGroupGetsItsDefault) {
    // Files of earlier versions hold groups 0 .. 49 of 0 .. 50 and may list records of group 50.
    ByteWriter w;
    w.Fixed("OLD.QX3", 12);
    w.Integer(50);
    w.Integer(0);
    std::vector<SymbolGroup> groups = DefaultSymbolGroups();
    groups[49].Visible = 1;
    groups[49].Legend = "Springs             ";
    for (int i = 0; i < 50; ++i) Write(w, StoreSymbolGroup(groups[static_cast<std::size_t>(i)]));
    w.Integer(1);
    w.Integer(1);
    w.Integer(50);
    const GraphFileReading r = DecodeGraphFile(w.bytes(), Context());
    ASSERT_TRUE(r.ok()) << r.Error;
    EXPECT_EQ(r.Contents.Tables.SymbolGroups, groups);
    EXPECT_EQ(r.Contents.Tables.SymbolGroups[50].Visible, 0);
    EXPECT_EQ(r.Contents.List, (std::vector<RecordGroup>{{1, 50}}));
}

TEST(GraphFile, PairsNamingNoRecordOrNoGroupAreLeftOut) {
    GraphTables t;
    const std::vector<RecordGroup> list{{0, 0}, {8, 1}, {3, -1}, {3, 51}, {-4, 2}, {7, 50}, {1, 0}};
    const GraphFileReading r = DecodeGraphFile(EncodeGraphFile("", t, list, {}).Bytes, Context(7));
    ASSERT_TRUE(r.ok()) << r.Error;
    EXPECT_EQ(r.Contents.List, (std::vector<RecordGroup>{{7, 50}, {1, 0}}));
    EXPECT_EQ(r.Contents.SkippedPairs, 5);
}

TEST(GraphFile, ASchoellerCountIsKeptWithinTheSchoellerRow) {
    struct Case {
        float end;
        float keptEnd;
        int codes;
    };
    for (const Case& c :
         {Case{6, 6, 6}, Case{99, 10, 10}, Case{-3, 0, 0}, Case{std::numeric_limits<float>::quiet_NaN(), 0, 0}}) {
        GraphTables t;
        t.ResizeSlots(1, 10);
        t.GraphStates[1].DiagramType = "SCHOELLER";
        t.XAxes[1].End = c.end;
        for (std::size_t i = 1; i <= 10; ++i) t.SchoellerElements[1][i] = static_cast<std::int32_t>(i);
        const GraphFileReading r = DecodeGraphFile(EncodeGraphFile("", t, {}, LabelCodec()).Bytes, Context());
        ASSERT_TRUE(r.ok()) << r.Error;
        EXPECT_EQ(r.Contents.Tables.XAxes[1].End, c.keptEnd) << c.end;
        const auto& row = r.Contents.Tables.SchoellerElements[1];
        ASSERT_EQ(row.size(), 11u);
        for (std::size_t i = 1; i <= 10; ++i)
            EXPECT_EQ(row[i], static_cast<int>(i) <= c.codes ? static_cast<int>(i) : 0) << c.end << " entry " << i;
    }
}

struct Damage {
    const char* what;
    std::string bytes;
    const char* message;
};

std::vector<Damage> DamagedFiles() {
    const std::string good = SampleFile();
    const std::size_t graph1 = HeaderSize + GroupsSize;
    const std::size_t curves1 = graph1 + StoredGraphState::RecordSize;
    auto with = [&](std::size_t offset, std::int16_t v) {
        std::string b = good;
        PutInteger(b, offset, v);
        return b;
    };
    std::mt19937 random(6);
    std::string garbage(5000, '\0');
    for (char& c : garbage) c = static_cast<char>(random());
    return {
        {"empty", "", "too short"},
        {"cut in the header", good.substr(0, 13), "too short"},
        {"negative group count", with(12, -1), "not a graph configuration file"},
        {"negative graph count", with(14, -2), "not a graph configuration file"},
        {"too many groups", with(12, 30000), "cut short"},
        {"too many graphs", with(14, 500), "cut short"},
        {"cut inside graph 2", good.substr(0, curves1 + 1000), "cut short"},
        {"cut inside the last line", good.substr(0, good.size() - 20), "inside line 3 of graph 3"},
        {"16 lines", with(curves1, 16), "at most 15"},
        {"negative line count", with(curves1, -1), "at most 15"},
        {"cut inside the list", good.substr(0, good.size() - 2), "inside its list"},
        {"no list", good.substr(0, good.size() - 14), "before its list"},
        {"a byte too many", good + "x", "follow its list"},
        {"negative list count", with(good.size() - 14, -3), "not a graph configuration file"},
        {"garbage", garbage, ""},
    };
}

TEST(GraphFile, ADamagedFileIsRefusedWithAReasonAndGivesNothing) {
    for (const Damage& d : DamagedFiles()) {
        const GraphFileReading r = DecodeGraphFile(d.bytes, Context());
        EXPECT_FALSE(r.ok()) << d.what;
        EXPECT_NE(r.Error.find(d.message), std::string::npos) << d.what << ": " << r.Error;
        EXPECT_EQ(r.Contents.Tables.SlotCount(), 0) << d.what;
        EXPECT_TRUE(r.Contents.List.empty()) << d.what;
    }
}

TEST(GraphFile, EveryCutOfAGoodFileIsRefused) {
    const std::string good = SampleFile();
    for (std::size_t n = 0; n < good.size(); ++n)
        ASSERT_FALSE(DecodeGraphFile(std::string_view(good).substr(0, n), Context()).ok()) << n;
}

class GraphFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override { ResetGraphTables(); }
    void TearDown() override { ResetGraphTables(); }
    tembrel::testing::ScopedScriptedUI ui;
    tembrel::testing::TempFolder folder;
};

TEST_F(GraphFileOnDisk, SavedAndOpenedGraphsReplaceTheTables) {
    const std::string path = folder.file("set.GRF");
    folder.write("set.GRF", "an older file");
    ASSERT_TRUE(SaveGraphFile(path, "WATER.QX3", SampleTables(), SampleList, LabelCodec()));
    EXPECT_EQ(testing::ReadFileBytes(path), SampleFile());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no temporary file left";

    std::optional<GraphFileContents> read = OpenGraphFile(path, Context());
    ASSERT_TRUE(read);
    graphTables().SetHistogramClassCount(8);
    InstallGraphFile(*read, graphTables());
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(graphTables().SlotCount(), 3);
    EXPECT_EQ(graphTables().HistogramClassCount(), 8);
    ExpectGraph(graphTables(), 2, SampleTables(), 3);
    EXPECT_EQ(graphTables().SymbolGroups, SampleTables().SymbolGroups);
}

TEST_F(GraphFileOnDisk, ADamagedFileIsReportedAndChangesNothing) {
    GraphTables& t = graphTables();
    t = SampleTables();
    const GraphTables before = t;
    for (const Damage& d : DamagedFiles()) {
        folder.write("bad.GRF", d.bytes);
        EXPECT_FALSE(OpenGraphFile(folder.file("bad.GRF"), Context())) << d.what;
    }
    EXPECT_FALSE(OpenGraphFile(folder.file("missing.GRF"), Context()));
    EXPECT_EQ(ui->messages.size(), DamagedFiles().size() + 1);
    for (const auto& m : ui->messages) {
        EXPECT_EQ(m.text.rfind("Error in sub OpenGraphProc: ", 0), 0u) << m.text;
        EXPECT_EQ(m.style, mb::Critical);
        EXPECT_EQ(m.title, "Tembrel");
    }
    EXPECT_EQ(t.GraphStates, before.GraphStates);
    EXPECT_EQ(t.SymbolGroups, before.SymbolGroups);
}

TEST_F(GraphFileOnDisk, AFifoNamedAsTheFileIsRefusedAtOnce) {
    const std::string fifo = folder.file("pipe.GRF");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto status = ExitStatusWithin(5, [&] {
        const bool refused = !OpenGraphFile(fifo, Context());
        return refused && ui->messages.size() == 1 &&
                       ui->messages[0].text == "Error in sub OpenGraphProc: " + fifo + ": not a regular file"
                   ? 0
                   : 1;
    });
    EXPECT_EQ(status, 0);
}

TEST_F(GraphFileOnDisk, AFailedSaveIsReportedAndLeavesTheOldFile) {
    EXPECT_FALSE(SaveGraphFile(folder.file("no such folder/set.GRF"), "", SampleTables(), {}, {}));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text.rfind("Error in sub SaveGraphProc: ", 0), 0u) << ui->messages[0].text;

    GraphTables tooMany;
    tooMany.SymbolGroups.resize(40000);
    folder.write("set.GRF", "kept");
    EXPECT_FALSE(SaveGraphFile(folder.file("set.GRF"), "", tooMany, {}, {}));
    EXPECT_EQ(folder.read("set.GRF"), "kept");
    EXPECT_NE(ui->messages.back().text.find("symbol groups"), std::string::npos);
}

TEST_F(GraphFileOnDisk, ABaseMapPathThatIsCutIsWarnedOfAndTheFileWritten) {
    GraphTables t = SampleTables();
    const std::string longPath = "/home/hydro/projects/upper-rhine-basin/base-maps/" + std::string(20, 'x') + ".dxf";
    t.GraphStates[4].BaseMapFile = longPath;
    t.GraphStates[2].BaseMapFile = longPath + "-closed";  // a closed slot is not written
    ASSERT_TRUE(SaveGraphFile(folder.file("set.GRF"), "", t, {}, {}));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].style, mb::Exclamation);
    EXPECT_EQ(ui->messages[0].text,
              "These base-map paths are longer than 50 characters and are cut in the graph file:\n" + longPath);
    EXPECT_TRUE(OpenGraphFile(folder.file("set.GRF"), Context()));
}

// A graph file may lie in any folder; its base-map paths are stored in Windows-1252, so a path
// with a Western letter comes back as it went in, and one with a letter outside that code page is
// refused by name before anything is written.
TEST_F(GraphFileOnDisk, BaseMapPathsAreStoredOnlyWhenTheFileCanHoldThem) {
    const std::string where = folder.file(CyrillicName);
    std::filesystem::create_directory(std::filesystem::path(where));
    const std::string path = where + "/" + ChineseName + ".GRF";
    GraphTables t = SampleTables();
    t.GraphStates[4].BaseMapFile = "/maps/M\xC3\xBChle.dxf";  // "Mühle.dxf"
    ASSERT_TRUE(SaveGraphFile(path, "", t, {}, {}));
    EXPECT_NE(ReadFileBytes(std::filesystem::path(path)).find("/maps/M\xFChle.dxf  "), std::string::npos);
    std::optional<GraphFileContents> opened = OpenGraphFile(path, Context());
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->Tables.GraphStates[3].BaseMapFile, "/maps/M\xC3\xBChle.dxf");  // slot 4 is the third graph
    EXPECT_TRUE(ui->messages.empty());

    const std::string before = ReadFileBytes(std::filesystem::path(path));
    const std::string foreign = where + "/basin.dxf";
    t.GraphStates[1].BaseMapFile = foreign;
    EXPECT_FALSE(SaveGraphFile(path, "", t, {}, {}));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].style, mb::Exclamation);
    EXPECT_EQ(ui->messages[0].shown,
              "These base-map paths hold characters that a graph file cannot store (it keeps paths in Western "
              "European, Windows-1252, characters only), so the graph file was not written:\n" +
                  ShownPath(foreign));
    EXPECT_EQ(ReadFileBytes(std::filesystem::path(path)), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(std::filesystem::path(where)), {}), 1);
}

TEST(GraphFile, TheDatabaseNameMustOccurInTheOpenDatabasePath) {
    struct Case {
        const char* name;
        const char* path;
        bool fits;
    };
    for (const Case& c :
         {Case{"", "/data/water.qx3", true}, Case{"WATER.QX3", "/data/water.qx3", true},
          Case{"  water.qx3 ", "/data/WATER.QX3", true}, Case{"OTHER.QX3", "/data/water.qx3", false},
          Case{"jura\\WELLS.Q", "/data/Jura/wells.qx3", true}, Case{"verylongname", "/data/verylongname.qx3", true}})
        EXPECT_EQ(GraphFileMatchesDatabase(c.name, c.path), c.fits) << c.name << " in " << c.path;
    // The stored name is Windows-1252, the path the file system's bytes; a letter the code page
    // lacks stands as "?" in both.
    const std::string cyrillic = CyrillicName;
    EXPECT_TRUE(GraphFileMatchesDatabase("M\xDCHLE.QX3", "/data/m\xC3\xBChle.qx3"));
    EXPECT_TRUE(GraphFileMatchesDatabase(std::string(6, '?') + ".QX3", "/data/" + cyrillic + ".QX3"));
    EXPECT_TRUE(GraphFileMatchesDatabase("WATER.QX3", "/" + cyrillic + "/water.qx3"));
    EXPECT_FALSE(GraphFileMatchesDatabase("OTHER.QX3", "/" + cyrillic + "/water.qx3"));
}

// The name written is the database's file name as the file system spells it; the file keeps it in
// Windows-1252 (a letter the code page lacks as "?", every character one byte, so the cut at 12
// splits no letter), and the file read back fits the database it was written for.
TEST(GraphFile, TheDatabaseNameIsStoredInWindows1252AndFitsItsDatabaseAgain) {
    const std::string cyrillic = CyrillicName, chinese = ChineseName;
    struct Case {
        std::string name, stored, databasePath;
    };
    for (const Case& c : {Case{"M\xC3\xBChle.QX3", "M\xFChle.QX3   ", "/data/M\xC3\xBChle.QX3"},
                          Case{cyrillic + ".QX3", "??????.QX3  ", "/" + chinese + "/" + cyrillic + ".QX3"},
                          Case{chinese + cyrillic + ".QX3", "????????.QX3", "/data/" + chinese + cyrillic + ".QX3"}}) {
        const std::string bytes = EncodeGraphFile(c.name, SampleTables(), SampleList, LabelCodec()).Bytes;
        EXPECT_EQ(bytes.substr(0, 12), c.stored) << c.name;
        const GraphFileReading r = DecodeGraphFile(bytes, Context());
        ASSERT_TRUE(r.ok()) << r.Error;
        EXPECT_TRUE(GraphFileMatchesDatabase(r.Contents.DatabaseName, c.databasePath)) << c.name;
    }
}

}  // namespace
}  // namespace tembrel
