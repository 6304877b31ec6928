#pragma once
// How a benchmark lays out its files: whole files in and out, and the page-cache state that both
// sides of a ratio start from.
#include <string>

namespace tembrel::bench {

// The whole file's bytes ("" when it cannot be read).
std::string ReadAll(const std::string& path);
// Writes bytes as the whole file at path in one write; flushed to the disk when flush is set.
void WriteAll(const std::string& path, const std::string& bytes, bool flush = false);

// How a file entered the page cache before it is read: the way it was written decides how the
// kernel holds its pages, and a road that maps the file can depend on that.
enum class CacheEntry {
    LargeWrites,       // as written: in runs of a megabyte, as the generator and compressing write
    RecordWrites,      // rewritten one record at a time, as entering and importing records write
    ReadAfterEviction  // flushed, dropped from the page cache and read back by read()
};
const char* CacheEntryName(CacheEntry entry);

// Puts the database file at path into the page cache the given way, then reads it once, so that
// both sides of a ratio find the same pages.
void PrepareCache(const std::string& path, int recordLength, CacheEntry entry);

}  // namespace tembrel::bench
