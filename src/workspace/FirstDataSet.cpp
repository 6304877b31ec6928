/*
 * Returns the tables of one open database to their starting state by calling each owner in turn;
 * without an installed main window, its call does nothing.
 */
#include "workspace/FirstDataSet.h"

#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "graph/GraphTables.h"
#include "records/ListBox.h"
#include "workspace/MainWindowLink.h"
#include "workspace/PhreeqcLink.h"

namespace tembrel {

void InitFirstDataSet() {
    ResetGraphTables();
    MainWindow().EmptyWindowTables();
    PhreeqcTables().EmptyPhreeqcTables();
    Database().RecListColumns = DatabaseState::DefaultRecListColumns();
    ResetRecordsState();
    ResetListBox();
}

}  // namespace tembrel
