#pragma once
// The records that reports add to the database (the average of the statistics, the mixtures of
// two samples): each is made whole in memory, header and values, and written with one write, so
// a failure leaves no empty or half-filled record behind. A stored record is listed and selected
// in the record list.
#include <utility>
#include <vector>

#include "database/SampleRecord.h"

namespace tembrel {

struct ReportRecordDraft {
    SampleHeader header;                     // the texts the report sets; DBINDEX and status are set when stored
    std::vector<std::pair<int, float>> values;  // parameter code and value in `unit`; codes without a value slot are passed over
    int unit = 1;                            // the values' unit (1 mg/l ... 5 ppm)
};

// Stores the drafts in order as new records (the first deleted slots, then appended), each with
// status 0 and DBINDEX its number, list state 2 and its list line; then, when any was stored, the
// record list is rebuilt (DataChangedProc). A value that cannot be converted into the storage
// unit stays missing. Returns how many drafts were not stored; nothing is written while the
// database cannot take records, and the caller tells the user.
int StoreReportRecords(const std::vector<ReportRecordDraft>& drafts);

}  // namespace tembrel
