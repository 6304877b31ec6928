// Spreadsheet settings files of any bytes: reading one never crashes, accepts only a file of
// 8 + 4N bytes with a unit code 0..5, and what it accepts writes back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "records/SheetSettingsFile.h"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<tembrel::SheetSettings> settings = tembrel::ParseSheetSettings(bytes);
    if (!settings) return 0;
    check(size == 8 + 4 * settings->codes.size());
    check(settings->unit >= 0 && settings->unit <= 5);
    check(tembrel::SheetSettingsBytes(*settings) == bytes);
    return 0;
}
