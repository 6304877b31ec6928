#include "records/ListSortOrder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <numeric>

#include "base/TextHelpers.h"
#include "database/RecordTable.h"

namespace tembrel {
namespace {

// UpperChar of the bytes above the ASCII range, looked up: a sort folds every text.
const std::array<unsigned char, 256>& upperBytes() {
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[static_cast<std::size_t>(b)] = static_cast<unsigned char>(UpperChar(static_cast<char>(b)));
        return t;
    }();
    return table;
}

// Upper-cases the bytes as UpperChar does, eight at a time: in a word of ASCII bytes the letters
// a-z lose the bit 0x20 together; a word holding a byte above ASCII goes through the table.
void foldInPlace(std::string& text) {
    constexpr std::uint64_t High = 0x8080808080808080ull, Low = 0x7F7F7F7F7F7F7F7Full;
    constexpr std::uint64_t FromA = 0x1F1F1F1F1F1F1F1Full;  // 0x80 - 'a' in every byte
    constexpr std::uint64_t PastZ = 0x0505050505050505ull;  // 0x80 - 'z' - 1 in every byte
    const auto& upper = upperBytes();
    auto* bytes = reinterpret_cast<unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        if (word & High) {
            for (std::size_t k = i; k < i + 8; ++k) bytes[k] = upper[bytes[k]];
            continue;
        }
        const std::uint64_t seven = word & Low;
        const std::uint64_t letters = (seven + FromA) & ~(seven + PastZ) & High;
        word ^= letters >> 2;
        std::memcpy(bytes + i, &word, 8);
    }
    for (; i < n; ++i) bytes[i] = upper[bytes[i]];
}

// Eight bytes from bytes as one big-endian number; the bytes past `available` count as 0.
std::uint64_t bigEndian(const unsigned char* bytes, std::size_t available) {
    std::uint64_t value = 0;
    if (available >= 8) {
        std::memcpy(&value, bytes, 8);
        return __builtin_bswap64(value);
    }
    for (std::size_t i = 0; i < 8; ++i) value = value << 8 | (i < available ? bytes[i] : 0u);
    return value;
}

constexpr std::uint32_t PrefixBytes = 24;
constexpr std::ptrdiff_t SmallRun = 48;  // runs this short are sorted by comparing

int prefixByte(const ListSortKey& key, std::uint32_t depth) {
    return static_cast<int>(key.prefix[depth / 8] >> (56 - 8 * (depth % 8)) & 0xFF);
}

// The order of two keys: their prefixes, then the rest of their texts, then their lengths, then
// their record numbers.
struct KeyOrder {
    const unsigned char* bytes;
    bool operator()(const ListSortKey& a, const ListSortKey& b) const {
        for (int w = 0; w < 3; ++w)
            if (a.prefix[w] != b.prefix[w]) return a.prefix[w] < b.prefix[w];
        const std::uint32_t common = std::min(a.length, b.length);
        const int order = common > PrefixBytes ? std::memcmp(bytes + a.offset + PrefixBytes, bytes + b.offset + PrefixBytes,
                                                             common - PrefixBytes)
                                               : 0;
        if (order != 0) return order < 0;
        return a.length != b.length ? a.length < b.length : a.record < b.record;
    }
};

// The first byte of the prefix at or after depth in which the keys differ (PrefixBytes when they
// share the whole prefix).
std::uint32_t firstDifference(const ListSortKey* first, const ListSortKey* last, std::uint32_t depth) {
    std::uint64_t differs[3] = {0, 0, 0};
    for (const ListSortKey* k = first + 1; k != last; ++k)
        for (int w = 0; w < 3; ++w) differs[w] |= k->prefix[w] ^ first->prefix[w];
    for (std::uint32_t w = depth / 8; w < 3; ++w) {
        // Bytes before depth are shared already; only the ones from depth on count.
        const std::uint64_t own = w == depth / 8 ? differs[w] & (~0ull >> (8 * (depth % 8))) : differs[w];
        if (own != 0) return 8 * w + static_cast<std::uint32_t>(__builtin_clzll(own)) / 8;
    }
    return PrefixBytes;
}

// Sorts the keys by distributing them on the first byte of their prefixes in which they differ,
// then each group on its next such byte, and each short group by comparing. The lines of a list
// share long beginnings (blanks, a site's name), over which comparing would go again and again.
void distribute(ListSortKey* first, ListSortKey* last, std::uint32_t depth, ListSortKey* spare, const KeyOrder& order) {
    if (last - first > SmallRun) depth = firstDifference(first, last, depth);
    if (last - first <= SmallRun || depth >= PrefixBytes) {
        std::sort(first, last, order);
        return;
    }
    std::ptrdiff_t count[256] = {};
    for (ListSortKey* k = first; k != last; ++k) ++count[prefixByte(*k, depth)];
    std::ptrdiff_t start[256], next[256];
    std::ptrdiff_t at = 0;
    for (int b = 0; b < 256; ++b) {
        start[b] = next[b] = at;
        at += count[b];
    }
    for (ListSortKey* k = first; k != last; ++k) spare[next[prefixByte(*k, depth)]++] = *k;
    std::copy(spare, spare + (last - first), first);
    for (int b = 0; b < 256; ++b)
        if (count[b] > 1) distribute(first + start[b], first + start[b] + count[b], depth + 1, spare, order);
}

// Sorts records by their texts, which lie one after another in texts (that of records[i] from
// offsets[i] to offsets[i + 1]), into the buffers given.
void sortByText(std::string_view texts, const std::vector<std::uint32_t>& offsets, std::vector<int>& records,
                std::string& folded, std::vector<ListSortKey>& keys, std::vector<ListSortKey>& spare) {
    folded.assign(texts);
    foldInPlace(folded);
    const auto* bytes = reinterpret_cast<const unsigned char*>(folded.data());
    keys.resize(records.size());
    spare.resize(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        ListSortKey& key = keys[i];
        key.offset = offsets[i];
        key.length = offsets[i + 1] - offsets[i];
        key.record = records[i];
        for (std::uint32_t w = 0; w < 3; ++w)
            key.prefix[w] = bigEndian(bytes + key.offset + 8 * w, key.length > 8 * w ? key.length - 8 * w : 0);
    }
    distribute(keys.data(), keys.data() + keys.size(), 0, spare.data(), KeyOrder{bytes});
    for (std::size_t i = 0; i < keys.size(); ++i) records[i] = keys[i].record;
}

}  // namespace

void ListSortOrder::Sort(const RecordTable& table, bool byRecordNumber, std::vector<int>& records) {
    if (byRecordNumber) {
        std::sort(records.begin(), records.end());
        return;
    }
    std::string texts, folded;
    std::vector<std::uint32_t> offsets(1, 0);
    for (int n : records) {
        texts += table[n].ListText;
        offsets.push_back(static_cast<std::uint32_t>(texts.size()));
    }
    std::vector<ListSortKey> keys, spare;
    sortByText(texts, offsets, records, folded, keys, spare);
}

void ListSortOrder::Forget() {
    sorted_.clear();
    texts_.clear();
    offsets_.clear();
}

bool ListSortOrder::current(const RecordTable& table, bool byRecordNumber) const {
    if (static_cast<int>(sorted_.size()) != table.Count() || byRecordNumber != byRecordNumber_) return false;
    if (byRecordNumber) return true;
    for (int n = 1; n <= table.Count(); ++n) {
        const std::string& text = table[n].ListText;
        const std::uint32_t at = offsets_[static_cast<std::size_t>(n - 1)];
        if (text.size() != offsets_[static_cast<std::size_t>(n)] - at ||
            std::memcmp(text.data(), texts_.data() + at, text.size()) != 0)
            return false;
    }
    return true;
}

const std::vector<int>& ListSortOrder::Sorted(const RecordTable& table, bool byRecordNumber) {
    if (current(table, byRecordNumber)) return sorted_;
    byRecordNumber_ = byRecordNumber;
    sorted_.resize(static_cast<std::size_t>(table.Count()));
    std::iota(sorted_.begin(), sorted_.end(), 1);
    texts_.clear();
    offsets_.assign(1, 0);
    if (!byRecordNumber) {
        std::size_t total = 0;
        for (int n = 1; n <= table.Count(); ++n) total += table[n].ListText.size();
        texts_.reserve(total);
        offsets_.reserve(sorted_.size() + 1);
        for (int n = 1; n <= table.Count(); ++n) {
            texts_ += table[n].ListText;
            offsets_.push_back(static_cast<std::uint32_t>(texts_.size()));
        }
        sortByText(texts_, offsets_, sorted_, folded_, keys_, spare_);
    }
    return sorted_;
}

}  // namespace tembrel
