#include "records/ListedRecords.h"

#include <algorithm>
#include <utility>

#include "database/DatabaseFile.h"

namespace tembrel {
namespace {

// The chains' memory, kept between computations: a redraw of every graph after a list change
// then faults in no fresh pages. A computation started inside another gets chains of its own.
ListedRecords::Chains& keptChains() {
    static ListedRecords::Chains chains;
    return chains;
}

}  // namespace

ListedRecords::ListedRecords(const std::vector<int>& order, int n)
    : order_(order),
      n_(std::clamp(n, 0, static_cast<int>(order.size()) - 1)),
      layout_(RecordLayout::OfOpenDatabase()),
      chains_(std::exchange(keptChains(), {})) {
    const int count = static_cast<int>(std::clamp<std::int64_t>(RecordCount(), 0, 1 << 20));
    low_ = count + 1;
    high_ = 0;
    for (int i = 1; i <= n_; ++i) {
        const int record = order_[static_cast<std::size_t>(i)];
        if (i > 1 && record < order_[static_cast<std::size_t>(i - 1)]) ascending_ = false;
        if (record < 1 || record > count) continue;
        low_ = std::min(low_, record);
        high_ = std::max(high_, record);
    }
    if (ascending_) return;
    chains_.first.assign(static_cast<std::size_t>(std::max(high_, 0)) + 1, 0);
    chains_.next.assign(static_cast<std::size_t>(n_) + 1, 0);
    chains_.visited.assign(static_cast<std::size_t>(n_) + 1, 0);
    // From the last position back, so that each record's chain runs in list order.
    for (int i = n_; i >= 1; --i) {
        const int record = order_[static_cast<std::size_t>(i)];
        if (record < low_ || record > high_) continue;
        chains_.next[static_cast<std::size_t>(i)] = chains_.first[static_cast<std::size_t>(record)];
        chains_.first[static_cast<std::size_t>(record)] = i;
    }
}

ListedRecords::~ListedRecords() { keptChains() = std::move(chains_); }

}  // namespace tembrel
