// Any bytes as a drawing: the conversion must answer 0 or 1 without crashing, hanging or reading
// past a buffer, and what it answers must hold: a converted drawing leaves a map file that reads
// back record by record to its end, a failed one leaves no map file.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "DxfToBin.h"
#include "MapFileFormat.h"
#include "TempFolder.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const tembrel::testing::TempFolder scratch;
    const fs::path drawing = scratch.path() / "drawing.dxf";
    const fs::path map = scratch.path() / "drawing.map";
    std::error_code ec;
    // Files of the input before would be up to date within the same second.
    fs::remove(map, ec);
    fs::remove(scratch.path() / "drawing.ext", ec);
    {
        std::ofstream out(drawing, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    const std::int32_t result = dxf_2_bin(drawing.c_str());
    if (result == 0) {
        if (fs::exists(map)) std::abort();
        return 0;
    }
    if (result != 1) std::abort();
    const std::string bytes = tembrel::testing::ReadFileBytes(map);  // throws when there is none
    std::size_t offset = 0;
    kestrin::MapRecord record;
    kestrin::MapReadStatus status;
    while ((status = kestrin::ReadMapRecord(bytes, offset, record)) == kestrin::MapReadStatus::Record) {
    }
    if (status != kestrin::MapReadStatus::End) std::abort();
    return 0;
}
