#pragma once
// The data listing: the full data of samples as text, one block per sample (the header fields,
// the cations and anions in mg/l and meq/l, the other values as stored), written to the report
// scratch file and shown in a new listing window "Print Records...".
#include <string>

#include "database/RecordView.h"
#include "reports/ReportWriter.h"

namespace tembrel {

// The block of the record in view: every template code that has a text, in template order, the
// ion groups under their headings, then an empty line. A group heading stands only when an ion of
// its group has a value above 0; an ion without a formula weight or charge gets an empty meq/l.
void WriteRecordBlock(ReportWriter& report, const RecordView& record);

// PrintRecord: the block of record n; false, after "Error in sub PrintRecord: ", when the record
// cannot be read.
bool PrintRecord(ReportWriter& report, int record);

// The listing of the record list's selected lines in list order: "Database: " and the database's
// path, an empty line, then each selected record's block followed by a line of dashes. False,
// after "Error in sub PrintAllData: ", when a record cannot be read.
bool WriteDataListing(ReportWriter& report);

// PrintAllData (Reports > Data): the listing written to the scratch file at scratchPath and shown
// in a new listing window; "Unsufficient memory, try to select fewer samples" when the window
// cannot take it. A failure to write stops with "Error in sub PrintAllData: ".
void PrintAllData(const std::string& scratchPath);

// The entry screen's Record > Print: the block of record n in a new listing window, with the
// general report's calculated values appended.
void PrintRecordWithCalculatedValues(int record, const std::string& scratchPath);

}  // namespace tembrel
