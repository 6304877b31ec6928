#pragma once
// The order of the record list's lines: the case-insensitive order of their texts (records with
// equal texts by record number), or plainly record order when the record number is the first
// column, where text order would put record 10000 between 1000 and 1001.
//
// The order of every record slot is kept between rebuilds and sorted again only when a list text
// or the kind of order has changed, so that a change of selection or list states costs no sort.
#include <string>
#include <vector>

namespace tembrel {

class RecordTable;

class ListSortOrder {
public:
    // Every record slot of table, in list order.
    const std::vector<int>& Sorted(const RecordTable& table, bool byRecordNumber);
    // Sorts records (numbers of table) into list order.
    static void Sort(const RecordTable& table, bool byRecordNumber, std::vector<int>& records);

private:
    bool current(const RecordTable& table, bool byRecordNumber) const;

    std::vector<int> sorted_;
    // The texts the order was made from, by record number, and the kind of order.
    std::vector<std::string> texts_;
    bool byRecordNumber_ = false;
};

}  // namespace tembrel
