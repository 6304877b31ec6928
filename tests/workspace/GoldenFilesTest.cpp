// The settings file as the program writes it, byte for byte against the copy in
// tests/fixtures/golden/ (GoldenFile.h says how to rewrite it on purpose).
#include <gtest/gtest.h>

#include "GoldenFile.h"
#include "SettingsTestSupport.h"
#include "chemistry/ChemistryState.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "graph/DiagramDefaults.h"
#include "graph/GraphTables.h"
#include "workspace/SettingsFile.h"

namespace tembrel {
namespace {

using testing::MatchesGoldenFile;

using GoldenFiles = testing::SettingsFixture;

// The wells database of three records with settings of its own in every section: the numbers,
// a default list, the approximate-values switch, a diagram default, a geothermometer switched
// off, a calculated quantity not offered, a symbol group in use and a record in it.
TEST_F(GoldenFiles, AWrittenSettingsFileMatchesItsGoldenCopy) {
    AddRecords(3);
    ASSERT_TRUE(ReadDefaults());
    SettingsState& s = Settings();
    s.CurrentSettings.SchoellerParamCount = 7;
    s.CurrentGradient.Gradient = 30.5f;
    s.CurrentGradient.SurfaceTemperature = 8.25f;
    s.CurrentDefaultLists.StatisticsList.Set("PH, CL, NA");
    Database().UseApproximate = true;
    GraphState state;
    state.DiagramType = "SCATTER";
    state.UnitCode = 3;
    state.Title.Text = "Wells of the valley";
    GraphAxis x, y;
    x.Parameter = "Ca";
    y.Parameter = "Cl";
    y.IsLog = -1;
    ASSERT_TRUE(WriteGraphDefaults(state, diagram_default::Scatter, x, y, IonSet{}, ""));
    Chemistry().Thermometers.Item(3)->mActive = false;
    Chemistry().GeoFunctions.Item(12)->mActive = false;
    SymbolGroup& springs = graphTables().SymbolGroups[4];
    springs.Legend = "Springs";
    springs.Visible = 1;
    Records().RecordTable[2].GroupNumber = 4;
    ASSERT_TRUE(WriteDatasetDefaults());
    EXPECT_TRUE(MatchesGoldenFile(SettingsBytes(), "WELLS.CFG", tmp));
    EXPECT_TRUE(ui->messages.empty());
}

}  // namespace
}  // namespace tembrel
