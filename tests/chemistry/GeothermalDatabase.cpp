#include "GeothermalDatabase.h"

#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodeHooks.h"
#include "chemistry/ThermometryLink.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/SettingsRecords.h"
#include "database/TemplateFile.h"
#include "database/UnitFactor.h"
#include "graph/GraphTables.h"
#include "records/RecordTable.h"

namespace tembrel::testing {

void GeothermalDatabase::SetUp() {
    ResetDatabaseState();
    ResetRecordsState();
    ResetSettingsState();
    Settings().CurrentGradient = {33.3f, 10.0f};  // as a new settings file has it
    ResetChemistryState();
    InstallParameterCodeHooks();
    InstallThermometry();
    tmp.write("GEO.MSK", ReadFileBytes(Fixture("geothermal/GEO.MSK")));
    tmp.write("GEO.QX3", "");
    DatabaseState& db = Database();
    db.DatabasePath = tmp.file("GEO.QX3");
    db.MaskPath = tmp.file("GEO.MSK");
    ASSERT_EQ(ReadMaskFile(), MaskReadResult::Read);
    ASSERT_EQ(db.ParameterCount, geo::ParameterCount);
    ASSERT_TRUE(OpenDatabaseFile(db.DatabasePath));
    InitIndArr();
    Chemistry().Thermometers.Init();
}

void GeothermalDatabase::TearDown() {
    ResetDatabaseState();
    ResetRecordsState();
    ResetSettingsState();
    ResetChemistryState();
    ResetGraphTables();
}

int GeothermalDatabase::AddSample(std::initializer_list<std::pair<int, float>> values) {
    SampleHeader header;
    int record = 0;
    EXPECT_TRUE(NewRecord(header, record));
    for (const auto& [code, value] : values) {
        ValueSlot slot{0, value};
        EXPECT_TRUE(SaveElement(record, code, unit::MgPerL, slot)) << code;
    }
    return record;
}

}  // namespace tembrel::testing
