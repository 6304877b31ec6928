/*
 * The data folder is worked out afresh from the environment at each call, falling back from
 * XDG_DATA_HOME to the home folder and at last to "/".
 */
#include "base/ProgramFolder.h"

#include <pwd.h>
#include <unistd.h>
#include <cstdlib>

#include "base/PathHelpers.h"

namespace tembrel {
namespace {

bool absolute(const char* path) { return path != nullptr && path[0] == '/'; }

// The user's home folder: $HOME, else the account's home in the password database.
std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); absolute(home)) return home;
    // The account record belongs to the C library; returning a string copies the folder out before
    // a later call can overwrite it.
    if (const passwd* account = ::getpwuid(::getuid()); account != nullptr && absolute(account->pw_dir))
        return account->pw_dir;
    return "/";
}

std::string withoutClosingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

std::string ProgramFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const std::string base = absolute(data) ? std::string(data) : withoutClosingSlash(homeFolder()) + "/.local/share";
    return PathText(std::filesystem::path(withoutClosingSlash(base)) / "Tembrel");
}

}  // namespace tembrel
