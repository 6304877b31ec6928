#include "SettingsTestSupport.h"

#include "chemistry/ChemistryState.h"
#include "database/DatabaseState.h"
#include "database/SettingsRecords.h"
#include "graph/DiagramDefaults.h"
#include "graph/GraphTables.h"
#include "workspace/SettingsFile.h"

namespace tembrel::testing {

void SettingsFixture::SetUp() {
    DatabaseFixture::SetUp();
    OpenWells();
    Database().SettingsPath = SettingsPath();
}

void SettingsFixture::ResetTables() {
    ResetSettingsState();
    ResetDiagramDefaults();
    ResetChemistryState();
    ResetGraphTables();
}

std::string SettingsFixture::MakeFreshFile() {
    EXPECT_TRUE(ReadDefaults());
    return SettingsBytes();
}

}  // namespace tembrel::testing
