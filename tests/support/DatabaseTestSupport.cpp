#include "DatabaseTestSupport.h"

#include "ProgramTables.h"
#include "base/ByteCodec.h"
#include "base/TextHelpers.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/TemplateFile.h"

namespace tembrel::testing {
namespace {

std::string upper(std::string_view text) { return UpperCase(TrimBlanks(text)); }

}  // namespace

int TemplateLookupHooks::WellKnownCode(std::string_view name) const {
    const DatabaseState& db = Database();
    std::string wanted = upper(name);
    for (int code = 1; code <= db.ParameterCount; ++code)
        if (upper(db.Parameters[static_cast<size_t>(code)].Name) == wanted) return code;
    if (wanted == "WTYPE") return db.ParameterCount + 1;
    if (wanted == "COMMENT") return db.ParameterCount + 2;
    if (wanted == "DBINDEX") return db.ParameterCount + 3;
    return 0;
}

bool TemplateLookupHooks::Fillvalue(int record, int code, int, float& value) {
    value = -999;
    if (code != WellKnownCode("DBINDEX")) return false;
    value = static_cast<float>(record);
    return true;
}

MaskParameter Param(int group, std::string label, std::string name, float fmw, std::int16_t charge) {
    MaskParameter p;
    p.Group = static_cast<std::int16_t>(group);
    p.Label = std::move(label);
    p.Name = std::move(name);
    p.FMW = fmw;
    p.Charge = charge;
    p.Format = "Auto";
    return p;
}

void DatabaseFixture::SetUp() { ResetProgramTables(); }

void DatabaseFixture::TearDown() { ResetProgramTables(); }

void DatabaseFixture::OpenWells(std::string_view databaseBytes) {
    tmp.write("WELLS.MSK", ReadFileBytes(Fixture("database_file/wells.MSK")));
    tmp.write("WELLS.QX3", databaseBytes);
    DatabaseState& db = Database();
    db.DatabasePath = DatabasePath();
    db.MaskPath = MaskPath();
    ASSERT_EQ(ReadMaskFile(), MaskReadResult::Read);
    ASSERT_TRUE(OpenDatabaseFile(db.DatabasePath));
    InitIndArr();
}

void DatabaseFixture::AddRecords(int n) {
    SampleHeader header;
    int number = 0;
    RecordWriteBatch batch;  // one flush for them all
    for (int i = 0; i < n; ++i) ASSERT_TRUE(NewRecord(header, number));
    ASSERT_TRUE(batch.Finish("sub", "AddRecords"));
}

}  // namespace tembrel::testing
