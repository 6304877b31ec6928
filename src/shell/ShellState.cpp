#include "shell/ShellState.h"

#include <algorithm>

#include "database/ProgramMode.h"

namespace tembrel {

ShellState::ShellState() {
    // Plugging a command makes its item usable, so the windows redraw their states.
    Commands.Changed = [] { NotifyShellViewChanged(); };
}

ShellState& Shell() {
    static ShellState state;
    return state;
}

void ResetShellState() {
    Shell() = ShellState{};
    ResetGraphMode();
}

void AddShellViewListener(const void* owner, std::function<void()> listener) {
    RemoveShellViewListener(owner);
    Shell().ViewListeners.emplace_back(owner, std::move(listener));
}

void RemoveShellViewListener(const void* owner) {
    auto& listeners = Shell().ViewListeners;
    std::erase_if(listeners, [owner](const auto& entry) { return entry.first == owner; });
}

void NotifyShellViewChanged() {
    // A copy: a listener may add or remove listeners.
    auto listeners = Shell().ViewListeners;
    for (const auto& entry : listeners) entry.second();
}

}  // namespace tembrel
