#pragma once
// General_Output: the general report of one sample, in its three places. Mode 0 replaces the
// text of the active text window with the report (the Reports menu and the stepping buttons make
// that window first), mode 2 appends it below the record's listing in the active window, and
// mode 1 fills the entry screen's calculated-values grid. The record is read once and the
// quantities prepared once for every section.
#include <string>

#include "platform/CellTable.h"
#include "reports/GeneralQuantities.h"

namespace tembrel {

// Reads record n whole and prepares its quantities; false, after "Error in Sub General Output:
// record n cannot be read", when the file does not hold it whole or the read fails.
bool ReadGeneralQuantities(int n, GeneralQuantities& q);

// Modes 0 and 2: writes the report into the scratch file at scratchPath and hands it to the
// active text window. Mode 1 writes no text (FillCalculatedValues); any other mode writes nothing.
void General_Output(int record, int mode, const std::string& scratchPath);

// Mode 1: the grid emptied and filled with record n's calculated values.
void FillCalculatedValues(int record, CellTable& grid);

// Reports > "&General": for the record list's current record, a new single-sample text window
// on the scratch file, captioned "General Information:" and the sample ID, showing the report.
// Nothing while the list is empty.
void ShowGeneralReport(const std::string& scratchPath);

}  // namespace tembrel
