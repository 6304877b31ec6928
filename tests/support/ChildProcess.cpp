#include "ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

namespace tembrel::testing {

std::optional<int> ExitStatusWithin(unsigned seconds, const std::function<int()>& step) {
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        ::alarm(seconds);
        ::_exit(step() & 0xFF);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

}  // namespace tembrel::testing
