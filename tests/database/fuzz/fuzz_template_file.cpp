// Template texts of any shape: the reader never crashes, and whatever it accepts is written and
// read back to the same file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "database/TemplateText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tembrel;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TemplateVersion(bytes);
    for (TemplateReading reading : {TemplateReading::Whole, TemplateReading::Editor}) {
        TemplateParse parsed = ParseTemplate(bytes, reading);
        if (!parsed.ok) continue;
        std::string written = TemplateFileText("3.6", parsed.contents.Parameters, parsed.contents.Columns);
        TemplateParse again = ParseTemplate(written, TemplateReading::Whole);
        if (!again.ok) __builtin_trap();
        if (TemplateFileText("3.6", again.contents.Parameters, again.contents.Columns) != written) __builtin_trap();
    }
    return 0;
}
