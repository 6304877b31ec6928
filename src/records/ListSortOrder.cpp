#include "records/ListSortOrder.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "base/TextHelpers.h"
#include "database/RecordTable.h"

namespace tembrel {
namespace {

// The upper-cased text, as CompareNoCase compares it, with its first eight bytes as one number
// so that most comparisons of a sort are one comparison of numbers.
struct SortKey {
    std::uint64_t prefix = 0;
    std::string text;
    int record = 0;
};

SortKey keyOf(const std::string& text, int record) {
    SortKey key{0, UpperCase(text), record};
    for (std::size_t i = 0; i < 8; ++i) {
        const auto byte = i < key.text.size() ? static_cast<unsigned char>(key.text[i]) : 0u;
        key.prefix = key.prefix << 8 | byte;
    }
    return key;
}

bool before(const SortKey& a, const SortKey& b) {
    if (a.prefix != b.prefix) return a.prefix < b.prefix;
    const int order = a.text.compare(b.text);  // bytes compare as unsigned char
    return order != 0 ? order < 0 : a.record < b.record;
}

}  // namespace

void ListSortOrder::Sort(const RecordTable& table, bool byRecordNumber, std::vector<int>& records) {
    if (byRecordNumber) {
        std::sort(records.begin(), records.end());
        return;
    }
    std::vector<SortKey> keys;
    keys.reserve(records.size());
    for (int n : records) keys.push_back(keyOf(table[n].ListText, n));
    std::sort(keys.begin(), keys.end(), before);
    for (std::size_t i = 0; i < keys.size(); ++i) records[i] = keys[i].record;
}

bool ListSortOrder::current(const RecordTable& table, bool byRecordNumber) const {
    if (static_cast<int>(sorted_.size()) != table.Count() || byRecordNumber != byRecordNumber_) return false;
    if (byRecordNumber) return true;
    for (int n = 1; n <= table.Count(); ++n)
        if (table[n].ListText != texts_[static_cast<std::size_t>(n)]) return false;
    return true;
}

const std::vector<int>& ListSortOrder::Sorted(const RecordTable& table, bool byRecordNumber) {
    if (current(table, byRecordNumber)) return sorted_;
    byRecordNumber_ = byRecordNumber;
    sorted_.resize(static_cast<std::size_t>(table.Count()));
    std::iota(sorted_.begin(), sorted_.end(), 1);
    texts_.clear();
    if (!byRecordNumber) {
        texts_.resize(sorted_.size() + 1);
        for (int n = 1; n <= table.Count(); ++n) texts_[static_cast<std::size_t>(n)] = table[n].ListText;
        Sort(table, false, sorted_);
    }
    return sorted_;
}

}  // namespace tembrel
