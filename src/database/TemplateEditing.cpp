#include "database/TemplateEditing.h"

#include <utility>

#include "base/LocaleSettings.h"
#include "base/NumberText.h"
#include "base/TextHelpers.h"
#include "database/DatabaseState.h"
#include "database/TemplateText.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool inside(const std::vector<MaskParameter>& entries, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < entries.size();
}

// How the user is told which character was refused.
std::string characterName(char c) {
    switch (c) {
    case '"': return "a double quote (\")";
    case '\t': return "a TAB";
    case '\r': return "a carriage return";
    case '\n': return "a line feed";
    default: return std::string("\"") + c + "\"";
    }
}

std::optional<std::string> refusal(std::string_view text, const char* field, bool isLabel) {
    if (IsStorableMaskText(text, isLabel)) return std::nullopt;
    const std::size_t at = text.find_first_of("\"\t\r\n");
    if (at != std::string_view::npos) return std::string(field) + " holds " + characterName(text[at]);
    return std::string(field) + " holds \"#END\"";
}

}  // namespace

std::string AvailableListGroupName(int g) {
    if (g == group::Uncharged) return "Uncharged Compounds";
    return g >= 0 && g < GroupCount ? ParameterGroupNames[static_cast<std::size_t>(g)] : "";
}

void SwapMaskParams(std::vector<MaskParameter>& entries, int a, int b) {
    if (!inside(entries, a) || !inside(entries, b)) return;
    std::swap(entries[static_cast<std::size_t>(a)], entries[static_cast<std::size_t>(b)]);
}

void RemoveMaskParameter(std::vector<MaskParameter>& entries, int index) {
    if (!inside(entries, index)) return;
    for (int i = index; i + 1 < static_cast<int>(entries.size()); ++i) SwapMaskParams(entries, i, i + 1);
    entries.pop_back();
}

bool SameShortName(std::string_view a, std::string_view b) { return EqualsNoCase(trimmed(a), trimmed(b)); }

std::optional<int> FindShortName(const std::vector<MaskParameter>& entries, std::string_view name, int except) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (static_cast<int>(i) != except && SameShortName(entries[i].Name, name)) return static_cast<int>(i);
    return std::nullopt;
}

bool ParExists(std::string_view name, int except) {
    if (!FindShortName(Database().MaskParameters, name, except)) return false;
    ui().Beep();
    Message("Parameter " + std::string(name) + " is already in use", mb::Critical);
    return true;
}

std::vector<std::string> DuplicateShortNames(const std::vector<MaskParameter>& entries) {
    std::vector<std::string> names;
    auto listed = [&names](std::string_view name) {
        for (const std::string& n : names)
            if (SameShortName(n, name)) return true;
        return false;
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::optional<int> first = FindShortName(entries, entries[i].Name);
        if (static_cast<std::size_t>(*first) < i && !listed(entries[i].Name))
            names.push_back(std::string(trimmed(entries[static_cast<std::size_t>(*first)].Name)));
    }
    return names;
}

std::optional<std::string> UnstorableMaskText(const MaskParameter& entry) {
    if (auto r = refusal(entry.Label, "The display label", true)) return r;
    if (auto r = refusal(entry.Name, "The internal name", false)) return r;
    if (auto r = refusal(entry.Reference, "The reference", false)) return r;
    return refusal(entry.Format, "The display format", false);
}

bool MaskTextsAccepted(const MaskParameter& entry) {
    const std::optional<std::string> why = UnstorableMaskText(entry);
    if (!why) return true;
    Message(*why + ", which a template file cannot hold." + "\n" + "Please remove it.", mb::Exclamation);
    return false;
}

std::string FieldNumberText(float value) {
    if (value == UnsetNumber) return "";
    return UserNumberText(value, CurrentLocale().decimalSeparator);
}

std::optional<double> FieldValue(std::string_view text) {
    if (trimmed(text).empty()) return std::nullopt;
    return ReadUserNumber(text, CurrentLocale().decimalSeparator);
}

float FieldNumber(std::string_view text) {
    const std::optional<double> value = FieldValue(text);
    return value ? static_cast<float>(*value) : UnsetNumber;
}

}  // namespace tembrel
