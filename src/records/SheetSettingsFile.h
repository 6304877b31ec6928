#pragma once
// Spreadsheet settings files (".RPT"): fixed columns, fixed rows, unit code and the count N as
// 16-bit little-endian integers, then N parameter codes as 32-bit little-endian integers; no
// header and nothing after the last code.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tembrel {

struct SheetSettings {
    int fixedColumns = 1;
    int fixedRows = 1;
    int unit = 1;  // 1 mg/l, 2 mmol/l, 3 meq/l, 4 mol/l, 5 ppm; 0 as stored by an older file
    std::vector<std::int32_t> codes;  // 0 for a column whose name matched no parameter
    bool operator==(const SheetSettings&) const = default;
};

inline constexpr int SheetSettingsHeaderBytes = 8;

// The settings held by bytes, or nullopt with the reason in why. Only a file of exactly
// 8 + 4N bytes with N >= 0 and a unit code 0..5 is accepted.
std::optional<SheetSettings> ParseSheetSettings(std::string_view bytes, std::string* why = nullptr);
std::string SheetSettingsBytes(const SheetSettings& settings);

// Unit "mg/l" and one column per template parameter 1..ParameterCount, in template order.
SheetSettings DefaultSheetSettings(int fixedColumns, int fixedRows);

// The dialog's column names for stored codes: each nameable code in turn fills the next row
// (101..199 as "GEN" and the code's digits, any other code by its label); codes of 0 leave blank
// rows at the end, so there are always as many rows as codes.
std::vector<std::string> SheetColumnNames(const std::vector<std::int32_t>& codes);
// The codes the dialog stores for its column names (0 where a name matches no parameter).
std::vector<std::int32_t> SheetColumnCodes(const std::vector<std::string>& names);

// Reads the file at path. A missing file gives the defaults, which are then written there; a
// file that cannot be read or is not a settings file shows "Error occurred in config file: "
// with the reason and "Default settings are used", and gives the defaults without writing
// anything: a file the user chose to read is never changed by reading it.
SheetSettings ReadSheetSettingsFile(const std::string& path, int fixedColumns, int fixedRows);
// Replaces the file at path whole; false after the failure was shown.
bool WriteSheetSettingsFile(const std::string& path, const SheetSettings& settings);

// The fixed columns or rows a dialog box's text stands for: its leading number rounded, as the
// file stores it.
int SheetCountOfText(std::string_view text);

}  // namespace tembrel
