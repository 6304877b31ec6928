#include "ProgramTables.h"

#include "chemistry/ChemistryState.h"
#include "database/DatabaseState.h"
#include "database/SettingsRecords.h"
#include "graph/GraphTables.h"
#include "records/RecordTable.h"
#include "shell/ShellState.h"

namespace tembrel::testing {

void ResetProgramTables() {
    ResetDatabaseState();
    ResetRecordsState();
    ResetSettingsState();
    ResetChemistryState();
    ResetGraphTables();
    ResetShellState();
}

}  // namespace tembrel::testing
