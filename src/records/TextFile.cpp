/*
 * Turns file bytes into the text a window edits and back again. Reading checks that the path is a
 * regular file within the size limit, loads it whole and passes the bytes to the decoder, which
 * notes the encoding and line end it found beside the text. Encoding takes that same form, so a
 * file goes back out in the encoding and line end it came with. In between, the text has one byte
 * per character and "\n" between lines.
 */
#include "records/TextFile.h"

#include <sys/stat.h>

#include "base/AtomicFile.h"
#include "base/PathHelpers.h"
#include "base/TextCodec.h"
#include "base/TextHelpers.h"

namespace tembrel {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool hasNonAscii(std::string_view bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

// The first line end speaks for the whole file: "a\nb\r\n" gives LF, and a later save writes LF
// after both lines. Bytes without any line end give CR LF.
std::string firstLineEnd(std::string_view bytes) {
    const std::size_t at = bytes.find_first_of("\r\n");
    if (at == std::string_view::npos) return "\r\n";
    if (bytes[at] == '\n') return "\n";
    return at + 1 < bytes.size() && bytes[at + 1] == '\n' ? "\r\n" : "\r";
}

// The lines joined by "\n"; a line end at the very end stays as a closing "\n".
std::string joinedLines(std::string_view text) {
    std::string joined;
    joined.reserve(text.size());
    for (std::string_view line : SplitLines(text)) joined.append(line).push_back('\n');
    const bool closed = !text.empty() && (text.back() == '\n' || text.back() == '\r');
    // The loop closes every line, so a text that did not end in a line end loses the last one
    // again: "a\r\nb" becomes "a\nb\n" and then "a\nb".
    if (!closed && !joined.empty()) joined.pop_back();
    return joined;
}

}  // namespace

std::optional<TextFileContent> DecodeTextFile(std::string_view bytes, bool userFile) {
    if (bytes.find('\0') != std::string_view::npos) return std::nullopt;
    TextFileContent content;
    content.form.lineEnd = firstLineEnd(bytes);
    // The mark is tested before the plain UTF-8 case, which would also accept these bytes and lose
    // the fact that a mark must be written back.
    if (userFile && bytes.substr(0, ByteOrderMark.size()) == ByteOrderMark && IsValidUtf8(bytes)) {
        content.form.encoding = TextEncoding::Utf8WithBom;
    } else if (userFile && hasNonAscii(bytes) && IsValidUtf8(bytes)) {
        // A user file of pure ASCII stays Cp1252, since its bytes are the same in both encodings.
        content.form.encoding = TextEncoding::Utf8;
    }
    const std::string decoded = content.form.encoding == TextEncoding::Cp1252 ? std::string(bytes) : UserTextToCp1252(bytes);
    content.text = joinedLines(decoded);
    return content;
}

std::optional<TextFileContent> ReadTextFile(const std::string& path, bool userFile, ShownText& error) {
    struct stat st {};
    if (::stat(FileSystemPath(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "The file " + ShownPath(path) + (FolderExists(path) ? " is a folder, not a text file." : " does not exist.");
        return std::nullopt;
    }
    // Checked before the read, so an oversized file is never loaded into memory.
    if (static_cast<std::uint64_t>(st.st_size) > LargestTextFile) {
        error = "The file " + ShownPath(path) + " is too large to be shown in a text window.";
        return std::nullopt;
    }
    std::string bytes, why;
    if (!ReadWholeFile(path, bytes, &why)) {
        error = "The file " + ShownPath(path) + " cannot be read: " + why;
        return std::nullopt;
    }
    std::optional<TextFileContent> content = DecodeTextFile(bytes, userFile);
    if (!content) error = "The file " + ShownPath(path) + " is not a text file.";
    return content;
}

std::string EncodeTextFile(std::string_view text, const TextFileForm& form) {
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    std::size_t start = 0;
    // With <=, a text ending in "\n" makes one more pass at start == size, which appends an empty
    // piece and breaks. "a\n" thus ends in exactly one line end.
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        bytes.append(line);
        if (end == std::string_view::npos) break;
        bytes.append(form.lineEnd);
        start = end + 1;
    }
    switch (form.encoding) {
    case TextEncoding::Cp1252: return bytes;
    case TextEncoding::Utf8: return Cp1252ToUtf8(bytes);
    // The mark goes in front after the conversion, because it is already UTF-8 and would otherwise
    // be converted as three Cp1252 characters.
    case TextEncoding::Utf8WithBom: return std::string(ByteOrderMark) + Cp1252ToUtf8(bytes);
    }
    return bytes;
}

}  // namespace tembrel
