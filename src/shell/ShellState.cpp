#include "shell/ShellState.h"

namespace tembrel {

ShellState& Shell() {
    static ShellState state;
    return state;
}

void ResetShellState() { Shell() = ShellState{}; }

}  // namespace tembrel
