#include "FileSetUp.h"

#include <fcntl.h>
#include <unistd.h>

#include "Floors.h"

namespace tembrel::bench {
namespace {

bool writeAt(int fd, const char* data, std::size_t n, off_t offset) {
    while (n > 0) {
        ssize_t put = ::pwrite(fd, data, n, offset);
        if (put <= 0) return false;
        data += put;
        n -= static_cast<std::size_t>(put);
        offset += put;
    }
    return true;
}

}  // namespace

std::string ReadAll(const std::string& path) {
    std::string bytes;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return bytes;
    char block[1 << 16];
    ssize_t got = 0;
    while ((got = ::read(fd, block, sizeof block)) > 0) bytes.append(block, static_cast<std::size_t>(got));
    ::close(fd);
    return bytes;
}

void WriteAll(const std::string& path, const std::string& bytes, bool flush) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    writeAt(fd, bytes.data(), bytes.size(), 0);
    if (flush) ::fsync(fd);
    ::close(fd);
}

const char* CacheEntryName(CacheEntry entry) {
    switch (entry) {
    case CacheEntry::LargeWrites: return "large writes";
    case CacheEntry::RecordWrites: return "record writes";
    case CacheEntry::ReadAfterEviction: return "read after eviction";
    }
    return "";
}

void PrepareCache(const std::string& path, int recordLength, CacheEntry entry) {
    const std::string bytes = ReadAll(path);
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return;
    // A fresh file each time, so that no page of an earlier state stays cached.
    ::ftruncate(fd, 0);
    ::fsync(fd);
    switch (entry) {
    case CacheEntry::LargeWrites:
        for (std::size_t at = 0; at < bytes.size(); at += 1u << 20)
            writeAt(fd, bytes.data() + at, std::min<std::size_t>(1u << 20, bytes.size() - at), static_cast<off_t>(at));
        break;
    case CacheEntry::RecordWrites:
        for (std::size_t at = 0; at < bytes.size(); at += static_cast<std::size_t>(recordLength))
            writeAt(fd, bytes.data() + at, std::min<std::size_t>(static_cast<std::size_t>(recordLength), bytes.size() - at),
                    static_cast<off_t>(at));
        break;
    case CacheEntry::ReadAfterEviction:
        writeAt(fd, bytes.data(), bytes.size(), 0);
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        break;
    }
    ::fsync(fd);
    ::close(fd);
    SequentialRead(path);
}

}  // namespace tembrel::bench
