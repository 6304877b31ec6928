#pragma once
// Folder and file names with characters that the program's single-byte files (Windows-1252)
// cannot hold, as the file system spells them (UTF-8).
namespace tembrel::testing {

inline constexpr const char* CyrillicName = "\xD0\x94\xD0\xB0\xD0\xBD\xD0\xBD\xD1\x8B\xD0\xB5";  // Данные
inline constexpr const char* ChineseName = "\xE6\x95\xB0\xE6\x8D\xAE";                           // 数据
inline constexpr const char* GreekName = "\xCE\xA5\xCE\xB4\xCF\x81\xCE\xB1";                     // Υδρα

}  // namespace tembrel::testing
