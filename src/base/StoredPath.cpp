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

StorablePath StorablePathText(std::string_view path, std::string_view folder, std::size_t width) {
    std::optional<std::string> text = StoredPathText(path);
    if (!text) return {};
    if (text->size() <= width) return {PathStoring::Whole, std::move(*text)};
    if (folder.empty()) return {PathStoring::TooLong, {}};
    std::string inFolder(folder);
    const std::string relative = StripPath(path, inFolder);
    if (relative.size() == path.size() || relative.empty()) return {PathStoring::TooLong, {}};  // not inside
    std::optional<std::string> stored = StoredPathText(relative);
    if (!stored || stored->size() > width) return {PathStoring::TooLong, {}};
    return {PathStoring::Relative, std::move(*stored)};
}

std::string ResolveStoredPath(std::string_view stored, std::string_view folder) {
    std::string path = PathFromStoredText(stored);
    if (path.empty() || path.front() == '/' || folder.empty()) return path;
    return std::string(folder) + (folder.back() == '/' ? "" : "/") + path;
}

}  // namespace tembrel
