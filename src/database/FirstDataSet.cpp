#include "database/FirstDataSet.h"

#include "database/DatabaseState.h"
#include "database/LifecycleLinks.h"
#include "graph/GraphTables.h"
#include "records/RecordTable.h"

namespace tembrel {

void InitFirstDataSet() {
    ResetGraphTables();
    EmptyWindowTables();
    EmptyPhreeqcTables();
    Database().RecListColumns = DatabaseState::DefaultRecListColumns();
    ResetRecordsState();
}

}  // namespace tembrel
