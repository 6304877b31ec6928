#pragma once
// A seam for tests: lets a test make one step of the program's file writing fail (opening the new
// file, a write, the flush to the disk, closing it, a rename, a removal), to show that a failing
// disk loses nothing. The program never sets it; with nothing set every step runs as usual.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tembrel {

enum class FileStep { Open, Write, Sync, Close, Rename, Unlink };

// Given the step and the path of the file it concerns (the file being replaced or appended to,
// as a path text of the core), returns the error to report instead of doing the step, or
// nothing to let the step run.
using FileFaultHook = std::function<std::optional<std::string>(FileStep step, const std::string& path)>;

// Sets the hook (an empty one removes it) and returns the previous one.
FileFaultHook SetFileFaultHook(FileFaultHook hook);
// The error injected for this step, or nothing.
std::optional<std::string> InjectedFileFault(FileStep step, const std::string& path);

// How a write that the hook fails ends: before its first byte, or short, after half of its bytes
// (a disk that fills up in the middle of a write). Sets the way and returns the previous one.
enum class FailedWrite { BeforeFirstByte, Short };
FailedWrite SetFailedWrite(FailedWrite how);
// How many of n bytes a write that the hook fails still writes before its error.
std::size_t BytesBeforeInjectedFault(std::size_t n);

// A hook that counts every step of every file and fails the call numbered failAt (from 1) with
// the system's description of error (ENOSPC for a full disk, EIO for a failing one); the steps
// after it run. calls holds how many steps were seen, so that a caller knows when a run ended
// before reaching failAt.
FileFaultHook FailingFileStep(int failAt, int error, std::shared_ptr<int> calls);

}  // namespace tembrel
