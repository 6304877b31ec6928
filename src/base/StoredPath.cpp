#include "base/StoredPath.h"

#include "base/PathHelpers.h"
#include "base/TextCodec.h"

namespace tembrel {

std::optional<std::string> StoredPathText(std::string_view path) {
    std::string text;
    text.reserve(path.size());
    for (size_t i = 0; i < path.size();) {
        const char32_t c = DecodeUtf8(path, i);
        const int byte = c == BrokenUtf8 ? -1 : UnicodeToCp1252(c);
        if (byte < 0) return std::nullopt;
        text += static_cast<char>(byte);
    }
    return text;
}

std::string PathFromStoredText(std::string_view stored) { return NormalizeSeparators(Cp1252ToUtf8(stored)); }

}  // namespace tembrel
