#include "database/RecordFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "base/FileFaults.h"
#include "base/PathHelpers.h"

namespace tembrel {
namespace {

std::string systemError() { return std::strerror(errno); }

}  // namespace

RecordFile::~RecordFile() { Close(); }

RecordFile::RecordFile(RecordFile&& other) noexcept { *this = std::move(other); }

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
    if (this != &other) {
        Close();
        path_ = std::move(other.path_);
        readOnlyError_ = std::move(other.readOnlyError_);
        identity_ = std::exchange(other.identity_, {});
        fd_ = std::exchange(other.fd_, -1);
        length_ = std::exchange(other.length_, 0);
        unflushed_ = std::exchange(other.unflushed_, false);
        cutShort_ = std::exchange(other.cutShort_, false);
    }
    return *this;
}

FileResult RecordFile::Open(const std::string& path) {
    Close();
    const std::string native = FileSystemPath(path).string();
    // O_NONBLOCK: a FIFO or a device under the database's name must be refused, never waited on.
    int fd = ::open(native.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    std::string readOnly;
    if (fd < 0 && (errno == EROFS || errno == EACCES || errno == EPERM)) {
        readOnly = systemError();
        fd = ::open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return {false, readOnly};  // the file is not there, and cannot be made
    }
    if (fd < 0) return {false, systemError()};
    struct stat st {};
    std::string error;
    if (::fstat(fd, &st) != 0) error = systemError();
    else if (!S_ISREG(st.st_mode)) error = "not a regular file";
    if (!error.empty()) {
        ::close(fd);
        return {false, error};
    }
    fd_ = fd;
    path_ = path;
    identity_ = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    readOnlyError_ = readOnly;
    length_ = static_cast<std::uint64_t>(st.st_size);
    unflushed_ = false;
    cutShort_ = false;
    return {};
}

void RecordFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    length_ = 0;
    cutShort_ = false;
    path_.clear();
    readOnlyError_.clear();
}

bool RecordFile::Lock() {
    if (fd_ < 0) return false;
    int r;
    do {
        r = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    return r == 0 || errno != EWOULDBLOCK;
}

bool RecordFile::LockedAt(const std::string& path) {
    const int fd = ::open(FileSystemPath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    int r;
    do {
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    const bool held = r != 0 && errno == EWOULDBLOCK;
    ::close(fd);  // gives back the lock taken for the question
    return held;
}

void RecordFile::RefreshLength() {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return;
    const auto length = static_cast<std::uint64_t>(st.st_size);
    if (length < length_) cutShort_ = true;  // this program only shortens it through Truncate
    length_ = length;
}

std::size_t RecordFile::Read(std::uint64_t offset, void* out, std::size_t n, std::string* error) const {
    if (fd_ < 0 || offset >= length_) return 0;
    if (length_ - offset < n) n = static_cast<std::size_t>(length_ - offset);
    std::size_t done = 0;
    while (done < n) {
        ssize_t got = ::pread(fd_, static_cast<char*>(out) + done, n - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            if (error) *error = systemError();
            return 0;
        }
        if (got == 0) {
            // The end came before the length known: another program cut the file short.
            struct stat st {};
            length_ = ::fstat(fd_, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : offset + done;
            cutShort_ = true;
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

FileResult RecordFile::Write(std::uint64_t offset, const void* bytes, std::size_t n) {
    if (fd_ < 0) return {false, "the database file is not open"};
    const std::optional<std::string> fault = InjectedFileFault(FileStep::Write, path_);
    const std::size_t upTo = fault ? BytesBeforeInjectedFault(n) : n;
    unflushed_ = true;
    std::size_t done = 0;
    while (done < upTo) {
        ssize_t put =
            ::pwrite(fd_, static_cast<const char*>(bytes) + done, upTo - done, static_cast<off_t>(offset + done));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            std::string error = put < 0 ? systemError() : "nothing could be written";
            RefreshLength();  // a partial write may have grown the file
            return {false, error};
        }
        done += static_cast<std::size_t>(put);
    }
    if (fault) {
        RefreshLength();
        return {false, *fault};
    }
    if (offset + n > length_) length_ = offset + n;
    return {};
}

FileResult RecordFile::Sync() {
    if (fd_ < 0 || !unflushed_) return {};
    // A failed flush is reported once: the system drops the pages it could not write, so a second
    // flush would find nothing of them left to write.
    unflushed_ = false;
    if (auto fault = InjectedFileFault(FileStep::Sync, path_)) return {false, *fault};
    if (::fdatasync(fd_) != 0) return {false, systemError()};
    return {};
}

FileResult RecordFile::Truncate(std::uint64_t length) {
    if (fd_ < 0) return {false, "the database file is not open"};
    unflushed_ = true;
    if (::ftruncate(fd_, static_cast<off_t>(length)) != 0) {
        std::string error = systemError();
        RefreshLength();
        return {false, error};
    }
    length_ = length;
    return {};
}

}  // namespace tembrel
