/*
 * Converts sheet settings between their byte layout, the dialog's column names and the structure
 * the sheet is built from. Reading a file passes its bytes through ParseSheetSettings, which
 * checks the length, count and unit before any code is taken; writing lays out the bytes first and
 * then replaces the file. Reading falls back to default settings on a refused, missing or faulty
 * file, so the caller gets usable settings in each case.
 */
#include "records/SheetSettingsFile.h"

#include <cmath>
#include <limits>

#include "base/AtomicFile.h"
#include "base/ByteCodec.h"
#include "base/NumberText.h"
#include "base/PathHelpers.h"
#include "base/RegularFile.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseState.h"
#include "platform/UserInterface.h"

namespace tembrel {

namespace {

constexpr int MaxUnitCode = 5;
constexpr int FirstGeneralCode = 101, LastGeneralCode = 199;

bool Refuse(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return false;
}

}  // namespace

std::optional<SheetSettings> ParseSheetSettings(std::string_view bytes, std::string* why) {
    if (bytes.size() < SheetSettingsHeaderBytes) {
        Refuse(why, "the file is too short");
        return std::nullopt;
    }
    SheetSettings settings;
    settings.fixedColumns = GetInteger(bytes, 0);
    settings.fixedRows = GetInteger(bytes, 2);
    settings.unit = GetInteger(bytes, 4);
    const int count = GetInteger(bytes, 6);
    if (count < 0) {
        Refuse(why, "the column count is negative");
        return std::nullopt;
    }
    // Three columns need exactly 8 + 4 * 3 = 20 bytes. This equality also keeps the GetLong calls
    // below inside bytes and ties the reserve to the real file size, so it must stay ahead of
    // them.
    if (bytes.size() != SheetSettingsHeaderBytes + 4 * static_cast<std::size_t>(count)) {
        Refuse(why, "the file length does not match its column count");
        return std::nullopt;
    }
    if (settings.unit < 0 || settings.unit > MaxUnitCode) {
        Refuse(why, "the unit code is not valid");
        return std::nullopt;
    }
    settings.codes.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k)
        settings.codes.push_back(GetLong(bytes, SheetSettingsHeaderBytes + 4 * static_cast<std::size_t>(k)));
    return settings;
}

std::string SheetSettingsBytes(const SheetSettings& settings) {
    // The count is an Integer in the file: columns beyond it cannot be stored.
    const std::size_t count = std::min<std::size_t>(settings.codes.size(), std::numeric_limits<std::int16_t>::max());
    ByteWriter out(SheetSettingsHeaderBytes + 4 * count);
    out.Integer(static_cast<std::int16_t>(settings.fixedColumns));
    out.Integer(static_cast<std::int16_t>(settings.fixedRows));
    out.Integer(static_cast<std::int16_t>(settings.unit));
    out.Integer(static_cast<std::int16_t>(count));
    for (std::size_t k = 0; k < count; ++k) out.Long(settings.codes[k]);
    return out.take();
}

SheetSettings DefaultSheetSettings(int fixedColumns, int fixedRows) {
    SheetSettings settings;
    settings.fixedColumns = fixedColumns;
    settings.fixedRows = fixedRows;
    settings.unit = 1;
    for (int code = 1; code <= Database().ParameterCount; ++code) settings.codes.push_back(code);
    return settings;
}

std::vector<std::string> SheetColumnNames(const std::vector<std::int32_t>& codes) {
    std::vector<std::string> names;
    names.reserve(codes.size());
    for (std::int32_t code : codes) {
        std::string label;
        // A code without a label is skipped here and made up for by the resize below, so names
        // after it move up. If 12 and 150 have labels and 0 has none, the codes 12, 0, 150 give
        // the label of 12, then "GEN150", then a blank row. A name's row can therefore differ from
        // its code's index.
        if (!GetElLabel(code, label)) continue;
        if (code >= FirstGeneralCode && code <= LastGeneralCode) label = "GEN" + std::to_string(code);
        names.push_back(std::move(label));
    }
    names.resize(codes.size());
    return names;
}

std::vector<std::int32_t> SheetColumnCodes(const std::vector<std::string>& names) {
    std::vector<std::int32_t> codes;
    codes.reserve(names.size());
    for (const std::string& name : names) codes.push_back(Parindex(std::string_view(name)));
    return codes;
}

SheetSettings ReadSheetSettingsFile(const std::string& path, int fixedColumns, int fixedRows) {
    if (std::optional<ShownText> refusal = RefuseSpecialFile(path)) {
        Message(*refusal + "\nDefault settings are used", mb::Information);
        return DefaultSheetSettings(fixedColumns, fixedRows);
    }
    if (!FileExists(path)) {
        SheetSettings defaults = DefaultSheetSettings(fixedColumns, fixedRows);
        // The result is not needed: a failed write has already been shown to the user, and the
        // defaults hold either way.
        WriteSheetSettingsFile(path, defaults);
        return defaults;
    }
    std::string bytes, why;
    // A settings file of the most columns is 8 + 4 * 32767 bytes; anything longer is not one.
    constexpr std::uint64_t Largest = SheetSettingsHeaderBytes + 4u * 32767u;
    // Reading up to one byte past the largest size is enough to detect a longer file: 131,077
    // bytes match no count up to 32,767, so the parser refuses them without the rest being loaded.
    // Both the read and the parser put their reason into why, which the message below shows.
    if (ReadFileStart(path, Largest + 1, bytes, &why)) {
        if (std::optional<SheetSettings> settings = ParseSheetSettings(bytes, &why)) return *settings;
    }
    Message(
        ShownText("Error occurred in config file: \n") + ShownPath(path) + ": " + why + "\nDefault settings are used",
        mb::Information);
    return DefaultSheetSettings(1, 1);
}

bool WriteSheetSettingsFile(const std::string& path, const SheetSettings& settings) {
    BusyPointer busy;
    if (FileResult written = WriteFileAtomically(path, SheetSettingsBytes(settings)); !written) {
        ShowError("sub", "SaveSpreadsheetConfig", written.error);
        return false;
    }
    return true;
}

int SheetCountOfText(std::string_view text) {
    const double v = std::round(Val(text));
    // Written as a negated range test so that a NaN also gives 0, and the cast below only sees
    // values that fit. A value of 2.6 rounds to 3, while 40000 lies beyond the 16-bit range and
    // gives 0.
    if (!(v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max())) return 0;
    return static_cast<int>(v);
}

}  // namespace tembrel
