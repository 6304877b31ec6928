#pragma once
// Compressing the open database (File > Compress Database): its records without the deleted
// ones, renumbered 1, 2, ... with their header texts repaired, then the database loaded anew.
//
// The compressed file is written to a temporary file of a unique name beside the database,
// flushed to the disk and renamed over the database in one step; only then do the record table
// and the settings file (the symbol groups of the kept records under their new numbers) change.
// On any failure before that the temporary file is removed and the database, its settings file
// and the record table stay as they were.
#include <string>

namespace tembrel {

// Asks first; true when the database was compressed.
bool CompressDatabase();

// Appends record i of the open database as record n to target: texts with a NUL cut there and
// padded with blanks (not SAMPLEID), a blank water type computed, DBINDEX n, and the stored
// values unchanged. False when the record cannot be read whole.
bool CopyCompressRecord(int i, int n, std::string& target);

}  // namespace tembrel
