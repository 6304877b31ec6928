#pragma once
// The samples of the record list's first n positions, visited in record order, so that a point
// computation reads the database file once, in blocks, however the list is sorted: each record's
// bytes come once and every list position that shows it gets a view of them. A list already in
// record order (the list as opened) is walked as it stands, without the chains a sorted one needs.
#include <string_view>
#include <vector>

#include "database/RecordBlocks.h"
#include "database/RecordView.h"

namespace tembrel {

class ListedRecords {
public:
    // Positions 1 .. n of order (a list order: record number by position, from 1).
    ListedRecords(const std::vector<int>& order, int n);
    ~ListedRecords();
    ListedRecords(const ListedRecords&) = delete;
    ListedRecords& operator=(const ListedRecords&) = delete;

    const RecordLayout& Layout() const { return layout_; }

    // Calls use(position, view) once for every position 1 .. n. A position whose record the file
    // does not hold whole (or a failed read) gets a view without bytes, in which every value is
    // missing, after the others.
    template <class Use>
    void ForEach(Use&& use);

    // The positions' record chains: first position of each record, next position of the same
    // record, and which positions were visited; kept from one computation to the next.
    struct Chains {
        std::vector<int> first, next;
        std::vector<char> visited;
    };

private:
    template <class Use>
    void walkAscending(Use& use);
    template <class Use>
    void walkChains(Use& use);

    const std::vector<int>& order_;
    int n_;
    int low_ = 1, high_ = 0;  // the records to read
    bool ascending_ = true;   // the positions' records never decrease
    RecordLayout layout_;
    Chains chains_;
};

template <class Use>
void ListedRecords::ForEach(Use&& use) {
    if (ascending_) walkAscending(use);
    else walkChains(use);
}

// The positions of the records read form one run, [from, to); those before it (records below 1)
// and after it (records the file does not hold, or after a failed read) come last, in list order.
template <class Use>
void ListedRecords::walkAscending(Use& use) {
    const auto recordAt = [&](int i) { return order_[static_cast<std::size_t>(i)]; };
    int from = 1;
    while (from <= n_ && recordAt(from) < low_) ++from;
    int to = from;
    if (low_ <= high_)
        ForEachRecord(low_, high_, [&](int record, std::string_view bytes) {
            const RecordView view(record, bytes, layout_);
            for (; to <= n_ && recordAt(to) == record; ++to) use(to, view);
            return true;
        });
    for (int i = 1; i <= n_; ++i)
        if (i < from || i >= to) use(i, RecordView(recordAt(i), {}, layout_));
}

template <class Use>
void ListedRecords::walkChains(Use& use) {
    if (low_ <= high_)
        ForEachRecord(low_, high_, [&](int record, std::string_view bytes) {
            const RecordView view(record, bytes, layout_);
            for (int i = chains_.first[static_cast<std::size_t>(record)]; i != 0;
                 i = chains_.next[static_cast<std::size_t>(i)]) {
                chains_.visited[static_cast<std::size_t>(i)] = 1;
                use(i, view);
            }
            return true;
        });
    for (int i = 1; i <= n_; ++i)
        if (!chains_.visited[static_cast<std::size_t>(i)]) use(i, RecordView(order_[static_cast<std::size_t>(i)], {}, layout_));
}

}  // namespace tembrel
