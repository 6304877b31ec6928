// Settings files of any shape: the reader never crashes, and whatever it accepts is written and
// read back to the same file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "workspace/SettingsFileFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tembrel;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (int records : {0, 3, 32767}) {
        SettingsFileReading reading = DecodeSettingsFile(bytes, records);
        if (!reading.ok()) continue;
        const std::string written = EncodeSettingsFile(reading.Contents);
        SettingsFileReading again = DecodeSettingsFile(written, records);
        if (!again.ok() || again.SkippedPairs != 0) __builtin_trap();
        if (EncodeSettingsFile(again.Contents) != written) __builtin_trap();
    }
    return 0;
}
