#include "base/ScratchFile.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "base/PathHelpers.h"
#include "base/ProgramFolder.h"

namespace tembrel {

std::string ReportScratchPath() { return ProgramFolder() + "/UNTITLED.TXT"; }

FileResult WriteScratchFile(const std::string& path, std::string_view bytes) {
    // Written over in place and then cut to its length: a file emptied by O_TRUNC and written
    // again is flushed when it closes on some file systems (ext4's guard for replaced files),
    // which costs milliseconds that a scratch file does not need.
    const int fd = ::open(FileSystemPath(path).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return {false, std::strerror(errno)};
    const auto length = static_cast<off_t>(bytes.size());
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            FileResult failed{false, std::strerror(errno)};
            ::close(fd);
            return failed;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    if (::ftruncate(fd, length) != 0) {
        FileResult failed{false, std::strerror(errno)};
        ::close(fd);
        return failed;
    }
    if (::close(fd) != 0) return {false, std::strerror(errno)};
    return {};
}

}  // namespace tembrel
