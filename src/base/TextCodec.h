#pragma once
// The program's texts are single-byte Windows-1252, as its file formats are; the windows speak
// Unicode. These convert at that boundary, and decide how to read a text file the user brings.
#include <string>
#include <string_view>

namespace tembrel {

// Windows-1252 bytes to UTF-8. The five code points the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same number.
std::string Cp1252ToUtf8(std::string_view text);

// UTF-8 to Windows-1252; a character the code page lacks, or a broken sequence, becomes "?".
std::string Utf8ToCp1252(std::string_view text);

// One Unicode code point to its Windows-1252 byte, or -1 when the code page lacks it.
int UnicodeToCp1252(char32_t code);
char32_t Cp1252ToUnicode(unsigned char byte);

bool IsValidUtf8(std::string_view text);

// The code point of the UTF-8 sequence at text[i], i moved past it; for a broken sequence
// BrokenUtf8, with i moved by one byte.
inline constexpr char32_t BrokenUtf8 = 0xFFFFFFFF;
char32_t DecodeUtf8(std::string_view text, size_t& i);

// A text file brought by the user: UTF-8 when it is valid UTF-8 (a byte-order mark is dropped),
// Windows-1252 otherwise. The result is in Windows-1252.
std::string UserTextToCp1252(std::string_view bytes);
// The same in the text's own memory: a long file is not copied.
void UserTextToCp1252InPlace(std::string& bytes);

}  // namespace tembrel
