#pragma once
// Small text helpers on the core's single-byte Windows-1252 texts. Trimming is TrimBlanks and
// TrimRightBlanks of ByteCodec.h (blanks only, as the platform trimmed).
//
// Case: the upper and lower case of a byte follow the Windows-1252 code page, as the platform's
// UCase did on a Western system: a-z, the accented letters 0xE0-0xFE (but 0xF7, the division
// sign), and the three pairs 0x9A/0x8A, 0x9C/0x8C, 0x9E/0x8E, and 0xFF/0x9F. "\xDF" and
// "\xB5" have no upper-case letter in the code page and stay. So "m\xFChle" and "M\xDCHLE" are
// equal without regard to case.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tembrel {

// Exchanges two values of any type.
template <class T>
void SWAP(T& a, T& b) noexcept(noexcept(std::swap(a, b))) {
    using std::swap;
    swap(a, b);
}

// True when the text's first character is a digit, or when the whole text is ".". An empty text
// is not a number character (the platform raised an error there).
bool IsNumChar(std::string_view text);

// Trims the text in place and counts the characters after its first "."; 0 when it has none.
int NoOfDecimals(std::string& text);

// The text's lines, split at CR LF, LF or CR; a line end at the very end opens no further line.
std::vector<std::string_view> SplitLines(std::string_view text);

// Every TAB becomes four blanks.
std::string ExpandTabs(std::string_view text);

// The system decimal separator: the second character of 1.1 formatted with "0.0".
char GetDecimalSeparator();

char UpperChar(char c);
char LowerChar(char c);
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
// <0, 0, >0 as a is before, equal to or after b, comparing the upper-cased bytes.
int CompareNoCase(std::string_view a, std::string_view b);

}  // namespace tembrel
