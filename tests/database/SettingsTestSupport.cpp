#include "SettingsTestSupport.h"

#include <cstdlib>

#include "chemistry/ChemistryState.h"
#include "database/DatabaseState.h"
#include "database/SettingsFile.h"
#include "database/SettingsRecords.h"
#include "graph/GraphTables.h"

namespace tembrel::testing {

void SettingsFixture::SetUp() {
    DatabaseFixture::SetUp();
    ResetTables();
    if (const char* home = std::getenv("XDG_DATA_HOME")) previousDataHome_ = home;
    ::setenv("XDG_DATA_HOME", "/data", 1);
    OpenWells();
    Database().SettingsPath = SettingsPath();
}

void SettingsFixture::TearDown() {
    if (previousDataHome_) ::setenv("XDG_DATA_HOME", previousDataHome_->c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
    ResetTables();
    DatabaseFixture::TearDown();
}

void SettingsFixture::ResetTables() {
    ResetSettingsState();
    ResetChemistryState();
    ResetGraphTables();
}

std::string SettingsFixture::MakeFreshFile() {
    EXPECT_TRUE(ReadDefaults());
    return SettingsBytes();
}

}  // namespace tembrel::testing
