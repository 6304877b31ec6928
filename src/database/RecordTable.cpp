#include "database/RecordTable.h"

#include <utility>

namespace tembrel {

RecordTable& RecordTable::operator=(RecordTable&& other) {
    ++textChanges_;
    if (this == &other) return *this;
    entries_ = std::move(other.entries_);
    count_ = std::exchange(other.count_, 0);
    other.entries_.clear();
    other.entries_.emplace_back();
    return *this;
}

void RecordTable::Resize(int count) {
    ++textChanges_;
    count = count < 0 ? 0 : count;
    if (static_cast<std::size_t>(count) >= entries_.size()) entries_.resize(static_cast<std::size_t>(count) + 1);
    // Entries that come back into the table start empty; their list lines keep their memory.
    for (int n = count_ + 1; n <= count && static_cast<std::size_t>(n) < entries_.size(); ++n) {
        RecordEntry& e = entries_[static_cast<std::size_t>(n)];
        e.ListState = list_state::NotListed;
        e.listText_.clear();
        e.GroupNumber = 0;
        e.ListPosition = 0;
    }
    count_ = count;
}

RecordsState& Records() {
    static RecordsState state;
    return state;
}

void ResetRecordsState() {
    // Everything starts anew but the table's memory, which the next database reuses.
    RecordsState& records = Records();
    tembrel::RecordTable kept = std::move(records.RecordTable);
    kept.Clear();
    records = RecordsState{};
    records.RecordTable = std::move(kept);
}

}  // namespace tembrel
