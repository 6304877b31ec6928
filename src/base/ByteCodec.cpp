/*
 * Decodes and encodes records of little-endian scalars and single-byte texts. The reader's typed
 * calls go through take, which checks the bounds, moves the position and keeps the failed state;
 * the writer appends to one string it owns. The free Get functions leave the bounds to the caller,
 * while the Put ones lengthen the string as needed.
 */
#include "base/ByteCodec.h"

#include <bit>
#include <cstring>

namespace tembrel {
namespace {

// Values are copied byte for byte with no swapping, so on a big-endian machine the build must stop
// here rather than read the bytes 01 00 as 256.
static_assert(std::endian::native == std::endian::little, "the file formats are little-endian");

template <typename T>
T load(const char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename T>
void store(std::string& out, T v) {
    char buf[sizeof v];
    std::memcpy(buf, &v, sizeof v);
    out.append(buf, sizeof v);
}

template <typename T>
void storeAt(std::string& bytes, size_t offset, T v) {
    // A write past the end first fills the gap with NULs: two bytes at offset 6 of a 4-byte string
    // make it 8 long.
    if (offset + sizeof v > bytes.size()) bytes.resize(offset + sizeof v, '\0');
    std::memcpy(bytes.data() + offset, &v, sizeof v);
}

bool isBlank(char c) { return c == ' '; }

}  // namespace

const char* ByteReader::take(size_t n) {
    // Seek can set a position past the end, which is tested first because the subtraction would
    // wrap. Comparing n with what is left avoids an overflow in pos_ + n. A failure leaves pos_
    // where it was, and a later Seek does not clear the failed state.
    if (!ok_ || pos_ > bytes_.size() || bytes_.size() - pos_ < n) {
        ok_ = false;
        return nullptr;
    }
    const char* p = bytes_.data() + pos_;
    pos_ += n;
    return p;
}

std::int16_t ByteReader::Integer() {
    const char* p = take(2);
    return p ? load<std::int16_t>(p) : 0;
}

std::int32_t ByteReader::Long() {
    const char* p = take(4);
    return p ? load<std::int32_t>(p) : 0;
}

float ByteReader::Single() {
    const char* p = take(4);
    return p ? load<float>(p) : 0.0f;
}

double ByteReader::Double() {
    const char* p = take(8);
    return p ? load<double>(p) : 0.0;
}

std::uint8_t ByteReader::Byte() {
    const char* p = take(1);
    return p ? static_cast<std::uint8_t>(*p) : 0;
}

std::string ByteReader::Fixed(size_t n) {
    const char* p = take(n);
    return p ? std::string(p, n) : std::string();
}

std::string ByteReader::Counted() {
    std::int16_t n = Integer();
    if (n < 0) {
        ok_ = false;
        return {};
    }
    return Fixed(static_cast<size_t>(n));
}

void ByteReader::Skip(size_t n) { take(n); }

void ByteWriter::Integer(std::int16_t v) { store(bytes_, v); }
void ByteWriter::Long(std::int32_t v) { store(bytes_, v); }
void ByteWriter::Single(float v) { store(bytes_, v); }
void ByteWriter::Double(double v) { store(bytes_, v); }
void ByteWriter::Byte(std::uint8_t v) { bytes_.push_back(static_cast<char>(v)); }

void ByteWriter::Fixed(std::string_view text, size_t n) { Padded(text, n, ' '); }

void ByteWriter::Padded(std::string_view text, size_t n, char pad) {
    std::string_view cut = text.substr(0, n);
    bytes_.append(cut);
    // cut is never longer than n, so the difference cannot wrap: "abc" in 5 bytes gets two pads,
    // "abcdef" gets none.
    bytes_.append(n - cut.size(), pad);
}

void ByteWriter::Counted(std::string_view text) {
    // 32767 is the largest count an Integer holds; a longer text would get a count that no longer
    // matches it, such as -32768 for 32768 bytes, which ByteReader::Counted rejects.
    std::string_view cut = text.substr(0, 32767);
    Integer(static_cast<std::int16_t>(cut.size()));
    bytes_.append(cut);
}

std::int16_t GetInteger(std::string_view bytes, size_t offset) { return load<std::int16_t>(bytes.data() + offset); }
std::int32_t GetLong(std::string_view bytes, size_t offset) { return load<std::int32_t>(bytes.data() + offset); }
float GetSingle(std::string_view bytes, size_t offset) { return load<float>(bytes.data() + offset); }
double GetDouble(std::string_view bytes, size_t offset) { return load<double>(bytes.data() + offset); }
void PutInteger(std::string& bytes, size_t offset, std::int16_t v) { storeAt(bytes, offset, v); }
void PutSingle(std::string& bytes, size_t offset, float v) { storeAt(bytes, offset, v); }
void PutDouble(std::string& bytes, size_t offset, double v) { storeAt(bytes, offset, v); }

void PutFixed(std::string& bytes, size_t offset, std::string_view text, size_t n) {
    if (offset + n > bytes.size()) bytes.resize(offset + n, '\0');
    std::string_view cut = text.substr(0, n);
    // An empty text may have no storage at all, which memcpy must not be given.
    if (!cut.empty()) std::memcpy(bytes.data() + offset, cut.data(), cut.size());
    // The whole rest of the field is blanked, so nothing of a longer earlier text stays behind.
    std::memset(bytes.data() + offset + cut.size(), ' ', n - cut.size());
}

std::string CutAtNul(std::string_view text) { return std::string(text.substr(0, text.find('\0'))); }

std::string TrimBlanks(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    return std::string(text.substr(b, e - b));
}

std::string TrimRightBlanks(std::string_view text) {
    size_t e = text.size();
    while (e > 0 && isBlank(text[e - 1])) --e;
    return std::string(text.substr(0, e));
}

}  // namespace tembrel
