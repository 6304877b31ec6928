/*
 * Asks the system for a file's device and inode, by path or by descriptor, so that two results can
 * be compared to tell whether both mean the same file.
 */
#include "base/FileIdentity.h"

#include <sys/stat.h>

#include "base/PathHelpers.h"

namespace tembrel {
namespace {

FileIdentity identityOf(const struct stat& st) {
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

}  // namespace

std::optional<FileIdentity> IdentityOfPath(std::string_view path) {
    struct stat st {};
    if (path.empty() || ::stat(FileSystemPath(path).c_str(), &st) != 0) return std::nullopt;
    return identityOf(st);
}

std::optional<FileIdentity> IdentityOfDescriptor(int fd) {
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) return std::nullopt;
    return identityOf(st);
}

}  // namespace tembrel
