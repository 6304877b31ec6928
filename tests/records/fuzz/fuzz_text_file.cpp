// Any bytes as a text file for a text window: reading never crashes, a file with a NUL is refused,
// the text has no CR and no NUL, and writing it back in its form and reading that again gives
// the same text.
//
// Input: one byte whose low bit says whether the file is the user's, then the file's bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "records/TextFile.h"

namespace {
void check(bool holds) {
    if (!holds) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    using namespace tembrel;
    const bool userFile = (data[0] & 1) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::optional<TextFileContent> content = DecodeTextFile(bytes, userFile);
    check(content.has_value() == (bytes.find('\0') == std::string_view::npos));
    if (!content) return 0;
    check(content->text.find('\r') == std::string::npos);
    check(content->text.find('\0') == std::string::npos);
    const std::string written = EncodeTextFile(content->text, content->form);
    const std::optional<TextFileContent> again = DecodeTextFile(written, userFile);
    check(again.has_value() && again->text == content->text);
    if (content->form.encoding == TextEncoding::Cp1252 && !userFile) check(again->form == content->form);
    return 0;
}
