/*
 * Opens databases one after another in the same process and checks that nothing of the first stays
 * behind in the program's global tables. Snapshot copies those tables by value into an
 * OpenedTables, whose equality compares member by member. The baseline is a snapshot of an opening
 * made right after ResetProgramTables; the tested one comes after another database that
 * WorkWithTheOpenDatabase has altered. The last test looks instead at the memory ImportFile holds
 * from one opening to the next.
 */
#include "workspace/OpenDatabaseReset.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "LifecycleTestSupport.h"
#include "ProgramTables.h"
#include "base/ByteCodec.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ThermometerRecord.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "graph/DiagramDefaults.h"
#include "graph/DrawingContext.h"
#include "graph/GraphTables.h"
#include "records/ImportFile.h"
#include "workspace/LoadDatabase.h"

namespace tembrel {
namespace {

using namespace testing;

// Every table an open database owns, in a form that compares.
struct OpenedTables {
    // The database files.
    std::vector<std::string> paths;
    std::vector<ParameterDef> parameters;
    std::vector<ParameterGroup> groups;
    std::tuple<int, int, std::string, bool> templateShape;
    std::vector<RecListColumn> columns;
    std::vector<MaskParameter> maskParameters, availableParameters;
    SampleHeader currentHeader;
    // In the order Snapshot fills it: CurrentRecord, UseApproximate, LengthWarningShown,
    // WriteRefusalShown, and whether the database file is open.
    std::tuple<int, bool, bool, bool, bool> flags;
    std::vector<std::tuple<int, std::string, int, int>> records;
    std::vector<int> listOrder;
    std::tuple<DatabaseSettings, GradientSettings, IsotopeSettings, DefaultParameterLists> settings;
    // The chemistry.
    std::vector<int> wellKnownCodes;
    // The list as WriteThermometerList writes it, so two lists are equal here when their written
    // bytes are.
    std::string thermometers;
    std::vector<bool> calculatedSwitches;
    // The graphs.
    std::tuple<std::vector<GraphState>, std::vector<GraphAxis>, std::vector<GraphAxis>, std::vector<IonSet>> graphSlots;
    std::vector<CurveSlots> curves;
    std::vector<std::vector<std::int32_t>> schoeller;
    std::vector<SymbolGroup> symbolGroups;
    DiagramDefaultRecords diagramDefaults;
    std::tuple<float, float, float, float, std::size_t, std::size_t> drawing;
    // Numbers of the graphs that have a picture, not what is drawn in them.
    std::vector<int> pictures;

    // Takes in each member declared above. A new member must also be filled in Snapshot, or it
    // keeps its initial value on both sides and compares equal whatever the program holds.
    bool operator==(const OpenedTables&) const = default;
};

// Copies everything, so a snapshot stays as it was when a later opening changes the global tables.
OpenedTables Snapshot() {
    const DatabaseState& db = Database();
    OpenedTables t;
    t.paths = {db.DatabasePath, db.MaskPath, db.SettingsPath, db.WorkPath, db.SheetSettingsPath};
    t.parameters = db.Parameters;
    t.groups.assign(db.ParameterGroups.begin(), db.ParameterGroups.end());
    t.templateShape = {db.FirstValueParameter, db.ParameterCount, db.ParameterNameList, db.TemplateComplete};
    t.columns = db.RecListColumns;
    t.maskParameters = db.MaskParameters;
    t.availableParameters = db.AvailableParameters;
    t.currentHeader = db.CurrentHeader;
    t.flags = {db.CurrentRecord, db.UseApproximate, db.LengthWarningShown, db.WriteRefusalShown,
               db.DatabaseFile.IsOpen()};
    const RecordTable& table = Records().RecordTable;
    // Records count from 1, so Count() itself is the last valid index; an empty table adds
    // nothing.
    for (int n = 1; n <= table.Count(); ++n)
        t.records.emplace_back(table[n].ListState, table[n].ListText(), table[n].GroupNumber, table[n].ListPosition);
    t.listOrder = Records().ListOrder;
    const SettingsState& s = Settings();
    t.settings = {s.CurrentSettings, s.CurrentGradient, s.CurrentIsotopeSettings, s.CurrentDefaultLists};

    const ChemistryState& chemistry = Chemistry();
    // Each known name carries a pointer to the member that holds its code, so the codes come out
    // in the order of WellKnownNames.
    for (const WellKnownName& known : WellKnownNames) t.wellKnownCodes.push_back(chemistry.WellKnownCodes.*known.code);
    ByteWriter thermometers;
    WriteThermometerList(thermometers, chemistry.Thermometers);
    t.thermometers = thermometers.take();
    for (const cGeoFunction& f : chemistry.GeoFunctions) t.calculatedSwitches.push_back(f.mActive);

    const GraphTables& graphs = graphTables();
    t.graphSlots = {graphs.GraphStates, graphs.XAxes, graphs.YAxes, graphs.IonSets};
    t.curves = graphs.Curves;
    t.schoeller = graphs.SchoellerElements;
    t.symbolGroups = graphs.SymbolGroups;
    t.diagramDefaults = diagramDefaults();
    DrawingContext& drawing = Drawing();
    t.drawing = {drawing.YShift,
                 drawing.DrawRatio,
                 drawing.MajorTickLength,
                 drawing.MinorTickLength,
                 drawing.page.drawing().size(),
                 static_cast<std::size_t>(drawing.redrawDepth)};
    // Looks up graphs 1 to 8 only. After WorkWithTheOpenDatabase has opened picture 2, that number
    // is among those found.
    for (int graph = 1; graph <= 8; ++graph)
        if (drawing.pictures.Find(graph) != nullptr) t.pictures.push_back(graph);
    return t;
}

// What working with a database leaves behind besides its files: a changed selection and groups,
// graphs and their pictures, a record shown, warnings given, switches set in the preferences.
void WorkWithTheOpenDatabase() {
    // Needs an open database with at least 3 records, because records 2 and 3 are changed by
    // index. What is set here has to be something Snapshot reads, or the comparison could not
    // notice that it survived.
    DatabaseState& db = Database();
    db.CurrentRecord = 3;
    db.LengthWarningShown = true;
    db.UseApproximate = true;
    db.MaskParameters.resize(2);
    Records().RecordTable[2].GroupNumber = 4;
    Records().RecordTable[3].ListState = list_state::Selected;
    Settings().CurrentGradient.Gradient = 50;
    Chemistry().Thermometers.Remove(1);
    Chemistry().GeoFunctions.Item(3)->mActive = false;
    // Has to come before the next line, which writes to slot 2.
    graphTables().ResizeSlots(3, 5);
    graphTables().GraphStates[2].SlotFree = 0;
    diagramDefaults()[2].ShowGrid = 1;
    Drawing().YShift = 4000;
    Drawing().pictures.Open(2).Line(0, 0, 10, 10, 0);
}

class SecondOpening : public LifecycleFixture {
protected:
    // LoadDatabase takes its path from the global state, so the path is set first. Nothing is
    // closed or reset here: clearing what the previous database left is up to LoadDatabase, which
    // is what these tests check.
    LoadResult Load(const std::string& path) {
        Database().DatabasePath = path;
        return LoadDatabase();
    }
};

TEST_F(SecondOpening, LeavesEveryTableAsOpeningTheDatabaseFirstDoes) {
    const std::string a = BuildSampleDatabase(tmp, "YANG", YangDataset(), 12);
    const std::string b = BuildSampleDatabase(tmp, "LIU", LiuDataset(), 5);
    ASSERT_EQ(Load(b), LoadResult::Loaded);  // makes its settings file, as any first opening
    // The baseline must not depend on the opening just made, so the tables are reset and the
    // database is opened again, now with its settings file in place.
    ResetProgramTables();
    ASSERT_EQ(Load(b), LoadResult::Loaded);
    const OpenedTables alone = Snapshot();

    ResetProgramTables();
    ASSERT_EQ(Load(a), LoadResult::Loaded);
    WorkWithTheOpenDatabase();
    // Makes sure the state before the second opening really differs from the baseline; otherwise
    // the comparisons below would prove nothing.
    ASSERT_FALSE(Snapshot() == alone);
    ASSERT_EQ(Load(b), LoadResult::Loaded);
    const OpenedTables second = Snapshot();

    // One check for each table, none of them fatal, so a single run names all the listed tables
    // that differ. Groups, columns and curves, for example, are covered only by the whole
    // comparison at the end.
    EXPECT_EQ(second.paths, alone.paths);
    EXPECT_TRUE(second.parameters == alone.parameters);
    EXPECT_EQ(second.templateShape, alone.templateShape);
    EXPECT_TRUE(second.maskParameters == alone.maskParameters);
    EXPECT_TRUE(second.currentHeader == alone.currentHeader);
    EXPECT_EQ(second.flags, alone.flags);
    EXPECT_EQ(second.records, alone.records);
    EXPECT_TRUE(second.settings == alone.settings);
    EXPECT_EQ(second.wellKnownCodes, alone.wellKnownCodes);
    EXPECT_EQ(second.thermometers, alone.thermometers);
    EXPECT_EQ(second.calculatedSwitches, alone.calculatedSwitches);
    EXPECT_TRUE(second.graphSlots == alone.graphSlots);
    EXPECT_TRUE(second.diagramDefaults == alone.diagramDefaults);
    EXPECT_EQ(second.drawing, alone.drawing);
    EXPECT_EQ(second.pictures, alone.pictures);
    EXPECT_TRUE(second == alone);  // and whatever the lines above do not name
}

// The empty untitled database after a failed opening holds nothing of the database before it.
TEST_F(SecondOpening, TheEmptyDatabaseKeepsNothingOfTheOneBefore) {
    ASSERT_EQ(Load(BuildSampleDatabase(tmp, "YANG", YangDataset(), 12)), LoadResult::Loaded);
    WorkWithTheOpenDatabase();
    OpenEmptyDatabase();
    const OpenedTables afterYang = Snapshot();
    // The folder last worked in is the program's, kept from one database to the next.
    const std::string folderWorkedIn = Database().WorkPath;
    ResetProgramTables();
    // WorkPath is among the compared paths, so the clean run starts from the same folder; a
    // different one would make the snapshots unequal by itself.
    Database().WorkPath = folderWorkedIn;
    OpenEmptyDatabase();
    EXPECT_TRUE(Snapshot() == afterYang);
}

// An import keeps its file's memory for the next import into the same database (tens of MB for a
// large file); the next opening gives it back, also that of an import window deleted only after
// the database closed it.
TEST_F(SecondOpening, GivesBackTheMemoryTheLastImportKept) {
    const std::string path = BuildSampleDatabase(tmp, "YANG", YangDataset(), 12);
    ASSERT_EQ(Load(path), LoadResult::Loaded);
    // 9 bytes of header line, 1,048,576 of filler and 2 of line end: 1,048,587 bytes, far above
    // the 1024 used as the limit below.
    const std::string text = "SITE\tCa\r\n" + std::string(1 << 20, 'x') + "\r\n";
    // The result is dropped at once, so what KeptBytes reports next is memory that outlives the
    // import itself.
    ImportFile::FromBytes(text);
    EXPECT_GE(ImportFile::KeptBytes(), text.size());
    // Stays alive across the opening below, like an import window not yet deleted.
    std::optional<ImportFile> window = ImportFile::FromBytes(text);

    ASSERT_EQ(Load(path), LoadResult::Loaded);
    EXPECT_LT(ImportFile::KeptBytes(), 1024u);
    // Destroyed only after the opening has given the memory back; its own buffer must not be kept
    // again at this point.
    window.reset();
    EXPECT_LT(ImportFile::KeptBytes(), 1024u);

    // Imports into the database now open keep their memory again.
    ImportFile::FromBytes(text);
    EXPECT_GE(ImportFile::KeptBytes(), text.size());
}

}  // namespace
}  // namespace tembrel
