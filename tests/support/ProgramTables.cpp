#include "ProgramTables.h"

#include "chemistry/ChemistryState.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "graph/DiagramDefaults.h"
#include "graph/GraphTables.h"
#include "records/ListBox.h"
#include "shell/ShellState.h"

namespace tembrel::testing {

void ResetProgramTables() {
    ResetDatabaseState();
    ResetRecordsState();
    ResetListBox();
    ResetSettingsState();
    ResetDiagramDefaults();
    ResetChemistryState();
    ResetGraphTables();
    ResetShellState();
}

}  // namespace tembrel::testing
