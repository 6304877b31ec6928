// Number patterns and date texts come from files (template display formats, old date fields,
// imported columns): neither the formatter nor the date reader may crash on any of them.
// Input: eight bytes of a Double (when there are eight), then the text.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "base/DateText.h"
#include "base/NumberFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    double value = 1234.5678;
    if (size >= sizeof value) {
        std::memcpy(&value, data, sizeof value);
        data += sizeof value;
        size -= sizeof value;
    }
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    tembrel::FormatNumber(value, text);
    tembrel::FormatSingle(static_cast<float>(value), text);
    tembrel::ValidFormat(text);
    std::string date(text);
    tembrel::IsValidDate(date);
    if (auto day = tembrel::ReadDateTime(text)) tembrel::GeneralDateText(*day);
    tembrel::GeneralDateText(value);
    tembrel::FormDate(5, text);
    tembrel::FormDate(7, text);
    return 0;
}
