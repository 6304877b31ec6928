#pragma once
// Paths and files. Paths are texts with "/" as the separator; a "\" in a path read from an old
// file is turned into "/" by NormalizeSeparators. A path is never upper-cased; extensions are
// compared without regard to case; a database's companion files are found without regard to case
// when the exact name is absent. Nothing here changes the process's working folder.
//
// A path is held as the file system's own bytes (UTF-8), not in the single-byte text of the
// program's files: a user's folders may hold any character. It becomes Windows-1252 only where it
// goes into a stored single-byte field (StoredPath.h), and reaches the screen as a path (ShownPath
// of platform/ShownText.h).
#include <filesystem>
#include <string>
#include <string_view>

namespace tembrel {

// The path for the operating system's calls.
std::filesystem::path FileSystemPath(std::string_view path);
// A file system path as the core holds it, with "/" separators.
std::string PathText(const std::filesystem::path& path);

// True when the path names an existing regular file (a link to one counts). False for an empty or
// blank path, one whose first character is NUL or that holds a NUL, one with "*" in it, a folder,
// and on any error. Hidden files count: a leading "." is only a name here.
bool FileExists(std::string_view path);
// True when the path names an existing folder.
bool FolderExists(std::string_view path);

// "\" becomes "/".
std::string NormalizeSeparators(std::string_view path);

// The path without its extension: the part before the last "." of the file name
// ("/data/wells.QX3" gives "/data/wells", "WELLS." gives "WELLS"); a path whose file name has no
// "." comes back whole ("/data.old/wells").
std::string StripExtension(std::string_view path);

// With a folder given: the path relative to that folder (the part after the folder and its "/"),
// or the path unchanged when it does not lie in that folder; folders are compared exactly, as the
// file system does. With an empty folder: the file name, and the folder part (without its closing
// "/") returned in folder; a path without "/" beyond its first character comes back whole with
// folder left empty; a path ending in "/" gives "" and its folder.
std::string StripPath(std::string_view path, std::string& folder);

// The first name folder/UNTITn.EXT (n = 1, 2, ...) for which FileExists is not True. The
// extension is trimmed and upper-cased in place, with a "." put in front when missing ("txt"
// becomes ".TXT"); the folder is trimmed and gets a "/" unless it ends with one; the folder is
// never upper-cased. Never shows a message.
std::string GetUntitledFileName(std::string& extension, std::string_view folder);

// True when the path's file name ends in the extension (given with its "."), compared without
// regard to case: HasExtension("/d/wells.qx3", ".QX3").
bool HasExtension(std::string_view path, std::string_view extension);

// True when both paths name one file (the same path, or two names of one file: a link, another
// spelling of its folder).
bool SameFile(std::string_view a, std::string_view b);

// The file a companion path names: the exact path when that file exists, else a file in the same
// folder whose name equals the path's file name without regard to case (the first in name order),
// else the exact path. Case is that of the Windows-1252 letters; any other character of a name
// must match as it stands.
std::string FindCompanionFile(std::string_view path);

}  // namespace tembrel
