#pragma once
// The order of the record list's lines: the case-insensitive order of their texts (records with
// equal texts by record number), or plainly record order when the record number is the first
// column, where text order would put record 10000 between 1000 and 1001.
//
// The order of every record slot is kept between rebuilds and sorted again only when a list line
// or the kind of order has changed, so that a change of selection or list states costs no sort.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tembrel {

class RecordTable;

// A record's place in a sort by text: the first 24 bytes of its upper-cased text as three
// numbers, so that most comparisons compare numbers and move nothing but the key, and which of the
// sorted texts it is (where the rest of the text lies). 32 bytes, half a cache line.
struct ListSortKey {
    std::uint64_t prefix[3] = {0, 0, 0};
    std::uint32_t text = 0;
    int record = 0;
};

class ListSortOrder {
public:
    // Every record slot of table, in list order.
    const std::vector<int>& Sorted(const RecordTable& table, bool byRecordNumber);
    // Sorts records (numbers of table) into list order.
    static void Sort(const RecordTable& table, bool byRecordNumber, std::vector<int>& records);
    // Forgets the order; the memory stays for the next one, so that opening a database does not
    // pay for fresh pages.
    void Forget();

    // The keys of a sort by text, made while the lines are written: every record slot's line in
    // record order from 1, then LinesDone. The next Sorted by text then folds no line again, as
    // long as no line changed in between. Writing every line (an opening) reads each line once
    // more when it is hot, instead of all of them again from the table at the sort.
    void BeginLines(int count);
    void AddLine(int record, std::string_view text);
    void LinesDone();

private:
    bool current(const RecordTable& table, bool byRecordNumber) const;

    std::vector<int> sorted_;
    // The kind of order, and the list lines it was made from (RecordTable::ListTextChanges).
    bool byRecordNumber_ = false;
    std::uint64_t madeFrom_ = 0;
    // The sort's texts, upper-cased, one after the other (that of the i-th record sorted from
    // offsets_[i] to offsets_[i + 1]; the buffer may be longer), and their keys.
    std::string folded_;
    std::vector<std::uint32_t> offsets_;
    std::vector<ListSortKey> keys_;
    // The sort's own room, kept for the next sort.
    std::vector<ListSortKey> spare_;
    // The keys made by AddLine: how many, and the list lines they were made from (0 while they
    // are being made or after a sort used them).
    std::size_t linesAdded_ = 0;
    std::uint64_t linesMadeFrom_ = 0;
};

}  // namespace tembrel
