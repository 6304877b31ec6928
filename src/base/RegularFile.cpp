/*
 * One stat call sorts what stands at a path, and the refusal text is built only when that finds
 * something other than a regular file.
 */
#include "base/RegularFile.h"

#include <sys/stat.h>

#include "base/PathHelpers.h"

namespace tembrel {

std::optional<std::string> SpecialFileKind(std::string_view path) {
    struct stat st {};
    // stat follows links and does not open the file, so a FIFO cannot block here; a dangling link
    // counts as no file.
    if (path.empty() || ::stat(FileSystemPath(path).c_str(), &st) != 0 || S_ISREG(st.st_mode)) return std::nullopt;
    if (S_ISFIFO(st.st_mode)) return "a FIFO";
    if (S_ISDIR(st.st_mode)) return "a folder";
    if (S_ISSOCK(st.st_mode)) return "a socket";
    return "a device";
}

ShownText SpecialFileRefusal(std::string_view path, std::string_view kind) {
    return ShownPath(path) + " is " + std::string(kind) + ", not a regular file: it was neither read nor replaced.";
}

std::optional<ShownText> RefuseSpecialFile(std::string_view path) {
    std::optional<std::string> kind = SpecialFileKind(path);
    if (!kind) return std::nullopt;
    return SpecialFileRefusal(path, *kind);
}

}  // namespace tembrel
