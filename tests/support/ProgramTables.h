#pragma once
// Every process-wide table of the program as a freshly started program has it (database,
// records, settings, chemistry, graphs, shell), for tests that run the program's own sequences.
namespace tembrel::testing {

void ResetProgramTables();

}  // namespace tembrel::testing
