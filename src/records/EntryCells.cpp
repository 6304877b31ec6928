#include "records/EntryCells.h"

#include "base/ByteCodec.h"
#include "base/DateText.h"
#include "base/LocaleSettings.h"
#include "base/NumberFormat.h"
#include "base/NumberText.h"
#include "base/TextHelpers.h"
#include "database/ChemistryHooks.h"
#include "database/DatabaseState.h"
#include "database/ValueText.h"
#include "platform/UserInterface.h"
#include "records/EntryScreen.h"

namespace tembrel {
namespace {

std::string warnDate(std::string_view text, std::string_view what, std::string_view hint) {
    Message(TrimBlanks(text) + std::string(what) + "\n" + std::string(hint), mb::Exclamation);
    return {};
}

std::string dateEntry(std::string_view text) {
    std::string normalised(text);
    if (IsValidDate(normalised)) return GeneralDateText(*ReadDateTime(normalised));
    if (TrimBlanks(text).empty()) return {};
    return warnDate(text, " is not a valid date", "Please enter a valid date");
}

std::string timeEntry(std::string_view text) {
    if (std::optional<double> value = ReadDateTime(TrimBlanks(text))) return GeneralDateText(*value);
    if (TrimBlanks(text).empty()) return {};
    return warnDate(text, " is not a valid time format", "Please enter a valid time (hh:mm:ss)");
}

std::string valueEntry(int code, std::string_view text) {
    const ValueText read = ReadValueText(text, CurrentLocale().decimalSeparator);
    const char* qualifier = read.Slot.Qualifier == 1 ? "<" : read.Slot.Qualifier == 2 ? ">" : "";
    switch (read.Kind) {
    case ValueTextKind::Missing: return {};
    case ValueTextKind::QualifierAlone: return qualifier;
    case ValueTextKind::NotANumber: ui().Beep(); return {};
    case ValueTextKind::Number: break;
    }
    const std::string& format = Database().Parameters[static_cast<std::size_t>(code)].Format;
    const float value = read.Slot.Value;
    return qualifier + (UpperCase(format) == "AUTO" ? SignedNumberText(value) : FormatSingle(value, format));
}

}  // namespace

std::string FormatCellEntry(int g, int r, std::string_view text) {
    const int code = EntryCellCode(g, r);
    if (code <= 0) return std::string(text);
    if (code == WellKnownCode("DATE")) return dateEntry(text);
    if (code == WellKnownCode("TIME")) return timeEntry(text);
    if (Database().IsValueCode(code)) return valueEntry(code, text);
    return std::string(text);
}

}  // namespace tembrel
