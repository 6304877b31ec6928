#pragma once
// Emptying the tables that belong to one open database, at every opening: the graph tables, the
// tables of windows kept per document, the PHREEQC tables, the record-list columns (back to codes
// 1, 2 and 3, twelve characters wide) and the record table. Windows are not closed here; the
// callers close them first where they mean to.
namespace tembrel {

void InitFirstDataSet();

}  // namespace tembrel
