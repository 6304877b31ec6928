#pragma once
// The four most recently opened databases, kept in the settings store under "Recent File List"
// ("File1" the newest) and shown in the File menu. The store keeps them, and the folder last
// worked in, as paths: any character of a folder name comes back as it was.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ShownText.h"

namespace tembrel {

inline constexpr const char* RecentFileSection = "Recent File List";
// The folder last worked in, read at start-up and stored by File > Open and at exit.
inline constexpr const char* LastPathSection = "Recent Path";
inline constexpr const char* LastPathKey = "LastPath";

// Reads "File1" .. "File4" into Shell().RecentFiles (an absent key reads as empty).
void LoadRecentFileList();

// Stores databasePath as the newest entry, the earlier entries after it. Nothing is stored for
// an empty path or the untitled fallback database, so starting without a database never wipes
// the list; a path already in the list moves to the top instead of appearing twice.
// Shell().RecentFiles is left as it is: callers that show the new list load it again.
void SaveRecentFileList(std::string_view databasePath);

// Stores WorkPath as the folder last worked in.
void SaveLastPath();

// The menu captions of the recent entries, up to the first empty one: "&1 WELLS.QX3", ...
std::vector<ShownText> RecentFileCaptions();

// True for the empty database the program falls back to when an opening fails
// ("Untitled.QX3" in any case).
bool IsUntitledDatabase(std::string_view path);

}  // namespace tembrel
