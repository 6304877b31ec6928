#pragma once
// The open database file: positioned reads and writes of fixed-length records.
//
// Small reads come from a shared memory map of the file, so reading a header or a value costs a
// copy of a few bytes and no system call (bulk reads use pread); writes go to the file with pwrite, so they report disk
// errors at once, and the kernel's page cache shows them to the next read through the map
// before the write returns. Nothing is buffered in the program.
#include <cstdint>
#include <string>

#include "base/AtomicFile.h"

namespace tembrel {

class RecordFile {
public:
    RecordFile() = default;
    ~RecordFile();
    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&& other) noexcept;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens for reading and writing, creating an empty file when there is none.
    FileResult Open(const std::string& path);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    const std::string& Path() const { return path_; }

    std::uint64_t Length() const { return length_; }
    // Takes the length from the file system again (another program may have changed it).
    void RefreshLength();

    // Copies up to n bytes from offset; returns how many the file holds there (0 beyond its end).
    // Only a failing read of an unmapped file sets error.
    std::size_t Read(std::uint64_t offset, void* out, std::size_t n, std::string* error = nullptr) const;
    // Writes all the bytes at offset, growing the file when they pass its end.
    FileResult Write(std::uint64_t offset, const void* bytes, std::size_t n);
    // Forces written data to the disk.
    FileResult Sync();
    // Cuts the file to length bytes (undoing an append that failed half-way).
    FileResult Truncate(std::uint64_t length);

private:
    void Map();
    void Unmap();

    std::string path_;
    int fd_ = -1;
    std::uint64_t length_ = 0;
    char* map_ = nullptr;
    std::uint64_t mapCapacity_ = 0;
};

}  // namespace tembrel
