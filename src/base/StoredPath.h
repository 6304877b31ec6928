#pragma once
// Paths in the stored single-byte fields of the program's files (the PHREEQC database of the
// settings file, a graph's base map). The core holds a path as the file system's bytes (UTF-8);
// such a field holds Windows-1252, so a path goes in only when that code page has every one of its
// characters. The callers refuse the others with a message that names them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/FixedText.h"

namespace tembrel {

// The path as a stored field holds it; nothing when the code page lacks one of its characters or
// its bytes are no UTF-8 (a file name from another system), since it would come back as another
// path.
std::optional<std::string> StoredPathText(std::string_view path);

// A path read from a stored field: Windows-1252 to the file system's bytes, and "\" (from files of
// the old platform) turned into "/".
std::string PathFromStoredText(std::string_view stored);

enum class StoredPathFit {
    Whole,
    Cut,        // longer than the field: its first characters are stored
    Unstorable  // the field is left blank
};

// Puts a path into a fixed field of N single-byte characters.
// How a path chosen by the user goes into a field of `width` characters: whole when it fits; else,
// when it lies inside `folder` (the folder of the file the field belongs to), as the part below
// that folder when that fits. A cut path would name no file, so a path that fits neither way is
// never stored.
enum class PathStoring { Whole, Relative, TooLong, Unstorable };
struct StorablePath {
    PathStoring how = PathStoring::Unstorable;
    std::string text;  // the field's bytes when how is Whole or Relative
};
StorablePath StorablePathText(std::string_view path, std::string_view folder, std::size_t width);

// The file a stored path names: an absolute path as it stands, a relative one inside folder; ""
// for a blank field.
std::string ResolveStoredPath(std::string_view stored, std::string_view folder);

template <std::size_t N>
StoredPathFit StorePath(FixedText<N>& field, std::string_view path) {
    const std::optional<std::string> text = StoredPathText(path);
    field.Set(text.value_or(std::string()));
    if (!text) return StoredPathFit::Unstorable;
    return text->size() > N ? StoredPathFit::Cut : StoredPathFit::Whole;
}

}  // namespace tembrel
