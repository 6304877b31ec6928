#pragma once
// An open POSIX file, closed when it goes out of scope.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <utility>

namespace kestrin {

class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            Close();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Writes all the bytes, going on after an interrupted write. False when a write fails or
    // writes nothing (a full disk).
    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }
    // False when closing reports an error (a delayed write error shows here).
    bool Close() {
        if (fd_ < 0) return true;
        const bool ok = ::close(std::exchange(fd_, -1)) == 0;
        return ok;
    }

private:
    int fd_ = -1;
};

// Opens path for reading only when it is a regular file. A FIFO or a device is opened without
// blocking, seen for what it is and closed again, so that it can never hang the caller; so is
// a folder. notRegular tells such a file from one that cannot be opened at all.
inline FileDescriptor OpenRegularFile(const std::string& path, bool* notRegular = nullptr) {
    if (notRegular != nullptr) *notRegular = false;
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.valid()) return file;
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        if (notRegular != nullptr) *notRegular = true;
        return {};
    }
    ::fcntl(file.get(), F_SETFL, ::fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
    return file;
}

}  // namespace kestrin
