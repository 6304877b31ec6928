#include "database/RecordTable.h"

namespace tembrel {

void RecordTable::Resize(int count) { entries_.resize(static_cast<std::size_t>(count < 0 ? 0 : count) + 1); }

RecordsState& Records() {
    static RecordsState state;
    return state;
}

void ResetRecordsState() { Records() = RecordsState{}; }

}  // namespace tembrel
