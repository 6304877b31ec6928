#pragma once
// The shell as the windows below it reach it (window/ShellLink.h).
#include <memory>

#include "window/ShellLink.h"

namespace tembrel {

// Every call goes to the shell's own procedures and state of the moment.
std::unique_ptr<ShellLink> MakeShellLink();

}  // namespace tembrel
