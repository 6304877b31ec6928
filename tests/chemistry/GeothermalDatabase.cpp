#include "GeothermalDatabase.h"

#include "chemistry/ChemistryState.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/SettingsRecords.h"
#include "database/UnitFactor.h"

namespace tembrel::testing {

void GeothermalDatabase::SetUp() {
    ChemistryFixture::SetUp();
    Settings().CurrentGradient = {33.3f, 10.0f};  // as a new settings file has it
    tmp.write("GEO.MSK", ReadFileBytes(Fixture("geothermal/GEO.MSK")));
    OpenDatabase("GEO");
    ASSERT_EQ(Database().ParameterCount, geo::ParameterCount);
    Chemistry().Thermometers.Init();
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
