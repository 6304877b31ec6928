#include "workspace/FirstDataSet.h"

#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "graph/GraphTables.h"
#include "workspace/LifecycleLinks.h"

namespace tembrel {

void InitFirstDataSet() {
    ResetGraphTables();
    EmptyWindowTables();
    EmptyPhreeqcTables();
    Database().RecListColumns = DatabaseState::DefaultRecListColumns();
    ResetRecordsState();
}

}  // namespace tembrel
