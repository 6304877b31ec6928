#pragma once
// Selection files (".SEL"): the record numbers of the selected lines of the record list, in list
// order, as 16-bit little-endian integers; no header, no count, nothing that names the database.
#include <string>
#include <string_view>

namespace tembrel {

// Writes the selected lines' records to path. The file is replaced whole, so a failed write
// leaves the old file as it was.
void SaveSelectionProc(const std::string& path);
// Makes the list's selection the remembered one (UpdateSelection), marks every record the file
// names selected (state 2) and rebuilds the list. Numbers of no record slot, of deleted records
// and a last odd byte are skipped; a record named twice is selected once.
void OpenSelectionProc(const std::string& path);
// The marking step of OpenSelectionProc for bytes of a selection file.
void SelectRecordsOfFile(std::string_view bytes);

}  // namespace tembrel
