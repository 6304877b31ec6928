// Available-parameter lists of any shape: the reader never crashes, keeps only entries of the six
// groups, and stops at the first line it cannot read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "database/ParameterList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tembrel;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ParameterListParse parsed = ParseParameterList(bytes);
    if (parsed.ok != parsed.error.empty()) __builtin_trap();
    int group = 0;
    for (const MaskParameter& p : parsed.entries) {
        if (p.Group < group || p.Group >= ParameterListGroups) __builtin_trap();
        if (p.Label.find("#END") != std::string::npos) __builtin_trap();
        group = p.Group;
    }
    return 0;
}
