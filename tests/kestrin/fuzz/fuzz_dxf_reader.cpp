// Any bytes as a drawing: the conversion must answer 0 or 1 without crashing, hanging or reading
// past a buffer, and what it answers must hold: a converted drawing leaves a map file that reads
// back record by record to its end, a failed one leaves no map file.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "DxfToBin.h"
#include "MapFileFormat.h"

namespace {

namespace fs = std::filesystem;

class Scratch {
public:
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "kestrin-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        folder_ = pattern;
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    fs::path file(const char* name) const { return folder_ / name; }

private:
    fs::path folder_;
};

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Scratch scratch;
    const fs::path drawing = scratch.file("drawing.dxf");
    const fs::path map = scratch.file("drawing.map");
    std::error_code ec;
    // Files of the input before would be up to date within the same second.
    fs::remove(map, ec);
    fs::remove(scratch.file("drawing.ext"), ec);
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
    const std::string bytes = Read(map);
    std::size_t offset = 0;
    kestrin::MapRecord record;
    kestrin::MapReadStatus status;
    while ((status = kestrin::ReadMapRecord(bytes, offset, record)) == kestrin::MapReadStatus::Record) {
    }
    if (status != kestrin::MapReadStatus::End) std::abort();
    return 0;
}
