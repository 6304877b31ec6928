/*
 * Works out the selection without a record list, from the list states the record table holds.
 */
#include "workspace/RecordListLink.h"

#include "database/RecordTable.h"

namespace tembrel {

std::vector<int> NoRecordList::SelectedRecords() {
    const RecordsState& records = Records();
    std::vector<int> selected;
    // Places count from 1; entry 0 is skipped.
    for (std::size_t p = 1; p < records.ListOrder.size(); ++p) {
        int n = records.ListOrder[p];
        if (records.RecordTable.Contains(n) && records.RecordTable[n].ListState == list_state::Selected)
            selected.push_back(n);
    }
    return selected;
}

}  // namespace tembrel
