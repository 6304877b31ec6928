#pragma once
// The Records commands that change the stored status of the selected records: the
// representative mark, deleting and undeleting. Each reads the record's header just before it
// changes it and writes that header back, so no other record's fields can slip in; a header that
// cannot be read or written stops the command with one message, and what was done before stays.
#include <string>
#include <vector>

namespace tembrel {

// Records > Representative on (index 1) and off (2): every selected line's record gets the
// status -1 or 0 and its line the mark or none. The list is not rebuilt.
void mnu_Rep_Command(int index);

// Records > Delete: when a line is selected, DeleteSelectedRecords.
void DeleteRecordsCommand();
// Asks first (No is the default); the selected lines' records get the status and the list state
// -999, then the list is rebuilt.
void DeleteSelectedRecords();

// A deleted record as the undelete dialog lists it.
struct DeletedRecord {
    int record = 0;
    std::string text;  // its list text as last built
};
// The records whose stored status is -999, in the list's order.
std::vector<DeletedRecord> DeletedRecords();
// The dialog's Undelete: the chosen records get the status 2 (restored) and the list state 2;
// the records of the current list lose their selection; the list is rebuilt.
void UndeleteRecords(const std::vector<int>& records);

}  // namespace tembrel
