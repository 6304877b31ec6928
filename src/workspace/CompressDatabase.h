#pragma once
// Compressing the open database (File > Compress Database): its records without the deleted
// ones, renumbered 1, 2, ... with their header texts repaired; then the record table renumbered
// in place and the record list built, as opening the compressed database would leave them.
//
// The compressed file and the settings file with the symbol groups of the kept records under
// their new numbers are written to temporary files of unique names beside them, flushed to the
// disk, and renamed over the settings file and then the database; only then does the record
// table change. On any failure the temporary files are removed and the database, its settings
// file and the record table stay as they were (a settings file already replaced is put back).
#include <string>

namespace tembrel {

// Asks first; true when the database was compressed.
bool CompressDatabase();

// Appends record i of the open database as record n to target: texts with a NUL cut there and
// padded with blanks (not SAMPLEID), a blank water type computed, DBINDEX n, and the stored
// values unchanged. False when the record cannot be read whole.
bool CopyCompressRecord(int i, int n, std::string& target);

}  // namespace tembrel
