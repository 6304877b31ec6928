#include "database/ProgramMode.h"

#include <utility>

namespace tembrel {

std::string& GraphMode() {
    static std::string mode;
    return mode;
}

void ResetGraphMode() { GraphMode().clear(); }

GraphModeScope::GraphModeScope(std::string mode) : previous_(std::exchange(GraphMode(), std::move(mode))) {}

GraphModeScope::~GraphModeScope() { GraphMode() = std::move(previous_); }

}  // namespace tembrel
