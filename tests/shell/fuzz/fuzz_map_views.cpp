// Stored map views of any shape: the reader never crashes, never believes a count the file does
// not hold, and keeps entry 0 empty.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shell/MapViews.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tembrel;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    MapViewsParse parsed = ParseMapViews(bytes);
    if (parsed.views.empty() || !(parsed.views[0] == MapView{})) __builtin_trap();
    if (parsed.views.size() > size / 2 + 1) __builtin_trap();
    return 0;
}
