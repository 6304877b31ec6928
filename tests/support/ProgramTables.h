#pragma once
// Every process-wide table of the program as a freshly started program has it: the one reset of
// the open database, and what the run keeps from one database to the next (the shell's state, the
// database last named, the folder last worked in...) fresh as well.
namespace tembrel::testing {

void ResetProgramTables();

}  // namespace tembrel::testing
