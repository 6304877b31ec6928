#include "ProgramTables.h"

#include "chemistry/ChemistryState.h"
#include "database/DatabaseState.h"
#include "shell/ShellState.h"
#include "workspace/OpenDatabaseReset.h"

namespace tembrel::testing {

void ResetProgramTables() {
    ResetOpenDatabase();
    Database() = DatabaseState{};
    Chemistry().CodeOverlapToldFor.clear();
    ResetShellState();
}

}  // namespace tembrel::testing
