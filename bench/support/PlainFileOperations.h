#pragma once
// The plain file operations that the program's own are measured against: a sequential read of a
// whole file and a plain copy, with nothing of the program in between.
#include <cstdint>
#include <string>

namespace benchmark {
class State;
}

namespace tembrel::bench {

// Reads the file from start to end in 1 MiB blocks; returns the bytes read.
std::int64_t SequentialRead(const std::string& path);
// The reference every database benchmark is held to: SequentialRead of the file, once an
// iteration, with the bytes read as the rate.
void MeasureSequentialRead(benchmark::State& state, const std::string& path);
// The whole file's bytes.
std::string ReadAll(const std::string& path);
// Writes bytes as the whole file at path; flushes it to the disk when flush is set.
void WriteAll(const std::string& path, const std::string& bytes, bool flush = false);

}  // namespace tembrel::bench
