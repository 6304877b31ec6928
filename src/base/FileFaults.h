#pragma once
// A seam for tests: lets a test make one step of the program's file writing fail (a write, the
// flush to the disk, a rename), to show that a failing disk loses nothing. The program never sets
// it; with nothing set every step runs as usual.
#include <functional>
#include <optional>
#include <string>

namespace tembrel {

enum class FileStep { Write, Sync, Rename };

// Given the step and the path of the file it concerns (the file being replaced or appended to,
// as a path text of the core), returns the error to report instead of doing the step, or
// nothing to let the step run.
using FileFaultHook = std::function<std::optional<std::string>(FileStep step, const std::string& path)>;

// Sets the hook (an empty one removes it) and returns the previous one.
FileFaultHook SetFileFaultHook(FileFaultHook hook);
// The error injected for this step, or nothing.
std::optional<std::string> InjectedFileFault(FileStep step, const std::string& path);

}  // namespace tembrel
