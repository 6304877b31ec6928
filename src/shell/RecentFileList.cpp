/*
 * Keeps the recently used database paths in the settings store and makes numbered captions from
 * them. Saving works out the new order from the list in memory but writes only to the store, so
 * LoadRecentFileList has to run afterwards before the captions show it.
 */
#include "shell/RecentFileList.h"

#include <algorithm>

#include "base/PathHelpers.h"
#include "base/TextHelpers.h"
#include "database/DatabaseState.h"
#include "platform/SettingsStore.h"
#include "shell/ShellState.h"

namespace tembrel {
namespace {

std::string fileKey(int i) { return "File" + std::to_string(i); }

std::string fileName(std::string_view path) {
    std::string folder;
    return StripPath(NormalizeSeparators(path), folder);
}

}  // namespace

void LoadRecentFileList() {
    auto& files = Shell().RecentFiles;
    for (int i = 0; i < RecentFileCount; ++i)
        files[static_cast<size_t>(i)] = GetPathSetting(RecentFileSection, fileKey(i + 1));
    NotifyShellViewChanged();
}

void SaveRecentFileList(std::string_view databasePath) {
    const auto& current = Shell().RecentFiles;
    if (databasePath.empty() || IsUntitledDatabase(databasePath) || current[0] == databasePath) return;
    std::vector<std::string> list{std::string(databasePath)};
    for (const std::string& entry : current) {
        if (entry.empty()) break;
        // With A, B, C in memory, saving C gives C, A, B; in a full list a new path pushes out the
        // last one.
        if (entry != databasePath && static_cast<int>(list.size()) < RecentFileCount) list.push_back(entry);
    }
    // Pads with empty entries, so that old slots are overwritten too.
    list.resize(RecentFileCount);
    for (int i = 0; i < RecentFileCount; ++i)
        SavePathSetting(RecentFileSection, fileKey(i + 1), list[static_cast<size_t>(i)]);
}

void SaveLastPath() { SavePathSetting(LastPathSection, LastPathKey, Database().WorkPath); }

std::vector<ShownText> RecentFileCaptions() {
    std::vector<ShownText> captions;
    for (const std::string& entry : Shell().RecentFiles) {
        if (entry.empty()) break;
        captions.push_back("&" + std::to_string(captions.size() + 1) + " " + ShownPath(fileName(entry)));
    }
    return captions;
}

bool IsUntitledDatabase(std::string_view path) {
    std::string name = LowerCase(fileName(path));
    // Eleven fixed characters and one digit: "Untitled.QX3" matches, "untitled.qx12" is one
    // character too long.
    return name.size() == 12 && name.starts_with("untitled.qx") && name.back() >= '0' && name.back() <= '9';
}

}  // namespace tembrel
