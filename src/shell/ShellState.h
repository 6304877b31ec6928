#pragma once
// The application shell's process-wide state, in one place: what the shell remembers for the
// whole run. Reached through Shell(); ResetShellState() gives a fresh state (tests).
#include <array>
#include <string>

namespace tembrel {

inline constexpr int RecentFileCount = 4;

struct ShellState {
    // The recent database paths as last read from the settings store, newest first; an empty
    // entry ends the list.
    std::array<std::string, RecentFileCount> RecentFiles;
    // What is under way ("NEW" while windows are arranged or a new graph is set up, "SELECTING",
    // "DELETING", ...; "" otherwise). Handlers read it to skip work that the operation redoes.
    std::string GraphMode;
};

ShellState& Shell();
void ResetShellState();

}  // namespace tembrel
