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

// Eight bytes upper-cased as UpperChar does, from bytes to out.
void foldWord(const unsigned char* bytes, unsigned char* out) {
    std::uint64_t word;
    std::memcpy(&word, bytes, 8);
    if (word & HighBits) {
        const auto& upper = upperBytes();
        for (std::size_t k = 0; k < 8; ++k) out[k] = upper[bytes[k]];
        return;
    }
    word = upperAscii(word);
    std::memcpy(out, &word, 8);
}

// Writes text upper-cased as UpperChar does to out, eight bytes at a time; the last few bytes of
// a text of eight or more go with the ones before them, which are folded again to the same.
void foldInto(std::string_view text, unsigned char* out) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) foldWord(bytes + i, out + i);
    if (i == n) return;
    if (n >= 8) {
        foldWord(bytes + n - 8, out + n - 8);
        return;
    }
    const auto& upper = upperBytes();
    for (; i < n; ++i) out[i] = upper[bytes[i]];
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
// their record numbers. Text i lies in bytes from offsets[i] to offsets[i + 1].
struct KeyOrder {
    const unsigned char* bytes;
    const std::uint32_t* offsets;
    bool operator()(const ListSortKey& a, const ListSortKey& b) const {
        for (int w = 0; w < 3; ++w)
            if (a.prefix[w] != b.prefix[w]) return a.prefix[w] < b.prefix[w];
        const std::uint32_t aLength = offsets[a.text + 1] - offsets[a.text];
        const std::uint32_t bLength = offsets[b.text + 1] - offsets[b.text];
        const std::uint32_t common = std::min(aLength, bLength);
        const int order = common > PrefixBytes
                              ? std::memcmp(bytes + offsets[a.text] + PrefixBytes,
                                            bytes + offsets[b.text] + PrefixBytes, common - PrefixBytes)
                              : 0;
        if (order != 0) return order < 0;
        return aLength != bLength ? aLength < bLength : a.record < b.record;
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

// The eight bytes of a key's prefix from depth on, as one number (bytes past the prefix count as 0).
std::uint64_t windowAt(const ListSortKey& key, std::uint32_t depth) {
    const std::uint32_t w = depth / 8, shift = depth % 8 * 8;
    const std::uint64_t next = shift != 0 && w + 1 < 3 ? key.prefix[w + 1] >> (64 - shift) : 0;
    return key.prefix[w] << shift | next;
}

// Sorts a short run of keys that share their first depth bytes, into to (run itself or the same
// place in the other buffer). What is sorted is one number a key: its next seven bytes and its
// place in the run (a run is shorter than 256). Most runs are then in order; only keys equal in
// those bytes are compared whole.
void sortShortRun(ListSortKey* run, std::ptrdiff_t n, std::uint32_t depth, ListSortKey* to, const KeyOrder& order) {
    static_assert(SmallRun < 256, "a key's place in its run must fit in a byte");
    constexpr std::uint64_t Place = 0xFF;
    std::uint64_t packed[SmallRun];
    for (std::ptrdiff_t i = 0; i < n; ++i)
        packed[i] = (windowAt(run[i], depth) & ~Place) | static_cast<std::uint64_t>(i);
    std::sort(packed, packed + n);
    for (std::ptrdiff_t i = 0; i < n;) {
        std::ptrdiff_t tied = i + 1;
        while (tied < n && (packed[tied] | Place) == (packed[i] | Place)) ++tied;
        if (tied - i > 1)
            std::sort(packed + i, packed + tied,
                      [&](std::uint64_t a, std::uint64_t b) { return order(run[a & Place], run[b & Place]); });
        i = tied;
    }
    if (to != run) {
        for (std::ptrdiff_t i = 0; i < n; ++i) to[i] = run[packed[i] & Place];
        return;
    }
    ListSortKey sorted[SmallRun];
    for (std::ptrdiff_t i = 0; i < n; ++i) sorted[i] = run[packed[i] & Place];
    std::copy(sorted, sorted + n, to);
}

// Sorts the n keys at run by distributing them on the first byte of their prefixes in which they
// differ, then each group on its next such byte, and each short group by comparing. The lines of a
// list share long beginnings (blanks, a site's name), over which comparing would go again and
// again. The keys go back and forth between the two buffers, one pass a level: other is the same
// place in the other buffer, and the sorted keys must end in the buffer the sort began in, which
// is run's when runIsHome.
void distribute(ListSortKey* run, ListSortKey* other, std::ptrdiff_t n, std::uint32_t depth, bool runIsHome,
                const KeyOrder& order) {
    if (n < 2) {
        if (n == 1 && !runIsHome) *other = *run;
        return;
    }
    depth = firstDifference(run, run + n, depth);
    if (depth >= PrefixBytes) {
        std::sort(run, run + n, order);
        if (!runIsHome) std::copy(run, run + n, other);
        return;
    }
    if (n <= SmallRun) {
        sortShortRun(run, n, depth, runIsHome ? run : other, order);
        return;
    }
    std::ptrdiff_t count[256] = {};
    for (const ListSortKey* k = run; k != run + n; ++k) ++count[prefixByte(*k, depth)];
    std::ptrdiff_t start[256], next[256];
    std::ptrdiff_t at = 0;
    for (int b = 0; b < 256; ++b) {
        start[b] = next[b] = at;
        at += count[b];
    }
    for (const ListSortKey* k = run; k != run + n; ++k) other[next[prefixByte(*k, depth)]++] = *k;
    for (int b = 0; b < 256; ++b) {
        if (count[b] > 1) distribute(other + start[b], run + start[b], count[b], depth + 1, !runIsHome, order);
        else if (count[b] == 1 && runIsHome) run[start[b]] = other[start[b]];
    }
}

// Text i upper-cased into folded at `at`, with its key for record.
void foldText(std::string_view text, std::size_t i, int record, unsigned char* at, ListSortKey& key) {
    const auto length = static_cast<std::uint32_t>(text.size());
    foldInto(text, at);
    key.text = static_cast<std::uint32_t>(i);
    key.record = record;
    for (std::uint32_t w = 0; w < 3; ++w) key.prefix[w] = bigEndian(at + 8 * w, length > 8 * w ? length - 8 * w : 0);
}

// The texts of records, upper-cased one after another into folded (that of records[i] from
// offsets[i] to offsets[i + 1]), and the key of each, made while its text is at hand.
void foldTexts(const RecordTable& table, const std::vector<int>& records, std::string& folded,
               std::vector<std::uint32_t>& offsets, std::vector<ListSortKey>& keys) {
    std::size_t total = 0;
    for (int n : records) total += table[n].ListText().size();
    if (folded.size() < total) folded.resize(total);  // never smaller: what lies past total is not read
    offsets.resize(records.size() + 1);
    keys.resize(records.size());
    auto* bytes = reinterpret_cast<unsigned char*>(folded.data());
    offsets[0] = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string& text = table[records[i]].ListText();
        foldText(text, i, records[i], bytes + offsets[i], keys[i]);
        offsets[i + 1] = offsets[i] + static_cast<std::uint32_t>(text.size());
    }
}

// Sorts the keys of the texts in folded and writes their records in order to records, using spare
// as the sort's room.
void sortKeys(std::string_view folded, const std::vector<std::uint32_t>& offsets, std::vector<ListSortKey>& keys,
              std::vector<ListSortKey>& spare, std::vector<int>& records) {
    spare.resize(keys.size());
    distribute(keys.data(), spare.data(), static_cast<std::ptrdiff_t>(keys.size()), 0, true,
               KeyOrder{reinterpret_cast<const unsigned char*>(folded.data()), offsets.data()});
    for (std::size_t i = 0; i < keys.size(); ++i) records[i] = keys[i].record;
}

}  // namespace

void ListSortOrder::Sort(const RecordTable& table, bool byRecordNumber, std::vector<int>& records) {
    if (byRecordNumber) {
        std::sort(records.begin(), records.end());
        return;
    }
    std::string folded;
    std::vector<std::uint32_t> offsets;
    std::vector<ListSortKey> keys, spare;
    foldTexts(table, records, folded, offsets, keys);
    sortKeys(folded, offsets, keys, spare, records);
}

void ListSortOrder::Forget() {
    sorted_.clear();
    linesMadeFrom_ = 0;
}

void ListSortOrder::BeginLines(int count) {
    linesMadeFrom_ = 0;
    linesAdded_ = 0;
    offsets_.resize(static_cast<std::size_t>(count) + 1);
    keys_.resize(static_cast<std::size_t>(count));
    offsets_[0] = 0;
}

void ListSortOrder::AddLine(int record, std::string_view text) {
    const std::size_t i = linesAdded_;
    if (i >= keys_.size() || record != static_cast<int>(i) + 1) {
        linesAdded_ = keys_.size() + 1;  // out of order: the sort folds the lines itself
        return;
    }
    const std::size_t end = offsets_[i] + text.size();
    // Never shrunk: what lies past the last text is not read. The lines of one list are about
    // equally long (a record number past 9999 adds a digit), so the room is made once for all of
    // them as the lines so far tell, with a sixteenth more: growing it step by step would touch
    // fresh pages again at every step.
    if (folded_.size() < end) folded_.resize(std::max(end, end / (i + 1) * keys_.size() / 16 * 17 + 64));
    foldText(text, i, record, reinterpret_cast<unsigned char*>(folded_.data()) + offsets_[i], keys_[i]);
    offsets_[i + 1] = static_cast<std::uint32_t>(end);
    linesAdded_ = i + 1;
}

void ListSortOrder::LinesDone() {
    if (linesAdded_ == keys_.size()) linesMadeFrom_ = RecordTable::ListTextChanges();
}

bool ListSortOrder::current(const RecordTable& table, bool byRecordNumber) const {
    if (static_cast<int>(sorted_.size()) != table.Count() || byRecordNumber != byRecordNumber_) return false;
    return byRecordNumber || madeFrom_ == RecordTable::ListTextChanges();
}

const std::vector<int>& ListSortOrder::Sorted(const RecordTable& table, bool byRecordNumber) {
    if (current(table, byRecordNumber)) return sorted_;
    byRecordNumber_ = byRecordNumber;
    madeFrom_ = RecordTable::ListTextChanges();
    sorted_.resize(static_cast<std::size_t>(table.Count()));
    std::iota(sorted_.begin(), sorted_.end(), 1);
    if (!byRecordNumber) {
        const bool linesFolded = linesMadeFrom_ == madeFrom_ && keys_.size() == sorted_.size();
        linesMadeFrom_ = 0;  // the sort reorders the keys
        if (!linesFolded) foldTexts(table, sorted_, folded_, offsets_, keys_);
        sortKeys(folded_, offsets_, keys_, spare_, sorted_);
    }
    return sorted_;
}

}  // namespace tembrel
