#pragma once
// Text files as the text window shows them: read into the program's single-byte text with "\n"
// between lines, and written back in the form they came in. The program's own files (the report
// scratch file, listings) are Windows-1252 with CR LF; a file the user brings is read as UTF-8
// when it is valid UTF-8, as Windows-1252 otherwise, and saved in that encoding with the line
// ends it had; new text is written as Windows-1252 with CR LF.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ShownText.h"

namespace tembrel {

enum class TextEncoding { Cp1252, Utf8, Utf8WithBom };

// How a text is written to its file.
struct TextFileForm {
    TextEncoding encoding = TextEncoding::Cp1252;
    std::string lineEnd = "\r\n";  // the first line end the file had: CR LF, LF or CR
    bool operator==(const TextFileForm&) const = default;
};

struct TextFileContent {
    std::string text;  // Windows-1252, lines joined by "\n"
    TextFileForm form;
};

// The largest file a text window opens.
inline constexpr std::uint64_t LargestTextFile = std::uint64_t{64} << 20;

// The bytes of a file as text. A file the user brings (userFile) is decoded as above; the
// program's own file as Windows-1252. None when the bytes hold a NUL (a binary file).
std::optional<TextFileContent> DecodeTextFile(std::string_view bytes, bool userFile);

// Reads the file; none, with why in error (a sentence naming the file), when it is missing, is
// no regular file, cannot be read, is larger than LargestTextFile or is binary.
std::optional<TextFileContent> ReadTextFile(const std::string& path, bool userFile, ShownText& error);

// The text ("\n" between lines) as the bytes of a file of that form.
std::string EncodeTextFile(std::string_view text, const TextFileForm& form);

}  // namespace tembrel
