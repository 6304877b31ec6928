// Map and extents files of any bytes: the base map draws what it can read onto a graph, the
// extents reader gives a box or none, and neither crashes, hangs or draws beyond the device.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "diagrams/BaseMap.h"
#include "diagrams/DxfConverter.h"
#include "graph/DrawingContext.h"
#include "graph/GraphTables.h"

namespace {

namespace fs = std::filesystem;

// A folder of this process with an old drawing, so its map files count as up to date.
const fs::path& Folder() {
    static const fs::path folder = [] {
        fs::path f = fs::temp_directory_path() / ("fuzz-base-map-" + std::to_string(::getpid()));
        fs::create_directories(f);
        std::ofstream(f / "map.dxf") << "0\nEOF\n";
        fs::last_write_time(f / "map.dxf", fs::last_write_time(f / "map.dxf") - std::chrono::hours(1));
        return f;
    }();
    return folder;
}

void Write(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tembrel;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Removed at exit; registered after the folder's name, so it runs before that is destroyed.
    static const bool removedAtExit = [] {
        Folder();
        return std::atexit([] {
            std::error_code ec;
            fs::remove_all(Folder(), ec);
        }) == 0;
    }();
    (void)removedAtExit;
    Write(Folder() / "map.map", bytes);
    Write(Folder() / "map.ext", bytes);
    ResetBaseMaps();
    graphTables().ResizeSlots(1, 4);
    Drawing().pictures.Open(1).Clear();
    for (GraphAxis* a : {&graphTables().XAxes[1], &graphTables().YAxes[1]}) {
        a->Origin = a->Bottom = 1000;
        a->Length = 3000;
        a->Start = 0;
        a->Scale = 0.01f;
    }
    Drawing().YShift = 5000;
    DrawMap("SCREEN", 1, (Folder() / "map.dxf").string());
    float box[4] = {0, 0, 0, 0};
    if (GetExtension((Folder() / "map.ext").string(), box[0], box[1], box[2], box[3]) && !(box[0] < box[1])) __builtin_trap();
    return 0;
}
