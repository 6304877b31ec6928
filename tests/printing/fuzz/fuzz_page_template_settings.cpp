// Template settings files of any shape: the reader never crashes or hangs, and the values it
// reads, written again, read back as the same values.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "printing/PageTemplateSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tembrel;
    TemplateSettings read = ParseTemplateSettings(std::string_view(reinterpret_cast<const char*>(data), size));
    Template t;
    for (std::size_t i = 0; i < read.values.size(); ++i) t.TextBoxes.Add(0, 0, "", "ARIAL", 6, false, false, 0);
    if (ApplyTemplateSettings(read, t) != 0) __builtin_trap();
    const std::string written = TemplateSettingsText(t);
    TemplateSettings again = ParseTemplateSettings(written);
    Template u;
    for (std::size_t i = 0; i < again.values.size(); ++i) u.TextBoxes.Add(0, 0, "", "ARIAL", 6, false, false, 0);
    ApplyTemplateSettings(again, u);
    if (again.values.size() != read.values.size()) __builtin_trap();
    if (TemplateSettingsText(u) != written) __builtin_trap();
    return 0;
}
