#include "workspace/OpenDatabaseReset.h"

#include "chemistry/ChemistryState.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "diagrams/BaseMap.h"
#include "graph/DiagramDefaults.h"
#include "graph/DrawingContext.h"
#include "graph/GraphTables.h"
#include "records/ImportFile.h"
#include "records/ListBox.h"
#include "records/TextWindows.h"
#include "workspace/MainWindowLink.h"
#include "workspace/PhreeqcLink.h"

namespace tembrel {

void ResetOpenDatabase() {
    // The database files: the file closed, the template, the record table and list order, the
    // settings file's values.
    ResetDatabaseState();
    ResetRecordsState();
    ResetSettingsState();
    // The record list: its lines, selection, caption and title; the table of text windows (the
    // windows themselves stay until the database closes them).
    ResetListBox();
    EmptyTextWindows();
    // The memory the last ASCII import kept for the next one.
    ImportFile::ReleaseKeptMemory();
    // The chemistry: well-known codes, geothermometers, calculated quantities' switches.
    ResetChemistryState();
    // The graphs: graph tables and symbol groups, diagram defaults, pictures and page.
    ResetGraphTables();
    ResetDiagramDefaults();
    ResetDrawing();
    // The base maps read and the messages shown about them.
    ResetBaseMaps();
    // Held above this layer: the windows kept per document, the PHREEQC tables.
    MainWindow().EmptyWindowTables();
    PhreeqcTables().EmptyPhreeqcTables();
}

}  // namespace tembrel
