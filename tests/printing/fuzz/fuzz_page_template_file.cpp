// Page template files of any shape: the reader never crashes or hangs, and whatever it makes of
// them is written and read back to the same file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "printing/PageTemplateFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tembrel;
    TemplateFileRead read = ParseTemplateFile(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string written = TemplateFileText(read.templates);
    TemplateFileRead again = ParseTemplateFile(written);
    if (!again.clean()) __builtin_trap();
    if (TemplateFileText(again.templates) != written) __builtin_trap();
    return 0;
}
