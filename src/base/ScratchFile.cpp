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
    const int fd = ::open(FileSystemPath(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return {false, std::strerror(errno)};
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
    if (::close(fd) != 0) return {false, std::strerror(errno)};
    return {};
}

}  // namespace tembrel
