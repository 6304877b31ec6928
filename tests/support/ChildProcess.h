#pragma once
// Runs a step in a child process that is stopped after a few seconds, for steps that must never
// wait on the file system (a FIFO opened for reading waits for a writer that never comes).
#include <functional>
#include <optional>

namespace tembrel::testing {

// The step's result (0 to 255) as the child's exit status; nothing when it did not end within
// seconds or ended by a signal.
std::optional<int> ExitStatusWithin(unsigned seconds, const std::function<int()>& step);

}  // namespace tembrel::testing
