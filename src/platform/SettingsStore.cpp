/*
 * Keeps settings in one sorted map in memory, and gives callers free functions that go to
 * whichever store is installed. Section and key are folded to lower case and joined into one map
 * key, so the entries of a section lie side by side and Delete can drop them as one range. The
 * free functions ask settings() at each call, so a store installed later answers from then on.
 */
#include "platform/SettingsStore.h"

#include <algorithm>

namespace tembrel {
namespace {

// Sections and keys are the program's own ASCII names, compared without regard to case.
std::string foldCase(std::string_view text) {
    std::string folded(text);
    std::ranges::transform(folded, folded.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return folded;
}

// The line feed keeps the two names apart: "ab" with "c" and "a" with "bc" give different keys.
std::string entryKey(std::string_view section, std::string_view key) {
    return foldCase(section) + '\n' + foldCase(key);
}

}  // namespace

std::optional<std::string> MemorySettingsStore::Get(std::string_view section, std::string_view key) const {
    auto it = entries_.find(entryKey(section, key));
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

void MemorySettingsStore::Save(std::string_view section, std::string_view key, std::string_view value) {
    entries_[entryKey(section, key)] = value;
}

void MemorySettingsStore::Delete(std::string_view section, std::string_view key) {
    if (!key.empty()) {
        entries_.erase(entryKey(section, key));
        return;
    }
    // With the line feed in the prefix, deleting "Inp" leaves the keys of a section "Input" alone.
    std::string prefix = foldCase(section) + '\n';
    auto first = entries_.lower_bound(prefix);
    auto last = first;
    while (last != entries_.end() && last->first.compare(0, prefix.size(), prefix) == 0) ++last;
    entries_.erase(first, last);
}

// A stored empty text is returned as it is and does not bring in the default.
std::string GetSetting(std::string_view section, std::string_view key, std::string_view defaultValue) {
    auto value = settings().Get(section, key);
    return value ? *value : std::string(defaultValue);
}

void SaveSetting(std::string_view section, std::string_view key, std::string_view value) {
    settings().Save(section, key, value);
}

std::string GetPathSetting(std::string_view section, std::string_view key, std::string_view defaultPath) {
    auto path = settings().GetPath(section, key);
    return path ? *path : std::string(defaultPath);
}

void SavePathSetting(std::string_view section, std::string_view key, std::string_view path) {
    settings().SavePath(section, key, path);
}

void DeleteSetting(std::string_view section, std::string_view key) { settings().Delete(section, key); }

}  // namespace tembrel
