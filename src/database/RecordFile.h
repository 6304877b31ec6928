#pragma once
// The open database file: positioned reads and writes of fixed-length records.
//
// Every read and write is one positioned system call (pread, pwrite) on the file, so disk errors
// are reported at once and nothing is buffered in the program. The file is not mapped: a map of
// the whole file costs a page fault for every page on every opening, and another program may cut
// the file short while it is open, where a read through a map would crash; a read past the new
// end simply comes back short. Passes over many records read them in blocks (RecordBlocks).
#include <cstdint>
#include <string>
#include <utility>

#include "base/AtomicFile.h"
#include "base/FileIdentity.h"

namespace tembrel {

class RecordFile {
public:
    RecordFile() = default;
    ~RecordFile();
    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&& other) noexcept;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens for reading and writing, creating an empty file when there is none. A file that
    // exists but cannot be written (read-only media, no permission) is opened for reading only.
    FileResult Open(const std::string& path);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    // Open for reading only; the system's reason is in ReadOnlyError().
    bool ReadOnly() const { return IsOpen() && !readOnlyError_.empty(); }
    const std::string& ReadOnlyError() const { return readOnlyError_; }
    // Takes the advisory lock by which programs tell each other that they have a file open for
    // writing; held until Close. False when another program holds it. (A file system that keeps
    // no locks lets every program take it.)
    bool Lock();
    // Whether a program holds that lock on the file at path now (as Lock would find it held); false
    // when there is no such file or it cannot be opened. Asks without keeping the file open.
    static bool LockedAt(const std::string& path);
    const std::string& Path() const { return path_; }
    // The file opened, as it was found then: another file may take its name later.
    const FileIdentity& Identity() const { return identity_; }

    std::uint64_t Length() const { return length_; }
    // Takes the length from the file system again (another program may have changed it); a file
    // found shorter than before is noted for TakeCutShort.
    void RefreshLength();

    // Copies up to n bytes from offset; returns how many the file holds there (0 beyond its end).
    // Only a failing read sets error. A read that finds the file shorter than Length() takes the
    // length anew and notes it for TakeCutShort.
    std::size_t Read(std::uint64_t offset, void* out, std::size_t n, std::string* error = nullptr) const;
    // True once after a read found that the file had been cut short since its length was taken.
    bool TakeCutShort() { return std::exchange(cutShort_, false); }
    // Writes all the bytes at offset, growing the file when they pass its end.
    FileResult Write(std::uint64_t offset, const void* bytes, std::size_t n);
    // Forces what was written since the last flush to the disk (nothing to do when nothing was).
    // A flush that fails is not tried again by the next one: its failure is reported once.
    FileResult Sync();
    // Cuts the file to length bytes (undoing an append that failed half-way).
    FileResult Truncate(std::uint64_t length);

private:
    std::string path_;
    std::string readOnlyError_;
    FileIdentity identity_;
    int fd_ = -1;
    // The file as last seen: a read that finds it shorter corrects both.
    mutable std::uint64_t length_ = 0;
    mutable bool cutShort_ = false;
    bool unflushed_ = false;  // written since the last flush
};

}  // namespace tembrel
