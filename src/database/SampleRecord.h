#pragma once
// The bytes of one sample record: a 270-byte sample header followed by one 5-byte value slot per
// stored parameter. There is no file header; the record length follows from the template.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateText.h"

namespace tembrel {

inline constexpr int HeaderLength = 270;
inline constexpr int SlotLength = 5;

// Sentinels of the stored values.
inline constexpr float MissingValue = -999.0f;     // a value slot without a value
inline constexpr float OutsideValue = -999999.0f;  // no slot at all (record or code out of range)
inline constexpr std::int16_t DeletedStatus = -999;

// Whether the program writes this status: -999 deleted, -1 or 1 representative, 2 restored, 0.
bool IsKnownStatus(std::int16_t status);
// What record n says about itself that does not fit: a DBINDEX other than n, or a status the
// program never writes. "" when both fit. A file read with a template that does not belong to it
// shows this at once, as other bytes then stand where these two Integers are read.
std::string SelfDescriptionProblem(long long n, std::int16_t status, std::int16_t index);

// A fixed-width single-byte text field: padded with blanks, cut when longer, kept with its
// padding when read (callers trim). Never allocates, so a header copies as plain bytes.
template <std::size_t N>
struct FixedField {
    std::array<char, N> bytes;

    FixedField() { bytes.fill(' '); }
    FixedField(std::string_view text) { assign(text); }  // NOLINT: assigned like the text it holds
    FixedField& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    void assign(std::string_view text) {
        std::size_t n = text.size() < N ? text.size() : N;
        std::memcpy(bytes.data(), text.data(), n);
        std::memset(bytes.data() + n, ' ', N - n);
    }
    static constexpr std::size_t size() { return N; }
    std::string_view view() const { return {bytes.data(), N}; }
    std::string str() const { return std::string(view()); }
    bool operator==(const FixedField&) const = default;
};

// Field names as the program has always called them.
struct SampleHeader {
    FixedField<30> SITE;
    FixedField<30> Location;
    double DATE = MissingDate;  // day number, day 0 = 30 December 1899
    double TIME = MissingDate;  // a time of day is its fraction of a day
    FixedField<20> GEOLOGY;
    FixedField<20> LITHOLOGY;
    FixedField<40> REFERENCE;
    FixedField<20> PROJECT;
    FixedField<20> SAMPLEID;
    FixedField<20> WTYPE;
    FixedField<50> COMMENT;
    std::int16_t Status = 0;  // -999 deleted, +-1 representative, 2 restored, 0 normal
    std::int16_t DBINDEX = 0;
    bool operator==(const SampleHeader&) const = default;
};

// Byte offsets of the header fields inside a record.
namespace header_offset {
inline constexpr int SITE = 0, Location = 30, DATE = 60, TIME = 68, GEOLOGY = 76, LITHOLOGY = 96, REFERENCE = 116,
                     PROJECT = 156, SAMPLEID = 176, WTYPE = 196, COMMENT = 216, Status = 266, DBINDEX = 268;
}

struct ValueSlot {
    std::uint8_t Qualifier = 0;  // 0 plain, 1 below ("<"), 2 above (">")
    float Value = MissingValue;  // in the storage unit
    bool operator==(const ValueSlot&) const = default;
};

// The value a slot reads as: -999 when it holds none (or no finite number), and when it is
// qualified ("<", ">") while qualified values do not count as their number.
inline float SlotValue(const ValueSlot& slot, bool useApproximate) {
    if (!std::isfinite(slot.Value)) return MissingValue;
    if (slot.Qualifier != 0 && !useApproximate) return MissingValue;
    return slot.Value;
}

using HeaderBytes = std::array<char, HeaderLength>;
using SlotBytes = std::array<char, SlotLength>;

HeaderBytes EncodeHeader(const SampleHeader& header);
SampleHeader DecodeHeader(const char* bytes);  // HeaderLength bytes
// Inline: the import and the grids write millions of slots.
inline SlotBytes EncodeSlot(const ValueSlot& slot) {
    SlotBytes bytes;
    bytes[0] = static_cast<char>(slot.Qualifier);
    std::memcpy(bytes.data() + 1, &slot.Value, sizeof slot.Value);  // little-endian, as the file
    return bytes;
}
ValueSlot DecodeSlot(const char* bytes);  // SlotLength bytes

// A whole record: the header followed by slotCount fresh slots (qualifier 0, value -999).
std::string EncodeFreshRecord(const SampleHeader& header, int slotCount);
// Appends a whole record to bytes: the header, then the slots in code order.
void AppendRecord(std::string& bytes, const SampleHeader& header, const std::vector<ValueSlot>& slots);

}  // namespace tembrel
