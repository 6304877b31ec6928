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

constexpr std::uint64_t HighBits = 0x8080808080808080ull;

// Eight ASCII bytes upper-cased together: the letters a-z lose the bit 0x20.
std::uint64_t upperAscii(std::uint64_t word) {
    constexpr std::uint64_t Low = 0x7F7F7F7F7F7F7F7Full;
    constexpr std::uint64_t FromA = 0x1F1F1F1F1F1F1F1Full;  // 0x80 - 'a' in every byte
    constexpr std::uint64_t PastZ = 0x0505050505050505ull;  // 0x80 - 'z' - 1 in every byte
    const std::uint64_t seven = word & Low;
    return word ^ (((seven + FromA) & ~(seven + PastZ) & HighBits) >> 2);
}

// Appends text upper-cased as UpperChar does, eight bytes at a time where they are ASCII.
void appendFolded(std::string& out, std::string_view text) {
    const auto& upper = upperBytes();
    const std::size_t at = out.size();
    out.append(text);
    auto* bytes = reinterpret_cast<unsigned char*>(out.data() + at);
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        if (word & HighBits) {
            for (std::size_t k = i; k < i + 8; ++k) bytes[k] = upper[bytes[k]];
            continue;
        }
        word = upperAscii(word);
        std::memcpy(bytes + i, &word, 8);
    }
    for (; i < text.size(); ++i) bytes[i] = upper[bytes[i]];
}

// Whether text upper-cased is folded.
bool foldsTo(std::string_view text, const char* folded) {
    const auto& upper = upperBytes();
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word, want;
        std::memcpy(&word, text.data() + i, 8);
        std::memcpy(&want, folded + i, 8);
        if (word & HighBits) {
            for (std::size_t k = i; k < i + 8; ++k)
                if (upper[static_cast<unsigned char>(text[k])] != static_cast<unsigned char>(folded[k])) return false;
        } else if (upperAscii(word) != want) {
            return false;
        }
    }
    for (; i < text.size(); ++i)
        if (upper[static_cast<unsigned char>(text[i])] != static_cast<unsigned char>(folded[i])) return false;
    return true;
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

// Sorts records by their upper-cased texts, which lie one after another in folded (that of
// records[i] from offsets[i] to offsets[i + 1]), using keys and spare as the sort's room.
void sortByFolded(std::string_view folded, const std::vector<std::uint32_t>& offsets, std::vector<int>& records,
                  std::vector<ListSortKey>& keys, std::vector<ListSortKey>& spare) {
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
    std::string folded;
    std::vector<std::uint32_t> offsets(1, 0);
    for (int n : records) {
        appendFolded(folded, table[n].ListText);
        offsets.push_back(static_cast<std::uint32_t>(folded.size()));
    }
    std::vector<ListSortKey> keys, spare;
    sortByFolded(folded, offsets, records, keys, spare);
}

void ListSortOrder::Forget() {
    sorted_.clear();
    folded_.clear();
    offsets_.clear();
}

bool ListSortOrder::current(const RecordTable& table, bool byRecordNumber) const {
    if (static_cast<int>(sorted_.size()) != table.Count() || byRecordNumber != byRecordNumber_) return false;
    if (byRecordNumber) return true;
    for (int n = 1; n <= table.Count(); ++n) {
        const std::string& text = table[n].ListText;
        const std::uint32_t at = offsets_[static_cast<std::size_t>(n - 1)];
        if (text.size() != offsets_[static_cast<std::size_t>(n)] - at || !foldsTo(text, folded_.data() + at))
            return false;
    }
    return true;
}

const std::vector<int>& ListSortOrder::Sorted(const RecordTable& table, bool byRecordNumber) {
    if (current(table, byRecordNumber)) return sorted_;
    byRecordNumber_ = byRecordNumber;
    sorted_.resize(static_cast<std::size_t>(table.Count()));
    std::iota(sorted_.begin(), sorted_.end(), 1);
    folded_.clear();
    offsets_.assign(1, 0);
    if (!byRecordNumber) {
        std::size_t total = 0;
        for (int n = 1; n <= table.Count(); ++n) total += table[n].ListText.size();
        folded_.reserve(total);
        offsets_.reserve(sorted_.size() + 1);
        for (int n = 1; n <= table.Count(); ++n) {
            appendFolded(folded_, table[n].ListText);
            offsets_.push_back(static_cast<std::uint32_t>(folded_.size()));
        }
        sortByFolded(folded_, offsets_, sorted_, keys_, spare_);
    }
    return sorted_;
}

}  // namespace tembrel
