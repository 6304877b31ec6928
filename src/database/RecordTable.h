#pragma once
// The record table: one entry per record slot of the open database, with the record's list
// state, its ready-made list line, its symbol group and its position in the record list; and the
// list order, which maps list positions to record numbers.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tembrel {

namespace list_state {
inline constexpr std::int16_t Deleted = -999;
inline constexpr std::int16_t NotListed = 0;
inline constexpr std::int16_t Listed = 1;
inline constexpr std::int16_t Selected = 2;  // listed, and part of the remembered selection
}  // namespace list_state

struct RecordEntry {
    std::int16_t ListState = list_state::NotListed;
    std::int16_t GroupNumber = 0;  // symbol group; 0 is "Default"
    int ListPosition = 0;          // 1-based line of the record list; stale when not listed
    // The record's list line; changed only through RecordTable::ListTextToChange.
    const std::string& ListText() const { return listText_; }

    RecordEntry() = default;
    RecordEntry(RecordEntry&&) noexcept = default;
    RecordEntry(const RecordEntry&) = default;
    // An entry is never assigned whole: that would change its line unseen.
    RecordEntry& operator=(const RecordEntry&) = delete;
    RecordEntry& operator=(RecordEntry&&) = delete;

private:
    friend class RecordTable;
    std::string listText_;
};

// Indexed by record number from 1; entry 0 exists and is never used.
//
// Entries past the count are kept, emptied, for the next database: opening one of 32,767 records
// then neither frees nor allocates thirty thousand entries and their list lines again.
class RecordTable {
public:
    RecordTable() { ++textChanges_; }
    // The other table is left empty.
    RecordTable(RecordTable&& other) { *this = std::move(other); }
    RecordTable& operator=(RecordTable&& other);
    RecordTable(const RecordTable&) = delete;
    RecordTable& operator=(const RecordTable&) = delete;

    int Count() const { return count_; }
    bool Contains(int n) const { return n >= 1 && n <= Count(); }
    RecordEntry& operator[](int n) { return entries_[static_cast<std::size_t>(n)]; }
    const RecordEntry& operator[](int n) const { return entries_[static_cast<std::size_t>(n)]; }
    // Record n's list line, to be changed. Every change of a line goes through here, so that
    // what is made from the lines (their order) knows when it must be made again.
    std::string& ListTextToChange(int n) {
        ++textChanges_;
        return entries_[static_cast<std::size_t>(n)].listText_;
    }
    // Entries 1 .. count: those that exist keep everything, new ones start empty.
    void Resize(int count);
    void Clear() { Resize(0); }

    // A number that differs after any change of a list line in any table, and after a table is
    // made, moved or resized: what was made from the lines at one number still fits them while
    // the number stays.
    static std::uint64_t ListTextChanges() { return textChanges_; }

private:
    std::vector<RecordEntry> entries_ = std::vector<RecordEntry>(1);
    int count_ = 0;
    static inline std::uint64_t textChanges_ = 0;
};

struct RecordsState {
    tembrel::RecordTable RecordTable;
    // Record number of each list line, from position 1; position 0 holds 0.
    std::vector<int> ListOrder = std::vector<int>(1, 0);
};

RecordsState& Records();
void ResetRecordsState();

}  // namespace tembrel
