// Old-format database bytes of any shape (the first byte gives the number of value slots per
// record): the conversion never crashes, turns every whole old record into exactly one current
// record with the value slots unchanged, and leaves the rest out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "database/OldFormatRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tembrel;
    if (size == 0) return 0;
    const int slots = data[0] % 32;
    std::string_view old(reinterpret_cast<const char*>(data) + 1, size - 1);
    DateReplacementList replacements;
    int asked = 0;
    auto ask = [&asked](const std::string&, const std::string&) {
        // Every other question gets a text that is no date first, which must be asked again.
        return DateCorrectionAnswer{date_correction::ReplaceAll, asked++ % 2 == 0 ? "no date" : ""};
    };
    std::string out;
    if (!ConvertOldRecords(old, slots, replacements, ask, out)) __builtin_trap();
    const std::size_t oldLength = OldHeaderLength + static_cast<std::size_t>(slots) * SlotLength;
    const std::size_t newLength = HeaderLength + static_cast<std::size_t>(slots) * SlotLength;
    const std::size_t records = old.size() / oldLength;
    if (out.size() != records * newLength) __builtin_trap();
    for (std::size_t r = 0; r < records; ++r) {
        std::string_view oldSlots = old.substr(r * oldLength + OldHeaderLength, oldLength - OldHeaderLength);
        std::string_view newSlots =
            std::string_view(out).substr(r * newLength + HeaderLength, newLength - HeaderLength);
        if (oldSlots != newSlots) __builtin_trap();
        SampleHeader header = DecodeHeader(out.data() + r * newLength);
        if (header.TIME != MissingDate) __builtin_trap();
    }
    return 0;
}
